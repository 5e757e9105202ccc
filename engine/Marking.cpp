/*
 * Marks as hints the top runs that fit onto another column, after dropping the selection and old
 * marks, then redraws.
 */
#include "Engine.h"
#include "Runs.h"

void Engine::mnuHelpSteps_Click() {
    GameState& s = State;
    s.ClickCol = 0;
    s.ClickRow = 0;
    ClearMarks();
    for (int16_t c = 1; c <= ColumnCount; ++c) {
        if (s.ColLen[c] == 0) continue;
        const TopRun run = FindTopRun(s, c);
        for (int16_t l = 1; l <= ColumnCount; ++l) {
            if (l == c) continue;
            const int16_t len = s.ColLen[l];
            // An empty column takes any run. Its length is tested first, because row 0 is not a
            // valid index.
            const bool target = len == 0 || (s.CellRank[l][len] == run.DeepestRank + 1 &&
                                             (!Options.OneSuitHints || s.CellSuit[l][len] == run.Suit));
            if (!target) continue;
            // Only the whole top run counts, never an upper part of it.
            for (int k = run.DeepestRow; k <= s.ColLen[c]; ++k) s.CellFace[c][k] = FaceMarked;
        }
    }
    view_.DrawBoard();
}
