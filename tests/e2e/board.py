"""What the board should look like, and the checks of a screenshot against it.

A column is written as in the engine tests: "d d d 9S 8S* 7S*", bottom row
first, `d` a face-down card and `*` a marked card. The geometry is the
board's fixed layout: column j's left edge at 15 + 86 * (j - 1), rows from
y 15 down, 7 pixels for a covered face-down card, 28 for a covered face-up
card and 96 for the top card; the stock picture ends at x 1009, y 15 to 111;
the completed runs lie at x 938 from y 126.
"""

from harness import BOARD_H, BOARD_W, GREEN

CARD_W, CARD_H = 71, 96
BACK_STRIP_H, FACE_STRIP_H = 7, 28
STOCK_RIGHT, STOCK_TOP = 1009, 15
PILE_LEFT, PILE_TOP = 938, 126
RED_SUITS = "HD"

WHITE = (255, 255, 255)
# White on a marked face, by place in the 4 x 4 dither pattern.
MARKED_WHITES = {(156, 154, 156), (165, 158, 165), (156, 158, 156)}
_DITHER = ((0, 8, 2, 10), (12, 4, 14, 6), (3, 11, 1, 9), (15, 7, 13, 5))


def column_x(j):
    return 15 + 86 * (j - 1)


class Cell:
    def __init__(self, word):
        self.marked = word.endswith("*")
        word = word.rstrip("*")
        self.down = word == "d"
        # "10S", "AH"; "?S" is a spade of any rank, "#3S" a spade of a rank
        # not told but the same wherever "#3S" is written.
        self.name = None if self.down else word
        self.suit = None if self.down else word[-1]


def parse_column(text):
    return [Cell(w) for w in text.split()]


class Board:
    """The expected look of the whole board."""

    def __init__(self, columns, stock_deals=0, done=()):
        self.columns = {j: columns[j - 1] for j in range(1, 11)}
        self.stock_deals = stock_deals
        self.done = list(done)  # suits of completed runs, oldest first

    def with_columns(self, **changes):
        """A copy with some columns replaced: with_columns(c3="d d 5S")."""
        cols = [self.columns[j] for j in range(1, 11)]
        for key, text in changes.items():
            cols[int(key[1:]) - 1] = text
        return Board(cols, self.stock_deals, self.done)

    def with_done(self, *suits):
        """A copy whose pile of completed runs holds `suits`, oldest first."""
        return Board([self.columns[j] for j in range(1, 11)], self.stock_deals, suits)

    def cells(self, j):
        return parse_column(self.columns[j])

    def slots(self, j):
        """(cell, top, height) for each row of column j, bottom row first."""
        cells = self.cells(j)
        y, out = 15, []
        for k, cell in enumerate(cells):
            if k == len(cells) - 1:
                h = CARD_H
            else:
                h = BACK_STRIP_H if cell.down else FACE_STRIP_H
            out.append((cell, y, h))
            y += h
        return out

    def column_end(self, j):
        slots = self.slots(j)
        return slots[-1][1] + slots[-1][2] if slots else 15

    def press_point(self, j, row):
        """A point inside the visible part of row `row` (1-based) of column j."""
        cell, top, h = self.slots(j)[row - 1]
        return column_x(j) + 35, top + min(h, FACE_STRIP_H) // 2

    def base_point(self, j):
        return column_x(j) + 35, 15 + CARD_H // 2

    def stock_rect(self):
        if not self.stock_deals:
            return None
        w = CARD_W + 12 * (self.stock_deals - 1)
        return (STOCK_RIGHT - w, STOCK_TOP, w, CARD_H)

    def pile_rects(self):
        n = len(self.done)
        return [(PILE_LEFT, PILE_TOP + 28 * i, CARD_W, CARD_H if i == n - 1 else FACE_STRIP_H) for i in range(n)]

    def occupied(self):
        """Every rectangle where something other than board green is drawn."""
        rects = []
        for j in range(1, 11):
            end = self.column_end(j)
            if end > 15:
                rects.append((column_x(j), 15, CARD_W, end - 15))
        if self.stock_rect():
            rects.append(self.stock_rect())
        rects += self.pile_rects()
        return rects


