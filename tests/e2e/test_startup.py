"""Start-up and shut-down of the real program: the window, the single-copy
rule, a start after a crash, and closing the window."""

import re
import sys
import time

sys.dont_write_bytecode = True  # keep the source tree clean

import harness  # noqa: E402
from harness import BOARD_H, BOARD_W, CAPTION, SCREEN_H, SCREEN_W, Session, check, deadline


def test_window(velmora):
    with Session(velmora) as s:
        game = s.open_game()
        name = s.run_x(["xdotool", "getwindowname", str(game.window)]).strip()
        check(name == CAPTION, f"caption {name!r}")
        check(game.board_size == (BOARD_W, BOARD_H), f"client area {game.board_size}, want {BOARD_W} x {BOARD_H}")
        x, y, w, h = game.win
        check(abs(x - (SCREEN_W - w) // 2) <= 1 and abs(y - (SCREEN_H - h) // 2) <= 1,
              f"window at ({x},{y}) size {w} x {h} is not centred on the {SCREEN_W} x {SCREEN_H} screen")
        icon = s.run_x(["xprop", "-id", str(game.window), "_NET_WM_ICON"])
        sizes = {int(a) for a, b in re.findall(r"Icon \((\d+) x (\d+)\)", icon) if a == b}
        check({16, 32, 48} <= sizes, f"window icon sizes {sorted(sizes)}, want 16, 32 and 48")
        titles = game.menu_titles()
        check(len(titles) == 3, f"{len(titles)} menu titles, want 3")


def test_single_copy(velmora):
    with Session(velmora) as s:
        first = s.open_game()
        before = first.board_shot()
        started = time.monotonic()
        second = s.start()  # the same XDG_RUNTIME_DIR
        try:
            code = second.wait(timeout=1.0 * harness.TIME_SCALE)
        except Exception:
            raise harness.Failure("a second copy is still running one second after its start")
        took = time.monotonic() - started
        check(code == 0, f"the second copy exited with {code}:\n{s.program_log(second)}")
        windows = s.visible_captioned_windows()
        check(windows == [first.window], f"visible windows named {CAPTION}: {windows}, want only {first.window}")
        check(first.alive(), "the first copy ended when the second started")
        after = first.board_shot()
        check(after.block(0, 0, BOARD_W, BOARD_H) == before.block(0, 0, BOARD_W, BOARD_H),
              "the first copy's board changed when the second started")
        print(f"second copy ended after {took:.2f} s")


def test_restart_after_kill(velmora):
    with Session(velmora) as s:
        first = s.open_game()
        first.proc.kill()  # SIGKILL: the lock is never released by the program
        first.proc.wait(timeout=10)
        again = s.open_game()  # the same XDG_RUNTIME_DIR
        check(again.alive(), "the start after a killed copy did not stay up")
        check(again.board_size == (BOARD_W, BOARD_H), f"client area {again.board_size}")


def test_close(velmora):
    with Session(velmora) as s:
        game = s.open_game()
        game.request_close()
        code = game.wait_exit(5)
        check(code is not None, "the program still runs five seconds after its window was closed")
        check(code == 0, f"the program exited with {code} after its window was closed:\n{s.program_log(game.proc)}")
        end = deadline(5)
        while s.visible_captioned_windows():
            check(time.monotonic() < end, "a window is still shown after the close")
            time.sleep(0.05)
        # Closing released the lock: a new start shows a window again.
        s.open_game()


TESTS = {
    "window": test_window,
    "single_copy": test_single_copy,
    "restart_after_kill": test_restart_after_kill,
    "close": test_close,
}

if __name__ == "__main__":
    sys.exit(harness.main(TESTS))
