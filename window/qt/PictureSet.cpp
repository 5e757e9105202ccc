#include "PictureSet.h"

#include <QResource>
#include <cassert>
#include <cstring>

#include "StoredPictures.h"

namespace {

int StockSlot(int16_t position) {
    return (position - 54) / 10;
}

}  // namespace

int PictureSet::StoredSlot(PictureRef p) {
    return p.Kind == PictureRef::Stock ? 106 + StockSlot(p.Index) : p.Index;
}

PictureSet::PictureSet() {
    offsets_[0] = 0;
    for (int slot = 0; slot < kStored; ++slot) {
        const PictureRef p = slot < 106 ? PictureRef{PictureRef::CnImg, static_cast<int16_t>(slot)}
                                        : PictureRef{PictureRef::Stock, StockPositions[slot - 106]};
        const Size16 size = PictureSize(p);
        offsets_[slot + 1] = offsets_[slot] + static_cast<size_t>(size.W) * size.H;
    }
    // QIcon reads a file only when the window first asks for that size.
    for (int size : {16, 32, 48})
        icon_.addFile(QStringLiteral(":/pictures/icons/%1x%1/velmora.png").arg(size), QSize(size, size));
}

const QImage& PictureSet::Stored(PictureRef p, int scale) const {
    Scale& s = scales_[scale - 1];
    const bool stock = p.Kind == PictureRef::Stock;
    QImage& image = stock ? s.Stock[StockSlot(p.Index)] : s.CnImg[p.Index];
    if (!image.isNull()) return image;

    const Size16 size = PictureSize(p);
    const int w = size.W * scale, h = size.H * scale;
    const size_t scaled = static_cast<size_t>(scale) * scale * 4;
    const QString path = QStringLiteral(":/pictures/") + QString::fromStdString(StoredPictureName(p, scale));
    // Where the resource compiler stored a picture raw, this is a view of the
    // program's own bytes at whatever address they lie: copied, not shown.
    const QByteArray data = QResource(path).uncompressedData();
    // The pictures are compiled in: one missing or of the wrong size is a
    // broken build, not something to show.
    if (data.size() != static_cast<qsizetype>(w) * h * 4)
        qFatal("picture %s is missing or broken", qPrintable(path));
    uchar* memory = s.Memory.Reserve(scale == 2 ? "velmora-pictures-2x" : "velmora-pictures-1x",
                                     offsets_[kStored] * scaled);
    if (!memory) qFatal("no memory for the pictures");
    uchar* pixels = memory + offsets_[StoredSlot(p)] * scaled;
    std::memcpy(pixels, data.constData(), static_cast<size_t>(data.size()));
    // Read-only: a write to the image would detach rather than change the set.
    image = QImage(static_cast<const uchar*>(pixels), w, h, w * 4, QImage::Format_RGB32);
    ++s.Unpacked;
    return image;
}

const QImage& PictureSet::Strip(QImage& strip, PictureRef p, int scale) const {
    if (strip.isNull()) {
        const QImage& full = Stored(StoredSource(p), scale);
        strip = QImage(full.constBits(), full.width(), PictureSize(p).H * scale, full.bytesPerLine(),
                       full.format());
    }
    return strip;
}

const QImage& PictureSet::Image(PictureRef p, int scale) const {
    assert(scale == 1 || scale == 2);
    Scale& s = scales_[scale - 1];
    switch (p.Kind) {
        case PictureRef::None:
            return noImage_;
        case PictureRef::CnImg:
            assert(p.Index >= 0 && p.Index <= 106);
            if (p.Index == StackedBackStripIndex) return Strip(s.CnImg[p.Index], p, scale);
            return Stored(p, scale);
        case PictureRef::CnImgM:
            assert(p.Index >= 1 && p.Index <= 104);
            return Strip(s.CnImgM[p.Index], p, scale);
        case PictureRef::Stock:
            assert(p.Index >= 54 && p.Index <= 94 && p.Index % 10 == 4);
            return Stored(p, scale);
    }
    return noImage_;
}

const QIcon& PictureSet::WindowIcon() const {
    return icon_;
}

int PictureSet::UnpackedCount(int scale) const {
    assert(scale == 1 || scale == 2);
    return scales_[scale - 1].Unpacked;
}
