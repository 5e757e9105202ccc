"""A scripted game on the ordered ("Отдых") deal, played through the real
window with the mouse, the menus and the keys, and read back from the screen.

The ordered deal is fixed, so every board below follows from its table and
the rules of play. Columns are written bottom row first: `d` face down, `*`
marked (drawn greyed).
"""

import sys


sys.dont_write_bytecode = True  # keep the source tree clean

import harness  # noqa: E402
from board import Board, Pictures, board_problems, wait_board
from harness import BOARD_H, BOARD_W, Session, check

# Menu items, as (menu, places down from the top; separators don't count).
GAME, ESC, MISC = 0, 1, 2
NEW, FOUR_SUITS, TWO_SUITS, ONE_SUIT, HARD, EASY, REST = range(1, 8)
ESC_NONE, ESC_MINIMISE, ESC_CLOSE = range(1, 4)

# The ordered deal in four suits, each column from row 1 up: five cards face
# down in columns 1 to 4, four in 5 to 10, then six face up.
REST_FOUR_SUITS = [
    "d d d d d 2D 5S 8H JC AC 4D",
    "d d d d d AD 4S 7H 10C KD 3D",
    "d d d d d KS 3S 6H 9C QD 2D",
    "d d d d d QS 2S 5H 8C JD AD",
    "d d d d 8D JS AS 4H 7C 10D",
    "d d d d 7D 10S KH 3H 6C 9D",
    "d d d d 6D 9S QH 2H 5C 8D",
    "d d d d 5D 8S JH AH 4C 7D",
    "d d d d 4D 7S 10H KC 3C 6D",
    "d d d d 3D 6S 9H QC 2C 5D",
]


def rest_deal(suits):
    """With two suits clubs are spades and diamonds hearts; with one suit
    every card is a spade."""
    table = {4: {}, 2: {"C": "S", "D": "H"}, 1: {"C": "S", "D": "S", "H": "S"}}[suits]
    columns = []
    for text in REST_FOUR_SUITS:
        columns.append(" ".join(w if w == "d" else w[:-1] + table.get(w[-1], w[-1]) for w in text.split()))
    return Board(columns)


def mark_tops(board, counts):
    """`board` with the top `counts[j]` cards of column j marked."""
    changes = {}
    for j, n in counts.items():
        words = board.columns[j].split()
        words[len(words) - n :] = [w + "*" for w in words[len(words) - n :]]
        changes[f"c{j}"] = " ".join(words)
    return board.with_columns(**changes)


BACKGROUND = (870, 300)  # between column 10 and the pile: never covered


class Play:
    """The game in its window, and the board it should be showing."""

    def __init__(self, session):
        self.game = session.open_game()
        self.pictures = Pictures()
        # The first game's stock shows a whole card back: learn it there.
        first = ["d " * 5 + f"#{j}S" for j in range(1, 5)] + ["d " * 4 + f"#{j}S" for j in range(5, 11)]
        self.board = Board(first, stock_deals=5)
        self.expect("the first game")

    def expect(self, what, board=None, **columns):
        if board is not None:
            self.board = board
        if columns:
            self.board = self.board.with_columns(**columns)
        return wait_board(self.game, self.board, self.pictures, what)

    def press(self, button, col, row, board=None, **columns):
        x, y = self.board.press_point(col, row)
        self.game.press(x, y, button)
        name = {1: "left", 2: "middle", 3: "right"}[button]
        return self.expect(f"after a {name} press on column {col} row {row}", board, **columns)

    def left(self, col, row, board=None, **columns):
        return self.press(1, col, row, board, **columns)

    def middle(self, col, row, board=None, **columns):
        return self.press(2, col, row, board, **columns)

    def right(self, col, row, board=None, **columns):
        return self.press(3, col, row, board, **columns)

    def choose(self, menu, item, what, board=None):
        self.game.choose(menu, item)
        return self.expect(what, board)

    def key(self, key, what, board=None, **columns):
        self.game.key(key)
        return self.expect(what, board, **columns)

    def click_background(self, board=None):
        self.game.click(*BACKGROUND)
        return self.expect("after a click on the background", board)

    def holds(self, what, seconds=0.5):
        """Nothing to wait for: the board must stay as it is for a while."""
        self.game.hold(what, lambda shot: board_problems(shot, self.board, self.pictures), seconds)

    def same_as(self, shot, what):
        now = self.game.board_shot()
        check(now.block(0, 0, BOARD_W, BOARD_H) == shot.block(0, 0, BOARD_W, BOARD_H), what)