def darken(block, w):
    """The marked look of a picture: each colour brought to 5-6-5 levels
    through the 4 x 4 ordered dither, in picture coordinates."""
    out = bytearray(len(block))
    for i in range(0, len(block), 3):
        p = i // 3
        t = _DITHER[(p // w) % 4][(p % w) % 4]
        r5 = (306 * block[i] + 255 * t) // 4080
        g6 = (612 * block[i + 1] + 255 * t) // 4080
        b5 = (306 * block[i + 2] + 255 * t) // 4080
        out[i] = (r5 << 3) | (r5 >> 2)
        out[i + 1] = (g6 << 2) | (g6 >> 4)
        out[i + 2] = (b5 << 3) | (b5 >> 2)
    return bytes(out)


def _pixels(block):
    return [tuple(block[i : i + 3]) for i in range(0, len(block), 3)]


def _is_blue(p):
    r, g, b = p
    return b > r + 40 and b >= g


def _is_red(p):
    r, g, b = p
    return r > 120 and g < 90 and b < 90


class Pictures:
    """Faces and back strips learned from the screen the first time they
    can be told for certain, then required to look the same everywhere."""

    def __init__(self):
        self.faces = {}  # card name -> 71 x 96 block of its normal face
        self.back = None  # 71 x 7: the top of the card back
        self.pending = {}  # faces seen on a screenshot not yet found right
        self._marked = {}

    def first_back_strip(self):
        """The back strip of row 1: the same with its upper corners in green."""
        strip = bytearray(self.back)
        for x in (0, CARD_W - 1):
            strip[x * 3 : x * 3 + 3] = bytes(GREEN)
        return bytes(strip)

    def marked_face(self, name):
        if name not in self._marked:
            self._marked[name] = darken(self.faces[name], CARD_W)
        return self._marked[name]


def _face_frame_problems(shot, x, y, h, where):
    problems = []
    for px, py, want, what in (
        (x, y, GREEN, "upper-left corner"),
        (x + CARD_W - 1, y, GREEN, "upper-right corner"),
        (x + 1, y, (0, 0, 0), "top frame"),
        (x, y + 1, (0, 0, 0), "left frame"),
    ):
        if shot.pixel(px, py) != want:
            problems.append(f"{where}: {what} at ({px},{py}) is {shot.pixel(px, py)}, want {want}")
    if h == CARD_H:
        for px, want, what in ((x, GREEN, "lower-left corner"), (x + 1, (0, 0, 0), "bottom frame")):
            if shot.pixel(px, y + h - 1) != want:
                problems.append(f"{where}: {what} at ({px},{y + h - 1}) is {shot.pixel(px, y + h - 1)}, want {want}")
    return problems


def face_problems(shot, x, y, h, cell, pictures, where):
    """A face strip (h 28) or a full face (h 96) showing `cell`. What lies
    below the board's lower edge is not seen."""
    if y + h > BOARD_H:
        if h == CARD_H and y + FACE_STRIP_H <= BOARD_H and cell.name in pictures.faces:
            h = BOARD_H - y  # compare what can be seen of a known face
        else:
            return []
    block = shot.block(x, y, CARD_W, h)
    known = pictures.faces.get(cell.name)
    if known is not None:
        want = pictures.marked_face(cell.name) if cell.marked else known
        want = want[: CARD_W * h * 3]
        if block != want:
            differ = sum(1 for a, b in zip(_pixels(block), _pixels(want)) if a != b)
            look = "marked " if cell.marked else ""
            return [f"{where}: not the {look}face of {cell.name} ({differ} of {CARD_W * h} pixels differ)"]
        return []
    problems = _face_frame_problems(shot, x, y, h, where)
    pixels = _pixels(block)
    whites = sum(1 for p in pixels if p == WHITE)
    greys = sum(1 for p in pixels if p in MARKED_WHITES)
    if cell.marked:
        if whites or greys < len(pixels) // 10:
            problems.append(f"{where}: {cell.name} should be greyed ({whites} white, {greys} grey pixels)")
    elif whites < len(pixels) // 7:
        state = "greyed" if greys > len(pixels) // 10 else "not a face"
        problems.append(f"{where}: {cell.name} should be a plain face, looks {state} ({whites} white pixels)")
    # The rank and suit sign in the upper-left corner tells red from black.
    index = _pixels(shot.block(x + 1, y + 1, 9, FACE_STRIP_H - 2))
    red = sum(1 for p in index if _is_red(p)) >= 3
    if red != (cell.suit in RED_SUITS):
        problems.append(f"{where}: {cell.name}'s corner sign is {'red' if red else 'black'}")
    if not problems and not cell.marked and h == CARD_H and "?" not in cell.name:
        pictures.pending[cell.name] = block
    return problems


def back_problems(shot, x, y, first, pictures, where):
    block = shot.block(x, y, CARD_W, BACK_STRIP_H)
    if pictures.back is not None:
        want = pictures.first_back_strip() if first else pictures.back
        if block != want:
            return [f"{where}: not the {'first' if first else 'stacked'} back strip"]
        return []
    problems = []
    corner = shot.pixel(x, y)
    if (corner == GREEN) != first:
        problems.append(f"{where}: upper-left corner {corner} ({'first' if first else 'stacked'} back strip)")
    row = [shot.pixel(xx, y + 4) for xx in range(x + 3, x + CARD_W - 3)]
    if sum(1 for p in row if _is_blue(p)) < len(row) * 9 // 10:
        problems.append(f"{where}: does not look like a card back")
    return problems


def column_problems(shot, board, j, pictures):
    problems = []
    x = column_x(j)
    slots = board.slots(j)
    for k, (cell, top, h) in enumerate(slots, start=1):
        where = f"column {j} row {k} ({cell.name or 'face down'}{'*' if cell.marked else ''}, y {top})"
        if cell.down:
            if h != BACK_STRIP_H:
                problems.append(f"{where}: a top card must show its face (bad expectation)")
                continue
            problems += back_problems(shot, x, top, k == 1, pictures, where)
        else:
            problems += face_problems(shot, x, top, h, cell, pictures, where)
    return problems


def green_problems(shot, board):
    """Everything outside the drawn cards, stock and pile is board green."""
    rects = board.occupied()
    problems = []
    green_row = bytes(GREEN) * BOARD_W
    for y in range(BOARD_H):
        spans = sorted((rx, rx + rw) for rx, ry, rw, rh in rects if ry <= y < ry + rh)
        x = 0
        for a, b in spans + [(BOARD_W, BOARD_W)]:
            if a > x:
                got = shot.block(x, y, a - x, 1)
                if got != green_row[: (a - x) * 3]:
                    bad = next(i for i in range(0, len(got), 3) if got[i : i + 3] != bytes(GREEN)) // 3
                    problems.append(f"not board green at ({x + bad},{y}): {shot.pixel(x + bad, y)}")
                    if len(problems) > 10:
                        return problems
            x = max(x, b)
    return problems


def stock_problems(shot, board, pictures):
    rect = board.stock_rect()
    if rect is None:
        return []
    x, y, w, h = rect
    problems = []
    for px, py, want, what in (
        (x, y + h - 1, GREEN, "front back's cut lower-left corner"),
        (x + w - 1, y + h - 1, GREEN, "rightmost back's cut lower-right corner"),
        (x, y, (0, 0, 0), "front back's upper-left corner"),
        (x + w - 1, y + 48, (0, 0, 0), "rightmost back's right frame"),
    ):
        if shot.pixel(px, py) != want:
            problems.append(f"stock of {board.stock_deals}: {what} at ({px},{py}) is {shot.pixel(px, py)}")
    if not _is_blue(shot.pixel(x + 35, y + 48)):
        problems.append(f"stock of {board.stock_deals}: no card back at ({x + 35},{y + 48})")
    if pictures.back is not None and shot.block(x, y, CARD_W, BACK_STRIP_H) != pictures.back:
        problems.append(f"stock of {board.stock_deals}: the front back differs from the backs in the columns")
    return problems


def pile_problems(shot, board, pictures):
    """The completed runs, each shown by the king of its suit: a strip for
    each earlier run, the latest in full."""
    problems = []
    for n, (x, y, w, h) in enumerate(board.pile_rects(), start=1):
        king = Cell("K" + board.done[n - 1])
        problems += face_problems(shot, x, y, h, king, pictures, f"completed run {n} (y {y})")
    return problems


def board_problems(shot, board, pictures):
    """Everything that differs from `board`. Faces seen for the first time,
    and the back, are learned only from a screenshot found right as a whole."""
    learning_back = pictures.back is None and board.stock_rect() is not None
    if learning_back:
        # The front back of the stock pile is a whole back; its top seven
        # rows are what a covered face-down card shows.
        rect = board.stock_rect()
        pictures.back = shot.block(rect[0], rect[1], CARD_W, BACK_STRIP_H)
    pictures.pending = {}
    problems = []
    for j in range(1, 11):
        problems += column_problems(shot, board, j, pictures)
    problems += stock_problems(shot, board, pictures)
    problems += pile_problems(shot, board, pictures)
    problems += green_problems(shot, board)
    if problems:
        if learning_back:
            pictures.back = None
    else:
        pictures.faces.update(pictures.pending)
    return problems


def wait_board(game, board, pictures, what, seconds=5):
    """Polls the screen until it shows `board`; returns the matching shot."""
    return game.wait_for(what, lambda shot: board_problems(shot, board, pictures), seconds)
