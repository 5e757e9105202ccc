#pragma once

#include "../engine/GameState.h"
#include "Elements.h"

// Makes the elements show the board state. Writes only the drawing caches of
// the state; positions, sizes and visibility only where they differ.
void DrawBoard(GameState& s, BoardElements& e);

// Puts the five stock pictures in their places; shows none of them.
void PlaceStockPictures(BoardElements& e);
