#include <cstring>
#include <string_view>

#include "Engine.h"

namespace {

// Entries 2..1000 move to 1..999, in rising order; memmove copies forwards
// through the overlap exactly as the entry-by-entry shift does.
template <typename Store>
void ShiftDown(Store& store) {
    std::memmove(&store[1], &store[2], sizeof(store[1]) * (HistoryCapacity - 1));
}

}  // namespace

void Engine::PushSnapshot() {
    GameState& s = State;
    History& h = *history_;
    if (s.HistoryDepth == HistoryCapacity) {
        ShiftDown(h.StockPos);
        ShiftDown(h.DeckSuit);
        ShiftDown(h.DeckRank);
        ShiftDown(h.CellFace);
        ShiftDown(h.CellSuit);
        ShiftDown(h.CellRank);
        ShiftDown(h.ColLen);
        ShiftDown(h.DoneSuit);
        ShiftDown(h.DoneCount);
    } else {
        s.HistoryDepth += 1;
    }
    const int e = s.HistoryDepth;
    h.StockPos[e] = s.StockPos;
    h.DeckSuit[e] = s.DeckSuit;
    h.DeckRank[e] = s.DeckRank;
    h.CellFace[e] = s.CellFace;  // marks included
    h.CellSuit[e] = s.CellSuit;
    h.CellRank[e] = s.CellRank;
    h.ColLen[e] = s.ColLen;
    h.DoneSuit[e] = s.DoneSuit;
    h.DoneCount[e] = s.DoneCount;
    SetUndoCaption();
}

void Engine::mnuBack_Click() {
    GameState& s = State;
    if (s.HistoryDepth == 0) return;
    const History& h = *history_;
    const int e = s.HistoryDepth;
    s.StockPos = h.StockPos[e];
    s.DeckSuit = h.DeckSuit[e];
    s.DeckRank = h.DeckRank[e];
    s.CellFace = h.CellFace[e];
    s.CellSuit = h.CellSuit[e];
    s.CellRank = h.CellRank[e];
    s.ColLen = h.ColLen[e];
    s.DoneSuit = h.DoneSuit[e];
    s.DoneCount = h.DoneCount[e];
    // The entry stays as it is; the next push overwrites it.
    s.HistoryDepth -= 1;
    // Marks stored with the snapshot never survive the undo.
    if (Options.AutoHints) {
        mnuHelpSteps_Click();
    } else {
        ClearMarks();
        view_.DrawBoard();
    }
    SetUndoCaption();
}

void Engine::SetUndoCaption() {
    static constexpr std::string_view plain = "Отменить ход";
    static constexpr std::string_view open = " (всего ";
    // Built in place: the caption changes on every move, and play never allocates.
    char text[plain.size() + open.size() + 8];
    std::size_t n = 0;
    plain.copy(text, plain.size());
    n += plain.size();
    const int depth = State.HistoryDepth;
    if (depth > 0) {
        open.copy(text + n, open.size());
        n += open.size();
        char digits[8];
        int count = 0;
        for (int v = depth; v > 0; v /= 10) digits[count++] = static_cast<char>('0' + v % 10);
        while (count > 0) text[n++] = digits[--count];
        text[n++] = ')';
    }
    view_.SetUndoCaption(std::string_view(text, n));
}
