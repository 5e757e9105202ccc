#pragma once

#include <string>

#include "../engine/GameState.h"
#include "Elements.h"

// Checks that the elements show the board state as a drawing leaves them:
// every card in its slot with the right picture and geometry, no slot shown
// above a column's top card, the one stock picture of the stock position (none
// once the stock is empty) and the pile of completed runs. Returns an empty
// string when all hold, else the first mismatch.
std::string CheckDrawing(const GameState& s, const BoardElements& e);

// What a painter would show at each pixel of the area from (0, 0), width by
// height, row by row: the frontmost shown element's picture and the pixel's
// place inside it packed in one value, 0 where only the background shows. A
// column base counts as a picture of its own; an element with no picture shows
// nothing. With sameContent, a strip counts as the top of the picture it was
// cut from (a face strip as its full face, the stacked back strip as the
// back), so only pixels whose content changes differ between two maps. For
// comparing two moments of the board, in tests and measurements.
void MapShownPictures(const BoardElements& e, int width, int height, bool sameContent, uint64_t* out);

// The hit test by its definition: every element, front to back. The fast
// HitTest must always agree with it.
Hit HitTestByOrder(const BoardElements& e, int x, int y);
