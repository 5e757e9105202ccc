"""The window on a screen smaller than itself: it keeps its size, and its
top-left corner stays on the screen, and with it the menu bar and column 1.
Each case is a screen size and the scale the program is started at."""

import sys

sys.dont_write_bytecode = True  # keep the source tree clean

import harness  # noqa: E402
from board import column_x  # noqa: E402
from harness import BOARD_H, BOARD_W, GREEN, Session, check  # noqa: E402

# name: (screen width, height, QT_SCALE_FACTOR)
CASES = {
    "small_screen": (800, 600, None),
    "small_screen_scaled": (1366, 768, "1.5"),
}


def first_card_edge(game, row):
    """Screen x of the first non-green pixel in screen row `row`, from the
    window's left edge."""
    shot = game.session.screenshot()
    for x in range(max(0, game.ox), shot.width):
        if shot.pixel(x, row) != GREEN:
            return x
    return None


def small_screen(velmora, width, height, scale):
    env = {"QT_SCALE_FACTOR": scale} if scale else {}
    factor = float(scale or 1)
    with Session(velmora, screen=(width, height), program_env=env) as s:
        # The position first: the board cannot be read off a window that
        # starts off the screen.
        proc = s.start()
        windows = s.windows_of(proc, sync=True, seconds=20)
        check(len(windows) == 1, f"velmora shows {len(windows)} windows:\n{s.program_log(proc)}")
        x, y, w, h = s.window_geometry(windows[0])
        check(w > width, f"the window is {w} wide, so this {width} x {height} screen tests nothing")
        # Pinned to the left where it does not fit, still centred where it does.
        want_x, want_y = max(0, width // 2 - w // 2), max(0, height // 2 - h // 2)
        check(abs(x - want_x) <= 1 and abs(y - want_y) <= 1,
              f"window {w} x {h} at ({x},{y}) on the {width} x {height} screen, want ({want_x},{want_y})")

        game = harness.Game(s, proc)
        bw, bh = game.board_size
        want_w, want_h = round(BOARD_W * factor), round(BOARD_H * factor)
        check(abs(bw - want_w) <= 1 and abs(bh - want_h) <= 1,
              f"client area {bw} x {bh}, want {want_w} x {want_h}: the board must keep its size")

        # Each menu opens on a click on its title, not only by its shortcuts.
        for i in range(3):
            game.menu_keys(i, ["Escape"])

        # Inside column 1's first card, whose left edge is at board x 15.
        edge = first_card_edge(game, game.oy + round(18 * factor))
        want_edge = game.ox + round(column_x(1) * factor)
        check(edge is not None and abs(edge - want_edge) <= 1,
              f"column 1's left edge at screen x {edge}, want {want_edge}")


TESTS = {name: (lambda velmora, c=case: small_screen(velmora, *c)) for name, case in CASES.items()}

if __name__ == "__main__":
    sys.exit(harness.main(TESTS))
