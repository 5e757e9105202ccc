#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>

#include "Elements.h"

// Every picture the board can show, made once at start-up from the embedded
// card faces and our own drawing code, at scale 1 and 2 for high-DPI screens.
// Nothing is composed, scaled or tinted after that. Needs a QGuiApplication.
class PictureSet {
public:
    PictureSet();
    PictureSet(const PictureSet&) = delete;
    PictureSet& operator=(const PictureSet&) = delete;

    // scale 1 or 2; the pixmap's device pixel ratio equals the scale, so it
    // paints at the picture's board size either way.
    const QPixmap& Pixmap(PictureRef p, int scale) const;
    const QImage& Image(PictureRef p, int scale) const;
    const QIcon& WindowIcon() const;

private:
    // [scale - 1][index]: cnImgM leaves index 0 unused, the stock pictures
    // are indexed by (position - 54) / 10.
    QImage cnImg_[2][107];
    QImage cnImgM_[2][105];
    QImage stock_[2][5];
    QPixmap cnImgPixmap_[2][107];
    QPixmap cnImgMPixmap_[2][105];
    QPixmap stockPixmap_[2][5];
    QIcon icon_;
    QImage noImage_;
    QPixmap noPixmap_;
};
