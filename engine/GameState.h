#pragma once

#include <cstdint>

#include "OneBased.h"

// Card faces as stored per cell. An empty cell is FaceDown too.
constexpr int16_t FaceDown = 0;
constexpr int16_t FaceUp = 1;
constexpr int16_t FaceMarked = 2;

constexpr int16_t Spades = 0;
constexpr int16_t Hearts = 1;
constexpr int16_t Clubs = 2;
constexpr int16_t Diamonds = 3;

constexpr int ColumnCount = 10;
constexpr int RowCount = 100;
constexpr int DeckSize = 104;
constexpr int PileSize = 8;

// Indexed [column][row]; column 1 is leftmost, row 1 the deepest card.
using Grid = OneBased<OneBased<int16_t, RowCount>, ColumnCount>;

// The one record of the game in progress. Plain data; the engine's procedures
// read and write the fields directly.
struct GameState {
    int16_t ClickCol = 0;
    int16_t ClickRow = 0;
    int16_t SelCol = 0;  // 0: nothing selected
    int16_t SelRow = 0;
    int16_t DrawnStockPos = 0;   // written by the drawing only
    int16_t DrawnDoneCount = 0;  // written by the drawing only
    int16_t HistoryDepth = 0;
    int16_t StockPos = 0;  // cards of the deal sequence that have left the stock
    OneBased<int16_t, DeckSize> DeckSuit{};
    OneBased<int16_t, DeckSize> DeckRank{};
    Grid CellFace{};
    Grid CellSuit{};
    Grid CellRank{};
    OneBased<int16_t, ColumnCount> ColLen{};
    OneBased<int16_t, PileSize> DoneSuit{};
    int16_t DoneCount = 0;

    friend bool operator==(const GameState&, const GameState&) = default;
};

constexpr int16_t Hard = 0;
constexpr int16_t Easy = 1;
constexpr int16_t Rest = 2;

// The values held beside the board, and the five toggles that mirror the
// check marks of their menu items. A new game keeps all of them.
struct GameOptions {
    int16_t SuitCount = 0;  // set to 1 by start-up before the first game
    int16_t DealMode = Hard;
    int16_t EscAction = 0;  // 0 none, 1 minimise, 2 close
    bool OneSuitHints = false;
    bool AutoHints = false;
    bool SelectAfterMove = true;
    bool RightClickMove = true;
    bool DealNeedsFullColumns = false;
};

inline bool IsFaceUp(int16_t face) { return face == FaceUp || face == FaceMarked; }
