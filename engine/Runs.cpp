/*
 * Reads runs and card counts off the columns without changing the state.
 */
#include "Runs.h"

// Faces are not looked at. The top card alone passes, as nothing is left to compare.
bool IsRunFrom(const GameState& s, int16_t col, int16_t row) {
    const int16_t suit = s.CellSuit[col][row];
    const int16_t rank = s.CellRank[col][row];
    for (int k = row + 1; k <= s.ColLen[col]; ++k)
        if (s.CellSuit[col][k] != suit || s.CellRank[col][k] != rank - (k - row)) return false;
    return true;
}

// Walks from the top card towards row 1. For 9 8 7 of one suit, all face up, DeepestRank ends at 9
// and Length at 3.
TopRun FindTopRun(const GameState& s, int16_t col) {
    const int16_t top = s.ColLen[col];
    TopRun run{s.CellSuit[col][top], top, s.CellRank[col][top], 1};
    for (int k = top - 1; k >= 1; --k) {
        if (!IsFaceUp(s.CellFace[col][k]) || s.CellSuit[col][k] != run.Suit ||
            s.CellRank[col][k] != run.DeepestRank + 1)
            break;
        run.DeepestRow = static_cast<int16_t>(k);
        run.DeepestRank = s.CellRank[col][k];
        run.Length += 1;
    }
    return run;
}

int TableCards(const GameState& s) {
    int n = 0;
    for (int c = 1; c <= ColumnCount; ++c) n += s.ColLen[c];
    return n;
}
