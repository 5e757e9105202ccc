"""The real velmora under valgrind's memcheck on a private Xvfb, through a
short game (presses with all three buttons, a stock deal, a menu choice, a
menu left by Esc, F1, F3, Ctrl+Z) and a close of the window.

Fails on a definitely lost block, or a memory error, whose stack passes
through our code: a frame in the velmora binary or in a source file of this
repository. `main` alone does not make a stack ours, since every stack of
the toolkit's own start-up passes through it; it does when it made the
allocation itself. Everything else is the libraries' own and is listed.

    valgrind_window.py VELMORA [--time-scale X]
"""

import argparse
import glob
import os
import sys
import time
import xml.etree.ElementTree as ET

sys.dont_write_bytecode = True  # nothing written into the source tree
import stress  # noqa: E402
from stress import ESC_MENU, GAME_MENU, OTHER_MENU, Failure, check, harness  # noqa: E402

SOURCE_ROOT = os.path.realpath(os.path.join(stress.HERE, "..", ".."))
# Under memcheck the program runs some twenty to fifty times slower.
VALGRIND_SLOWDOWN = 8
VALGRIND = [
    "valgrind",
    "--tool=memcheck",
    "--leak-check=full",
    "--show-leak-kinds=definite,possible",
    "--errors-for-leak-kinds=definite",
    "--child-silent-after-fork=yes",
    "--num-callers=50",
    "--xml=yes",
]


class Frame:
    def __init__(self, node):
        self.obj = node.findtext("obj") or ""
        self.fn = node.findtext("fn") or ""
        self.dir = node.findtext("dir") or ""
        self.file = node.findtext("file") or ""
        self.line = node.findtext("line") or ""

    def __str__(self):
        where = f" ({self.file}:{self.line})" if self.file else ""
        return f"{self.fn or '???'} in {os.path.basename(self.obj)}{where}"


class Record:
    def __init__(self, node, velmora):
        self.kind = node.findtext("kind") or ""
        self.what = node.findtext("xwhat/text") or node.findtext("what") or ""
        self.bytes = int(node.findtext("xwhat/leakedbytes") or 0)
        stack = node.find("stack")  # the first stack: where it happened
        frames = [Frame(f) for f in stack.findall("frame")] if stack is not None else []
        self.frames = [f for f in frames if "vgpreload" not in os.path.basename(f.obj)]
        self.velmora = velmora

    def in_our_code(self, frame):
        if os.path.realpath(frame.obj) == self.velmora:
            return True
        # Debug information of system libraries gives relative directories.
        return os.path.isabs(frame.dir) and os.path.realpath(frame.dir).startswith(SOURCE_ROOT + os.sep)

    def ours(self):
        if self.frames and self.in_our_code(self.frames[0]):
            return True
        return any(self.in_our_code(f) and f.fn != "main" for f in self.frames)

    def describe(self, depth=6):
        return f"{self.what}\n      " + "\n      ".join(str(f) for f in self.frames[:depth])


def read_records(path, velmora):
    root = ET.parse(path).getroot()
    return [Record(e, velmora) for e in root.findall("error")]


def play(game, menus):
    """A short game on whatever the deal is: the top card of every column is
    pressed with one of the three buttons, then the stock, the menus and the
    shortcuts, each waited for."""
    shot = game.board_shot()
    for j in range(10):
        left = 15 + 86 * j
        y = 15
        while y < harness.BOARD_H and shot.pixel(left + 35, y) != harness.GREEN:
            y += 1
        game.press(left + 35, max(15, y - 40), (1, 3, 2)[j % 3])
        check(stress.wait_idle(game.proc, seconds=60), "the program ended during the presses")
    game.press(950, 60, 1)  # the stock
    menus.choose(GAME_MENU, 3)  # "2 масти (пики, червы)": a new game
    menus.escape(OTHER_MENU, 2)
    game.press(300, 450, 1)  # the background; also gives the board back the keyboard
    for key in ("F1", "F3", "ctrl+z", "F3", "Escape"):
        game.key(key)
        check(stress.wait_idle(game.proc, seconds=60), f"the program ended after {key}")
    menus.choose(ESC_MENU, 1)  # "Не назначено", in force already


def run(velmora):
    with harness.Session(velmora) as s:
        xml = os.path.join(s.tmp, "memcheck.%p.xml")
        started = time.monotonic()
        proc = stress.start_program(s, prefix=VALGRIND + [f"--xml-file={xml}"])
        game = harness.Game(s, proc)
        print(f"window up under memcheck after {time.monotonic() - started:.1f} s", flush=True)
        play(game, stress.MenuBar(game))
        game.request_close()
        code = game.wait_exit(60)
        check(code is not None, "the program still runs a minute after its window was closed")
        check(code == 0, f"the program exited with {code}:\n{stress.read_file(proc.err_path)}")
        print(f"closed after {time.monotonic() - started:.1f} s in all")
        path = os.path.join(s.tmp, f"memcheck.{proc.pid}.xml")
        check(os.path.exists(path), f"no memcheck report; found {glob.glob(os.path.join(s.tmp, '*.xml'))}")
        records = read_records(path, os.path.realpath(velmora))
        log = stress.read_file(proc.err_path).strip()
    if log:
        print(f"stderr under memcheck:\n{log}")

    leaks = [r for r in records if r.kind.startswith("Leak_")]
    errors = [r for r in records if not r.kind.startswith("Leak_")]
    definite = [r for r in leaks if r.kind == "Leak_DefinitelyLost"]
    ours = [r for r in records if r.ours() and (r in definite or r in errors)]
    theirs_definite = [r for r in definite if r not in ours]
    print(f"definitely lost: {sum(r.bytes for r in definite)} bytes in {len(definite)} records, "
          f"{sum(r.bytes for r in ours if r in definite)} bytes of them through our code")
    for r in theirs_definite:
        print(f"  library: {r.describe(4)}")
    possible = [r for r in leaks if r.kind == "Leak_PossiblyLost"]
    print(f"possibly lost (not counted): {sum(r.bytes for r in possible)} bytes in {len(possible)} records")
    for r in errors:
        if r not in ours:
            print(f"  library error {r.kind}: {r.describe(4)}")
    check(not ours, "memcheck found in our code:\n  " + "\n  ".join(f"{r.kind}: {r.describe(12)}" for r in ours))


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("velmora")
    parser.add_argument("--time-scale", type=float, default=1.0)
    args = parser.parse_args(argv)
    harness.TIME_SCALE = args.time_scale * VALGRIND_SLOWDOWN
    status = harness.missing_tools(("valgrind",) + harness.X_TOOLS)
    if status is not None:
        return status
    try:
        velmora = os.path.abspath(args.velmora)
        check(os.access(velmora, os.X_OK), f"{velmora} is not an executable")
        run(velmora)
    except Failure as e:
        print(f"FAIL valgrind_window: {e}", file=sys.stderr)
        return 1
    print("PASS valgrind_window")
    return 0


if __name__ == "__main__":
    sys.exit(main())
