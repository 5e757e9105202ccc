"""A soak of the real window: thousands of random real inputs in a seeded
order, sent by xdotool to velmora on a private Xvfb.

The inputs are presses with the left, right and middle buttons all over the
board (the window is enlarged so that presses also reach long columns below
the client area), menu choices by keyboard (a click on the title, the arrow
keys, Return), menus left again by Esc, the shortcuts Ctrl+Z, F1, F2 and F3,
and the Esc key. When Esc closes the program (after "Закрыть" was chosen) a
new copy is started and the soak goes on with it.

Checks: the program never ends but through that close, and then with 0
(the last copy is closed at the end as a window manager closes it); it
writes nothing to stderr; and the anonymous resident memory (heap, stacks,
anonymous maps) of every copy that took 100 inputs or more is, at its end,
within a given slack of what it was after its first 100. The pictures,
unpacked on first use into shared mappings of their own, and the files
mapped in do not count there; they are reported with the total.

With --scale the program runs at that QT_SCALE_FACTOR: the soak's board
coordinates are then multiplied by it on the way to the screen and back, and
the X screen is enlarged to match.

The same seed gives the same order of inputs: their kinds, buttons, menu
items and keys. Where in a column a press lands follows what the board
shows, and the deals differ from run to run, since the program seeds its
games from the time of day. "Закрыть" is chosen rarely, so that most copies
run for hundreds of inputs.

    soak.py VELMORA [--inputs N] [--seed S] [--scale F] [--time-scale X]
            [--rss-slack-mb M | --no-rss-check]
"""

import argparse
import collections
import math
import os
import random
import sys
import time

sys.dont_write_bytecode = True  # nothing written into the source tree
import stress  # noqa: E402
from stress import ESC_MENU, MENU_ITEMS, Failure, check, harness  # noqa: E402

# Board pixels at scale 1.
COLUMN_LEFT = [15 + 86 * j for j in range(10)]
CARD_W = 71
STOCK = (890, 15, 119, 96)
PILE = (938, 126, 71, 292)
# How much the window is enlarged beyond its client area: long columns run
# below the bottom edge, and the window may be made larger to see them.
EXTRA_W, EXTRA_H = 40, 200
BATCH = 24  # inputs per xdotool invocation
RSS_AFTER = 100
XDOTOOL_BUTTON = {"left": "1", "middle": "2", "right": "3"}


