#pragma once

#include <string>

#include "Elements.h"

// The build composes every picture of the board and stores it raw: rows of
// 32-bit 0xffRRGGBB pixels, (board width * scale) to a row, no header,
// compressed by the resource compiler. A strip that is the top rows of
// another picture is not stored again; it is shown from that picture's rows.

// The stored picture whose top rows p shows, or p itself.
PictureRef StoredSource(PictureRef p);

// Where a stored picture of scale 1 or 2 lies below the pictures' root:
// "1x/cnImg12", "2x/stock54".
std::string StoredPictureName(PictureRef p, int scale);
