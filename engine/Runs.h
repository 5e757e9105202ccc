#pragma once

#include "GameState.h"

// True when rows row..ColLen of the column are one suit, each card one rank
// below the card beneath it.
bool IsRunFrom(const GameState& s, int16_t col, int16_t row);

// The longest run at the top of a non-empty column whose cards are all face up.
struct TopRun {
    int16_t Suit;
    int16_t DeepestRow;
    int16_t DeepestRank;
    int16_t Length;
};
TopRun FindTopRun(const GameState& s, int16_t col);

// Cards of a column moved or dealt away leave the cell as suit 0, rank 0.
inline void EmptyCell(GameState& s, int16_t col, int16_t row) {
    s.CellSuit[col][row] = 0;
    s.CellRank[col][row] = 0;
}

// The cards lying on the ten columns.
int TableCards(const GameState& s);