class Copy:
    """One running velmora and what the soak knows of it."""

    def __init__(self, session, number, first_input, scale):
        self.number, self.first_input, self.scale = number, first_input, scale
        self.proc = stress.start_program(session)
        self.game = harness.Game(session, self.proc)
        w = str(self.game.window)
        _, _, width, height = self.game.win
        extra_w, extra_h = round(EXTRA_W * scale), round(EXTRA_H * scale)
        session.run_x(["xdotool", "windowmove", "--sync", w, "0", "0",
                       "windowsize", "--sync", w, str(width + extra_w), str(height + extra_h)])
        self.game.locate_board()
        # A fractional scale rounds the client area one way or the other.
        tolerance = 0 if scale == int(scale) else 1
        want = (round(harness.BOARD_W * scale) + extra_w, round(harness.BOARD_H * scale) + extra_h)
        got = self.game.board_size
        check(all(abs(g - v) <= tolerance for g, v in zip(got, want)),
              f"board after enlarging is {got} screen pixels, want {want} at scale {scale:g}")
        self.board_size = tuple(int(g / scale) for g in got)
        self.menus = stress.MenuBar(self.game)
        self.inputs = 0
        self.memory_first = self.memory_end = None
        self.esc_action = 0  # "Не назначено" at every start
        # After a menu is left by Esc, Qt's menu bar keeps the keyboard until
        # the next press on the board, menu choice or Esc; that Esc it takes
        # for itself (as menu bars do) and the window never sees it.
        self.menu_bar_has_keys = False
        self.ended = "running"
        # Where each column ends on the board, read from the screen after
        # every batch, so that most presses land on real cards.
        self.column_end = [15] * 10
        self.deepest = 15

    def to_screen(self, x, y):
        """Screen pixels, from the board's top-left, of board point (x, y)."""
        return round(x * self.scale), round(y * self.scale)

    def read_columns(self):
        shot = self.game.board_shot()
        _, height = self.game.board_size
        for j, left in enumerate(COLUMN_LEFT):
            x, y = self.to_screen(left + CARD_W // 2, 15)
            while y < height and shot.pixel(x, y) != harness.GREEN:
                y += 1
            # Rounded down: every board row above the end lies on the column.
            self.column_end[j] = int(y / self.scale)
        self.deepest = max(self.deepest, *self.column_end)


class Soak:
    def __init__(self, session, rng, inputs, log, scale):
        self.session, self.rng, self.total, self.log, self.scale = session, rng, inputs, log, scale
        self.copies = []
        self.done = 0  # inputs sent
        self.chain = []  # pending xdotool commands
        self.chained = 0  # inputs in them
        self.recent = collections.deque(maxlen=40)
        self.kinds = collections.Counter()
        self.closes = self.swallowed_escs = 0

    @property
    def copy(self):
        return self.copies[-1]

    def start_copy(self):
        self.copies.append(Copy(self.session, len(self.copies) + 1, self.done, self.scale))
        self.copy.read_columns()

    # -- choosing ---------------------------------------------------------

    def next_input(self):
        rng = self.rng
        r = rng.random()
        if r < 0.76:
            button = rng.choices(("left", "right", "middle"), weights=(55, 30, 15))[0]
            return ("press", button) + self.press_point()
        if r < 0.86:
            return ("key", rng.choices(("ctrl+z", "F1", "F2", "F3"), weights=(40, 25, 15, 20))[0])
        if r < 0.90:
            return ("key", "Escape")
        menu = rng.choices((0, 1, 2), weights=(8, 34, 58))[0]
        if r < 0.98:
            if menu == ESC_MENU:
                item = rng.choices((1, 2, 3), weights=(50, 43, 7))[0]
            else:
                item = rng.randint(1, MENU_ITEMS[menu])
            return ("menu", menu, item)
        return ("menu-escape", menu, rng.randint(0, 2))

    def pick(self, low, high):
        """A whole number in [low, high). It takes one draw whatever the
        range, so the inputs that follow do not depend on the board."""
        return low + int(self.rng.random() * max(1, high - low))

    def press_point(self):
        width, height = self.copy.board_size
        pick = self.pick
        r = self.rng.random()
        if r < 0.60:  # in a column, mostly on its top card and the cards above
            j = pick(0, 10)
            x = COLUMN_LEFT[j] + pick(0, CARD_W)
            end = self.copy.column_end[j]
            r = self.rng.random()
            if r < 0.5:
                y = pick(max(15, end - 96), end)
            elif r < 0.8:
                y = pick(max(15, end - 96 - 28 * 4), end)
            else:
                y = pick(15, min(height, end + 60))
        elif r < 0.70:
            x, y = pick(STOCK[0], STOCK[0] + STOCK[2]), pick(STOCK[1], STOCK[1] + STOCK[3])
        elif r < 0.75:
            x, y = pick(PILE[0], PILE[0] + PILE[2]), pick(PILE[1], PILE[1] + PILE[3])
        else:
            x, y = pick(0, width), pick(0, height)
        return x, y

    # -- sending ----------------------------------------------------------

    def note(self, what):
        line = f"{self.done + 1} copy {self.copy.number}: {' '.join(map(str, what))}"
        self.recent.append(line)
        if self.log:
            self.log.write(line + "\n")
        self.kinds[what[0] if what[0] != "key" else what[1]] += 1

    def flush(self):
        c = self.copy
        if self.chain:
            self.session.run_x(["xdotool"] + self.chain, seconds=30)
            self.chain, self.chained = [], 0
        if not stress.wait_idle(c.proc):
            raise Failure(f"copy {c.number} ended with {c.proc.returncode} by input {self.done}, "
                          "without being closed:\n" + stress.read_file(c.proc.err_path))
        self.check_stderr(c)
        c.read_columns()

    def check_stderr(self, c):
        if stress.stderr_size(c.proc):
            raise Failure(f"copy {c.number} wrote to stderr by input {self.done}:\n"
                          + stress.read_file(c.proc.err_path))

    def send(self, what):
        c = self.copy
        self.note(what)
        kind = what[0]
        if kind == "press":
            _, button, x, y = what
            b = XDOTOOL_BUTTON[button]
            sx, sy = c.to_screen(x, y)
            self.chain += ["mousemove", str(c.game.ox + sx), str(c.game.oy + sy), "mousedown", b, "mouseup", b]
            self.chained += 1
            c.menu_bar_has_keys = False
        elif kind == "key" and what[1] == "Escape" and c.esc_action == 2:
            self.close_by_esc()
            return
        elif kind == "key":
            self.chain += ["windowfocus", "--sync", str(c.game.window), "key", "--clearmodifiers", what[1]]
            self.chained += 1
            if what[1] == "Escape":
                c.menu_bar_has_keys = False
        elif kind == "menu":
            self.flush()
            _, menu, item = what
            c.menus.choose(menu, item)
            if menu == ESC_MENU:
                c.esc_action = item - 1
            c.menu_bar_has_keys = False
        elif kind == "menu-escape":
            self.flush()
            c.menus.escape(what[1], what[2])
            c.menu_bar_has_keys = True
        self.done += 1
        c.inputs += 1
        if self.chained >= BATCH:
            self.flush()
        if c.inputs == RSS_AFTER:
            self.flush()
            c.memory_first = stress.memory_kb(c.proc.pid)

    def close_by_esc(self):
        c = self.copy
        self.flush()
        memory = stress.memory_kb(c.proc.pid)
        self.session.run_x(["xdotool", "windowfocus", "--sync", str(c.game.window), "key", "--clearmodifiers", "Escape"])
        self.done += 1
        c.inputs += 1
        if c.menu_bar_has_keys:
            # The menu bar takes this Esc; the program stays.
            c.menu_bar_has_keys = False
            if stress.wait_idle(c.proc):
                self.swallowed_escs += 1
                return
        code = c.game.wait_exit(15)
        check(code is not None, f"copy {c.number} still runs after Esc with \"Закрыть\" chosen (input {self.done})")
        check(code == 0, f"copy {c.number} exited with {code} after Esc closed it:\n"
              + stress.read_file(c.proc.err_path))
        self.check_stderr(c)
        c.memory_end, c.ended = memory, f"closed by Esc at input {self.done}"
        self.closes += 1
        end = harness.deadline(5)
        while self.session.visible_captioned_windows():
            check(time.monotonic() < end, "a window is still shown after the close")
            time.sleep(0.05)
        if self.done < self.total:
            self.start_copy()

    def run(self):
        self.start_copy()
        while self.done < self.total:
            self.send(self.next_input())
        c = self.copy
        if c.ended == "running":
            self.flush()
            c.memory_end = stress.memory_kb(c.proc.pid)
            # Closed as a window manager closes it, so that what the program
            # writes on its way out (a sanitizer's leak report) is seen too.
            c.game.request_close()
            code = c.game.wait_exit(15)
            check(code is not None, f"copy {c.number} still runs after its window was closed at the end")
            check(code == 0, f"copy {c.number} exited with {code} when its window was closed at the end:\n"
                  + stress.read_file(c.proc.err_path))
            self.check_stderr(c)
            c.ended = "closed at the end"


def mb(kb):
    return f"{kb / 1024:.1f} MB"


def memory_text(m):
    return "-" if m is None else f"RSS {mb(m.total)} (anonymous {mb(m.anon)}, pictures {mb(m.pictures)})"


def report(soak, seconds, slack_mb):
    print(f"{soak.done} inputs in {seconds:.0f} s ({soak.done / max(seconds, 1e-9):.1f} per second), "
          f"{len(soak.copies)} copies, {soak.closes} closed by Esc, {soak.swallowed_escs} Esc taken by the menu bar")
    print(f"the longest column seen ended at board y {max(c.deepest for c in soak.copies)}")
    print("inputs by kind: " + ", ".join(f"{k} {n}" for k, n in sorted(soak.kinds.items())))
    for c in soak.copies:
        print(f"copy {c.number}: inputs {c.first_input + 1} to {c.first_input + c.inputs} ({c.inputs}), "
              f"after {RSS_AFTER} inputs {memory_text(c.memory_first)}, at the end {memory_text(c.memory_end)}; "
              f"{c.ended}")
    measured = [c for c in soak.copies if c.inputs >= RSS_AFTER and c.memory_first and c.memory_end]
    check(measured or slack_mb is None, f"no copy took {RSS_AFTER} inputs; nothing to compare")
    for c in measured:
        print(f"anonymous memory of copy {c.number}: {(c.memory_end.anon - c.memory_first.anon) / 1024:+.2f} MB "
              f"from input {RSS_AFTER} to its end (RSS {(c.memory_end.total - c.memory_first.total) / 1024:+.2f} MB)")
    print("stderr of every copy: empty")
    if slack_mb is not None:
        for c in measured:
            grown = c.memory_end.anon - c.memory_first.anon
            check(abs(grown) <= slack_mb * 1024,
                  f"the anonymous resident memory of copy {c.number} changed by {grown / 1024:+.2f} MB, "
                  f"more than {slack_mb} MB")


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("velmora")
    parser.add_argument("--inputs", type=int, default=3000)
    parser.add_argument("--seed", type=int, default=None)
    parser.add_argument("--scale", type=float, default=1.0, help="the QT_SCALE_FACTOR to run the program at")
    parser.add_argument("--time-scale", type=float, default=1.0)
    parser.add_argument("--rss-slack-mb", type=float, default=2.0)
    parser.add_argument("--no-rss-check", action="store_true",
                        help="report the resident memory only (sanitizer builds hold freed memory back)")
    parser.add_argument("--log", help="write every input to this file")
    args = parser.parse_args(argv)
    harness.TIME_SCALE = args.time_scale
    status = harness.missing_tools()
    if status is not None:
        return status
    args.velmora = os.path.abspath(args.velmora)
    if not os.access(args.velmora, os.X_OK):
        print(f"FAIL: {args.velmora} is not an executable", file=sys.stderr)
        return 1
    if not args.scale > 0:
        parser.error(f"--scale {args.scale:g}: want a factor above 0")
    seed = args.seed if args.seed is not None else random.SystemRandom().randrange(2**32)
    print(f"soak: {args.inputs} inputs, seed {seed}, scale {args.scale:g}", flush=True)
    log = open(args.log, "w") if args.log else None
    started = time.monotonic()
    soak = None
    try:
        # The 1x screen, enlarged with the window, so that it fits as it does at 1x.
        grow = max(1.0, args.scale)
        screen = (math.ceil(harness.SCREEN_W * grow), math.ceil(harness.SCREEN_H * grow))
        scaled = {"QT_SCALE_FACTOR": str(args.scale)} if args.scale != 1 else {}
        with harness.Session(args.velmora, screen=screen, program_env=scaled) as session:
            soak = Soak(session, random.Random(seed), args.inputs, log, args.scale)
            soak.run()
        report(soak, time.monotonic() - started, None if args.no_rss_check else args.rss_slack_mb)
    except Failure as e:
        print(f"FAIL (seed {seed}): {e}", file=sys.stderr)
        if soak and soak.recent:
            print("the last inputs:\n  " + "\n  ".join(soak.recent), file=sys.stderr)
        return 1
    finally:
        if log:
            log.close()
    print("PASS soak")
    return 0


if __name__ == "__main__":
    sys.exit(main())
