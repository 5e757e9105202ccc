#include <cstring>

#include "Engine.h"

void Engine::ResetGame() {
    GameState& s = State;
    s.ClickCol = 0;
    s.ClickRow = 0;
    s.SelCol = 0;
    s.SelRow = 0;
    s.HistoryDepth = 0;
    // The whole store, whatever the depth was: no stale entry outlives a game.
    std::memset(history_.get(), 0, sizeof(History));
    view_.SetUndoCaption("Отменить ход");
    s.StockPos = 0;
    for (int i = 1; i <= DeckSize; ++i) {
        s.DeckSuit[i] = 0;
        s.DeckRank[i] = 0;
    }
    for (int n = 1; n <= ColumnCount * RowCount; ++n) {
        const int row = (n - 1) / ColumnCount + 1;
        const int col = (n - 1) % ColumnCount + 1;
        // The cells that receive the last ten of the 54 opening cards.
        s.CellFace[col][row] = (n >= 45 && n <= 54) ? FaceUp : FaceDown;
        s.CellSuit[col][row] = 0;
        s.CellRank[col][row] = 0;
    }
    for (int c = 1; c <= ColumnCount; ++c) s.ColLen[c] = c <= 4 ? 6 : 5;
    for (int i = 1; i <= PileSize; ++i) s.DoneSuit[i] = 0;
    s.DoneCount = 0;
}

void Engine::ClearMarks() {
    State.SelCol = 0;
    State.SelRow = 0;
    // Every cell, above the column lengths too. Written branch-free: it runs
    // on most clicks, and this form vectorises.
    for (auto& column : State.CellFace)
        for (auto& face : column) face = face == FaceMarked ? FaceUp : face;
}