def test_rest_deal(velmora):
    with Session(velmora) as s:
        play = Play(s)
        rest = play.choose(GAME, REST, "the ordered deal", rest_deal(1))

        # F1 marks every top card that has somewhere to go: all but column
        # 5's ten, since no jack lies on top. A background click clears them.
        play.key("F1", "after F1", mark_tops(rest_deal(1), {j: 1 for j in (1, 2, 3, 4, 6, 7, 8, 9, 10)}))
        play.click_background(rest_deal(1))
        play.same_as(rest, "the board after clearing the marks differs from the fresh deal")

        # Each suit set deals the ordered layout again in its suits.
        play.choose(GAME, FOUR_SUITS, "the ordered deal in four suits", rest_deal(4))
        play.choose(GAME, TWO_SUITS, "the ordered deal in two suits", rest_deal(2))
        play.choose(GAME, ONE_SUIT, "the ordered deal in one suit", rest_deal(1))
        play.same_as(rest, "the one-suit ordered deal differs from the first one")

        # Choosing the item in force deals nothing: the marks stay.
        play.key("F1", "after F1", mark_tops(rest_deal(1), {j: 1 for j in (1, 2, 3, 4, 6, 7, 8, 9, 10)}))
        play.game.choose(GAME, ONE_SUIT)
        play.game.choose(GAME, REST)
        play.holds("after choosing the suit set and the deal in force")


