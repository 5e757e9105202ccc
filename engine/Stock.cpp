/*
 * Deals one stock card onto each column, then moves completed runs to the pile. Marks are cleared
 * before the snapshot is stored, and the board changes only after it, so a single undo takes back
 * the deal together with the runs it completed.
 */
#include "Engine.h"
#include "Runs.h"

namespace {

// With the fill rule on: under ten cards every card needs a column of its own,
// otherwise no column may be empty.
bool FillRuleRefuses(const GameState& s) {
    const int n = TableCards(s);
    for (int c = 1; c <= ColumnCount; ++c) {
        // Nine cards pass only as nine single-card columns.
        if (n < 10 && s.ColLen[c] > 1) return true;
        if (n >= 10 && s.ColLen[c] == 0) return true;
    }
    return false;
}

}  // namespace

void Engine::ImgRub_Click(int16_t /*index*/) {
    GameState& s = State;
    if (s.StockPos == DeckSize) return;
    if (Options.DealNeedsFullColumns && FillRuleRefuses(s)) return;
    ClearMarks();
    PushSnapshot();
    for (int16_t c = 1; c <= ColumnCount; ++c) {
        s.StockPos += 1;
        s.ColLen[c] += 1;
        const int16_t top = s.ColLen[c];
        s.CellSuit[c][top] = s.DeckSuit[s.StockPos];
        s.CellRank[c][top] = s.DeckRank[s.StockPos];
        s.CellFace[c][top] = FaceUp;
    }
    RemoveCompletedRuns();
    if (Options.AutoHints)
        mnuHelpSteps_Click();
    else
        view_.DrawBoard();
}

void Engine::RemoveCompletedRuns() {
    GameState& s = State;
    for (int16_t c = 1; c <= ColumnCount; ++c) {
        if (s.ColLen[c] == 0) continue;
        const TopRun run = FindTopRun(s, c);
        // Ranks rise by one from card to card, so a length of 13 can only be king to ace.
        if (run.Length != 13) continue;
        const int16_t len = s.ColLen[c];
        s.DoneCount += 1;
        s.DoneSuit[s.DoneCount] = run.Suit;
        // With 15 cards, rows 3 to 15 are emptied and the length becomes 2.
        for (int16_t k = len - 12; k <= len; ++k) {
            EmptyCell(s, c, k);
            s.CellFace[c][k] = FaceDown;
        }
        s.ColLen[c] = len - 13;
        if (s.ColLen[c] >= 1) s.CellFace[c][s.ColLen[c]] = FaceUp;
        s.SelCol = 0;
        s.SelRow = 0;
    }
}
