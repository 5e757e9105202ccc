#pragma once

#include "GameState.h"

constexpr int HistoryCapacity = 1000;

// The undo store: nine parallel arrays, each indexed by entry first, then by
// the field's own indices. Entry 1 is the oldest. Made once, never resized.
struct History {
    OneBased<int16_t, HistoryCapacity> StockPos;
    OneBased<OneBased<int16_t, DeckSize>, HistoryCapacity> DeckSuit;
    OneBased<OneBased<int16_t, DeckSize>, HistoryCapacity> DeckRank;
    OneBased<Grid, HistoryCapacity> CellFace;
    OneBased<Grid, HistoryCapacity> CellSuit;
    OneBased<Grid, HistoryCapacity> CellRank;
    OneBased<OneBased<int16_t, ColumnCount>, HistoryCapacity> ColLen;
    OneBased<OneBased<int16_t, PileSize>, HistoryCapacity> DoneSuit;
    OneBased<int16_t, HistoryCapacity> DoneCount;
};

static_assert(sizeof(History) == 6456000, "one snapshot is 3228 integers");
