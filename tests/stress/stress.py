"""What the stress tests need beyond the end-to-end harness: programs whose
stderr is kept apart from stdout, waiting for a program to go idle, its
resident memory, and quick menu choices for programs driven for minutes.

The harness itself (the X server, the window, the board, the X tools under
`timeout`) is imported from tests/e2e and used as it is.
"""

import collections
import os
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "e2e"))

import harness  # noqa: E402
from harness import Failure, check  # noqa: E402

# The menus, left to right, and how many items each has (separators are
# skipped by the arrow keys).
GAME_MENU, ESC_MENU, OTHER_MENU = 0, 1, 2
MENU_ITEMS = (7, 3, 7)


def program_env(session, runtime=None):
    """The harness's environment. It already passes its suppressions of the
    system libraries' leaks to sanitizer builds; LeakSanitizer would still
    list the suppressions it used on stderr, which must stay empty."""
    env = session.program_environment(runtime)
    lsan = env.get("LSAN_OPTIONS", "")
    if "print_suppressions=" not in lsan:
        env["LSAN_OPTIONS"] = (lsan + ":" if lsan else "") + "print_suppressions=0"
    return env


def start_program(session, prefix=(), runtime=None, env=None):
    """Starts velmora (after `prefix`, say a valgrind command line) with its
    stdout and stderr in files of their own. The session kills it at
    teardown like any program it started."""
    n = len(session.programs) + 1
    out = open(os.path.join(session.tmp, f"program-{n}.out"), "wb")
    err = open(os.path.join(session.tmp, f"program-{n}.err"), "wb")
    proc = subprocess.Popen(
        list(prefix) + [session.velmora],
        env=env or program_env(session, runtime),
        stdin=subprocess.DEVNULL,
        stdout=out,
        stderr=err,
        cwd=session.tmp,
    )
    out.close()
    err.close()
    proc.log_path = err.name  # what the harness shows when the program fails
    proc.err_path = err.name
    session.programs.append(proc)
    return proc


def read_file(path, limit=6000):
    try:
        with open(path, "rb") as f:
            return f.read().decode(errors="replace")[-limit:]
    except OSError:
        return ""


def stderr_size(proc):
    try:
        return os.path.getsize(proc.err_path)
    except OSError:
        return 0


def cpu_state(pid):
    """(user plus system time in clock ticks, whether it is runnable) of
    pid, or None once it is gone."""
    try:
        with open(f"/proc/{pid}/stat") as f:
            fields = f.read().rpartition(")")[2].split()
    except OSError:
        return None
    return int(fields[11]) + int(fields[12]), fields[0] == "R"


# Resident memory in KB: all of it; the anonymous part (heap, stacks,
# anonymous maps), where a leak of the program's own allocations shows; and
# the unpacked pictures, which live in shared mappings of their own so that
# unpacking on first use does not pass for a leak.
Memory = collections.namedtuple("Memory", "total anon pictures")
PICTURES_MAPPING = "velmora-pictures"


def memory_kb(pid):
    status = {}
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            key, _, value = line.partition(":")
            status[key] = value.split()
    check("VmRSS" in status and "RssAnon" in status, f"no VmRSS or RssAnon for {pid}")
    pictures, counting = 0, False
    with open(f"/proc/{pid}/smaps") as f:
        for line in f:
            fields = line.split()
            if not fields[0].endswith(":"):  # a mapping's first line: address ... name
                counting = PICTURES_MAPPING in line
            elif counting and fields[0] == "Rss:":
                pictures += int(fields[1])
    return Memory(int(status["VmRSS"][0]), int(status["RssAnon"][0]), pictures)


def wait_idle(proc, seconds=20, quiet=0.15):
    """Waits until proc has used no CPU for `quiet` seconds: it has handled
    every input sent so far. Returns False when proc ended meanwhile."""
    end = harness.deadline(seconds)
    last, since = None, time.monotonic()
    while True:
        time.sleep(0.03)
        if proc.poll() is not None:
            return False
        state = cpu_state(proc.pid)
        # A program that waits for the processor has not used any either.
        if state is None or state[1] or state[0] != last:
            last, since = state and state[0], time.monotonic()
        elif time.monotonic() - since >= quiet:
            return True
        check(time.monotonic() < end, f"the program is still busy after {seconds * harness.TIME_SCALE:.0f} s")


class MenuBar:
    """Menu choices by keyboard for a long run: the titles are found once,
    and the open popup is told by the program's visible windows."""

    def __init__(self, game):
        self.game = game
        self.titles = game.menu_titles()
        check(len(self.titles) == 3, f"found {len(self.titles)} menu titles in the menu bar, want 3")

    def _open(self, index):
        before = self.game.visible_windows()
        x, y = self.titles[index]
        self.game.session.run_x(["xdotool", "mousemove", str(x), str(y), "click", "1"])
        end = harness.deadline(10)
        while not (self.game.visible_windows() - before):
            check(self.game.alive(), f"the program ended while menu {index + 1} was opening")
            check(time.monotonic() < end, f"menu {index + 1} did not open")
            time.sleep(0.02)
        return before

    def _wait_closed(self, index, before):
        end = harness.deadline(10)
        while self.game.visible_windows() - before:
            check(self.game.alive(), f"the program ended while menu {index + 1} was closing")
            check(time.monotonic() < end, f"menu {index + 1} is still open")
            time.sleep(0.02)

    def choose(self, index, downs):
        """Opens menu `index` and takes its item `downs` places down (1 is
        the first item) with the arrow keys and Return."""
        before = self._open(index)
        self.game.session.run_x(["xdotool", "key"] + ["Down"] * downs + ["Return"])
        self._wait_closed(index, before)

    def escape(self, index, downs):
        """Opens menu `index`, walks `downs` items down and leaves it by Esc."""
        before = self._open(index)
        self.game.session.run_x(["xdotool", "key"] + ["Down"] * downs + ["Escape"])
        self._wait_closed(index, before)
