"""The first game as the window shows it, and a row dealt from its stock.

The first game is a one-suit Hard deal from a seed of the time of day, so
the ranks are not known: "#3S" is the spade on top of column 3, whatever its
rank, and must look the same wherever it is shown later.
"""

import sys


sys.dont_write_bytecode = True  # keep the source tree clean

import harness  # noqa: E402
from board import Board, Pictures, wait_board
from harness import BOARD_H, BOARD_W, Session, check


def first_deal():
    """Five cards face down under the top card in columns 1 to 4, four in
    columns 5 to 10, and a stock of five deals."""
    columns = ["d " * 5 + f"#{j}S" for j in range(1, 5)] + ["d " * 4 + f"#{j}S" for j in range(5, 11)]
    return Board(columns, stock_deals=5)


def test_first_deal(velmora):
    with Session(velmora) as s:
        game = s.open_game()
        pictures = Pictures()
        wait_board(game, first_deal(), pictures, "the first game")
        check(len(pictures.faces) == 10, f"learned {len(pictures.faces)} top cards")


def test_stock_deal(velmora):
    with Session(velmora) as s:
        game = s.open_game()
        pictures = Pictures()
        board = first_deal()
        before = wait_board(game, board, pictures, "the first game")

        # One face-up card onto every column; the old top cards now show only
        # their upper strips, and the stock holds four deals.
        x, y, w, h = board.stock_rect()
        game.click(x + 20, y + 48)
        dealt = Board([board.columns[j] + f" #{j + 10}S" for j in range(1, 11)], stock_deals=4)
        wait_board(game, dealt, pictures, "after a click on the stock")

        # Undo takes the row back: the screen is as it was before the deal.
        game.key("ctrl+z")
        wait_board(game, board, pictures, "after Ctrl+Z")
        after = game.board_shot()
        check(after.block(0, 0, BOARD_W, BOARD_H) == before.block(0, 0, BOARD_W, BOARD_H),
              "the board after the undo differs from the board before the deal")


TESTS = {"first_deal": test_first_deal, "stock_deal": test_stock_deal}

if __name__ == "__main__":
    sys.exit(harness.main(TESTS))
