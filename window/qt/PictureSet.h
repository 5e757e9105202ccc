#pragma once

#include <QIcon>
#include <QImage>
#include <cstddef>

#include "Elements.h"
#include "PictureMemory.h"

// Every picture the board can show, as the build composed it (see
// assets/StoredPictures.h). A picture is unpacked when it is first asked
// for, at the scale asked for, and kept once: a 1x screen never unpacks the
// 2x set, and a window moved to a 2x screen unpacks what it shows there.
// The pixels are copied out of the program into a scale's PictureMemory,
// 32-bit aligned whatever the resource compiler did with them. Strips are
// views of their whole picture's top rows. Needs a QGuiApplication only for
// the icon.
class PictureSet {
public:
    PictureSet();
    PictureSet(const PictureSet&) = delete;
    PictureSet& operator=(const PictureSet&) = delete;

    // scale 1 or 2: the picture at (board size * scale) pixels.
    const QImage& Image(PictureRef p, int scale) const;
    const QIcon& WindowIcon() const;

    // Pictures unpacked so far at a scale, counting each stored one once.
    int UnpackedCount(int scale) const;

private:
    // What the build stored: cnImg 0..105 and the five stock pictures, by
    // (position - 54) / 10, after them.
    static constexpr int kStored = 106 + 5;

    struct Scale {
        PictureMemory Memory;  // owns the pixels the images below show
        QImage CnImg[107];
        QImage CnImgM[105];  // cnImgM leaves index 0 unused
        QImage Stock[5];
        int Unpacked = 0;
    };

    static int StoredSlot(PictureRef p);
    const QImage& Stored(PictureRef p, int scale) const;
    // A strip p shown from the top rows of the picture it is cut from.
    const QImage& Strip(QImage& strip, PictureRef p, int scale) const;

    // Where each stored picture starts in its scale's memory, in pixels at
    // 1x; the last entry is the whole set's size.
    size_t offsets_[kStored + 1];
    mutable Scale scales_[2];
    QIcon icon_;
    QImage noImage_;
};
