/*
 * Moves a run to another column, either to a target searched for here or to an empty column the
 * caller names. Both ways check first, store a snapshot for undo, copy the cards, then empty the
 * old cells and turn up the card left on top. Only the move to a named column draws the board
 * itself.
 */
#include "Engine.h"
#include "Runs.h"

void Engine::AutoMoveRun() {
    GameState& s = State;
    ClearMarks();
    const int16_t c = s.ClickCol;
    const int16_t row = s.ClickRow;
    if (!IsRunFrom(s, c, row)) return;
    const int16_t suit = s.CellSuit[c][row];
    const int16_t rank = s.CellRank[c][row];

    // A same-suit card one higher beats an empty column; the lowest column wins.
    int16_t target = 0;
    for (int16_t l = 1; l <= ColumnCount && target == 0; ++l) {
        const int16_t len = s.ColLen[l];
        if (l != c && len > 0 && s.CellSuit[l][len] == suit && s.CellRank[l][len] == rank + 1) target = l;
    }
    // Reached with target still 0 only when no card fits.
    for (int16_t l = 1; l <= ColumnCount && target == 0; ++l)
        if (s.ColLen[l] == 0) target = l;
    if (target == 0) return;

    // Stored only once a target is known, so a fruitless click adds no undo step.
    PushSnapshot();

    const int16_t n = s.ColLen[c];
    for (int16_t k = row; k <= n; ++k) {
        s.ColLen[target] += 1;
        const int16_t t = s.ColLen[target];
        s.CellSuit[target][t] = suit;
        s.CellRank[target][t] = s.CellRank[c][k];
        s.CellFace[target][t] = FaceUp;
    }
    for (int16_t k = row; k <= n; ++k) EmptyCell(s, c, k);
    // A run from row 5 of 7 leaves length 4 and turns up row 4; from row 1 nothing is left to
    // turn.
    s.ColLen[c] = row - 1;
    if (row > 1) s.CellFace[c][row - 1] = FaceUp;
}

void Engine::lblZ_Click(int16_t column) {
    GameState& s = State;
    if (s.SelCol == 0) return;
    if (s.ColLen[column] != 0) return;

    PushSnapshot();  // the selection is still marked in the stored board

    const int16_t from = s.SelCol;
    const int16_t n = s.ColLen[from];
    int16_t t = 0;
    for (int16_t k = s.SelRow; k <= n; ++k) {
        t += 1;
        s.CellSuit[column][t] = s.CellSuit[from][k];
        s.CellRank[column][t] = s.CellRank[from][k];
        s.CellFace[column][t] = FaceUp;
        // The old face stays behind above the column's length, where nothing reads it.
        EmptyCell(s, from, k);
    }
    s.ColLen[column] = t;
    // t counts the moved cards: rows 7 to 9 give 3, leaving 6.
    s.ColLen[from] -= t;
    if (s.ColLen[from] > 0) s.CellFace[from][s.ColLen[from]] = FaceUp;
    view_.DrawBoard();
    s.SelCol = 0;
    s.SelRow = 0;
}
