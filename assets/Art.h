#pragma once

#include <QColor>
#include <QImage>

// Our own drawing for the picture set, at scale 1 or 2: a picture of w x h
// board pixels is (w * scale) x (h * scale) pixels, and a one-pixel line on
// the board is `scale` pixels wide.

inline const QColor kBoardGreen(0, 128, 0);

// A rendered face brought to the face rule: white ground, a one-pixel black
// frame, the four corner pixels board green. RGB32.
QImage FaceFromRender(const QImage& rendered, int scale);

// The card back, 71 x 96, with its lower corners cut away (transparent).
// ARGB32, so that a pile of backs shows what lies behind each cut.
QImage DrawBack(int scale);

// A pile of `backs` backs on the board green, the front one leftmost and
// whole, each further one 12 pixels to the right. RGB32.
QImage DrawStock(const QImage& back, int backs, int scale);

// The window icon at size x size pixels, on a transparent ground.
QImage DrawIconImage(int size);