def test_rest_play(velmora):
    with Session(velmora) as s:
        play = Play(s)
        play.choose(GAME, REST, "the ordered deal", rest_deal(1))

        # Right presses move a card onto the first column with a spade one
        # rank higher on top; a middle press does the same.
        play.right(8, 10, c8="d d d d 5S 8S JS AS 4S", c7="d d d d 6S 9S QS 2S 5S 8S 7S")
        play.right(8, 9, c8="d d d d 5S 8S JS AS", c10="d d d d 3S 6S 9S QS 2S 5S 4S")
        play.middle(8, 8, c8="d d d d 5S 8S JS", c3="d d d d d KS 3S 6S 9S QS 2S AS")

        # Left: select the two and ace, then press the three on column 2: they
        # move, and the three joins the selection (same suit, one higher).
        play.left(3, 11, c3="d d d d d KS 3S 6S 9S QS 2S* AS*")
        play.left(2, 11, c3="d d d d d KS 3S 6S 9S QS", c2="d d d d d AS 4S 7S 10S KS 3S* 2S* AS*")
        # A press on a face-down card does nothing: the selection stays and
        # the next press moves it onto the four of column 1.
        x, y = play.board.press_point(9, 1)
        play.game.press(x, y, 3)
        play.left(1, 11, c2="d d d d d AS 4S 7S 10S KS", c1="d d d d d 2S 5S 8S JS AS 4S* 3S* 2S* AS*")

        # Column 8 is emptied card by card; its face-down cards turn up as
        # they are uncovered.
        play.right(8, 7, c8="d d d d 5S 8S", c3="d d d d d KS 3S 6S 9S QS JS",
                   c1="d d d d d 2S 5S 8S JS AS 4S 3S 2S AS")  # the right press cleared the selection
        play.right(8, 6, c8="d d d d 5S", c6="d d d d 7S 10S KS 3S 6S 9S 8S")
        play.right(8, 5, c8="d d d 2S", c9="d d d d 4S 7S 10S KS 3S 6S 5S")
        play.right(9, 10, c9="d d d d 4S 7S 10S KS 3S", c7="d d d d 6S 9S QS 2S 5S 8S 7S 6S 5S")
        play.right(8, 4, c8="d d QS", c9="d d d d 4S 7S 10S KS 3S 2S")
        play.right(8, 3, c8="d 9S", c2="d d d d d AS 4S 7S 10S KS QS")
        play.right(8, 2, c8="6S", c5="d d d d 8S JS AS 4S 7S 10S 9S")
        play.right(5, 10, c5="d d d d 8S JS AS 4S 7S", c3="d d d d d KS 3S 6S 9S QS JS 10S 9S")
        emptied = play.right(8, 1, c8="", c5="d d d d 8S JS AS 4S 7S 6S")

        # Into the empty column through its base: select the eight down to
        # the five, then click where column 8's base lies.
        play.left(7, 10, c7="d d d d 6S 9S QS 2S 5S 8S* 7S* 6S* 5S*")
        play.game.click(*play.board.base_point(8))
        play.expect("after a click on column 8's base", c7="d d d d 6S 9S QS 2S 5S", c8="8S 7S 6S 5S")

        # Ctrl+Z puts the run back, unmarked: the board as it was emptied.
        play.key("ctrl+z", "after Ctrl+Z", c7="d d d d 6S 9S QS 2S 5S 8S 7S 6S 5S", c8="")
        play.same_as(emptied, "the board after the undo differs from the board before the move")

        # F3 marks at once, and after every move: with column 8 empty, every
        # top run can move.
        final = play.board
        everything = {1: 4, 2: 2, 3: 4, 4: 1, 5: 2, 6: 2, 7: 4, 9: 2, 10: 2}
        play.key("F3", "after F3", mark_tops(final, everything))
        moved = final.with_columns(c7="d d d d 6S 9S QS 2S 5S",
                                   c3="d d d d d KS 3S 6S 9S QS JS 10S 9S 8S 7S 6S 5S")
        x, y = final.press_point(7, 10)
        play.game.press(x, y, 3)
        play.expect("the marks after a right press", mark_tops(moved, {**everything, 3: 8, 7: 1}))
        # F3 again takes the marks away; F1 brings them back once; a click on
        # the background clears them.
        play.key("F3", "after F3 again", moved)
        play.key("F1", "after F1", mark_tops(moved, {**everything, 3: 8, 7: 1}))
        play.click_background(moved)

        # Esc, while it has no action of its own, clears the marks too.
        play.left(1, 14, c1="d d d d d 2S 5S 8S JS AS 4S 3S 2S AS*")
        play.key("Escape", "after Esc", moved)
        check(play.game.alive(), "Esc ended the program while its action was none")

        # A king and queen go into the empty column; the jack down to the ace
        # then completes the suit on them, and it leaves for the pile at once.
        play.right(1, 11, c1="d d d d d 2S 5S 8S JS AS",
                   c3="d d d d d KS 3S 6S 9S QS JS 10S 9S 8S 7S 6S 5S 4S 3S 2S AS")
        play.right(2, 10, c2="d d d d d AS 4S 7S 10S", c8="KS QS")
        play.left(3, 11, c3="d d d d d KS 3S 6S 9S QS JS* 10S* 9S* 8S* 7S* 6S* 5S* 4S* 3S* 2S* AS*")
        play.left(8, 2, play.board.with_columns(c3="d d d d d KS 3S 6S 9S QS", c8="").with_done("S"))
        # One undo takes back the move and the removal together.
        play.key("ctrl+z", "after Ctrl+Z", play.board.with_done().with_columns(
            c3="d d d d d KS 3S 6S 9S QS JS 10S 9S 8S 7S 6S 5S 4S 3S 2S AS", c8="KS QS"))

        # With "Закрыть" chosen, Esc closes the window and the program ends.
        play.game.choose(ESC, ESC_CLOSE)
        play.game.key("Escape")
        code = play.game.wait_exit(5)
        check(code is not None, "the program still runs five seconds after Esc with 'Закрыть' chosen")
        check(code == 0, f"the program exited with {code} after Esc:\n{s.program_log(play.game.proc)}")


TESTS = {"rest_deal": test_rest_deal, "rest_play": test_rest_play}

if __name__ == "__main__":
    sys.exit(harness.main(TESTS))
