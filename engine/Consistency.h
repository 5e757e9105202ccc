#pragma once

#include <string>

#include "GameState.h"

// Checks every invariant of the board state that holds once an action has
// finished. Returns an empty string when all hold, else the first break.
std::string CheckBoard(const GameState& s, const GameOptions& o);
