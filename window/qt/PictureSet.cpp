#include "PictureSet.h"

#include <cassert>

#include <QPainter>

#include "Art.h"
#include "Darken.h"
#include "FaceResources.h"

namespace {

constexpr int kFaceRows = 28;  // a face strip
constexpr int kBackRows = 7;   // a back strip

int StockSlot(int16_t position) {
    return (position - 54) / 10;
}

QImage Marked(const QImage& face) {
    QImage marked = face.copy();
    DarkenPixels(reinterpret_cast<uint32_t*>(marked.bits()), marked.width(), marked.height(),
                 static_cast<int>(marked.bytesPerLine() / 4));
    return marked;
}

QImage TopRows(const QImage& picture, int rows, int scale) {
    return picture.copy(0, 0, picture.width(), rows * scale);
}

QPixmap ToPixmap(QImage& image, int scale) {
    image.setDevicePixelRatio(scale);
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(scale);
    return pixmap;
}

}  // namespace

PictureSet::PictureSet() {
    for (int scale = 1; scale <= 2; ++scale) {
        QImage* img = cnImg_[scale - 1];
        QImage* imgM = cnImgM_[scale - 1];
        QImage* stock = stock_[scale - 1];

        for (int i = 1; i <= 52; ++i) {
            const QImage rendered(QString::fromStdString(FaceResourcePath(i, scale)));
            // The faces are compiled in; a missing one is a broken build.
            assert(rendered.width() == 71 * scale && rendered.height() == 96 * scale);
            img[i] = FaceFromRender(rendered, scale);
            img[i + 52] = Marked(img[i]);
            imgM[i] = TopRows(img[i], kFaceRows, scale);
            imgM[i + 52] = TopRows(img[i + 52], kFaceRows, scale);
        }

        const QImage back = DrawBack(scale);
        QImage onBoard(back.size(), QImage::Format_RGB32);
        onBoard.fill(kBoardGreen);
        {
            QPainter p(&onBoard);
            p.drawImage(0, 0, back);
        }
        img[FullBackIndex] = onBoard;
        img[StackedBackStripIndex] = TopRows(onBoard, kBackRows, scale);
        // The first strip lies at the top of a column, where its upper
        // corners are cut like the lower corners of a whole back.
        QImage first = TopRows(onBoard, kBackRows, scale);
        for (int y = 0; y < scale; ++y) {
            QRgb* row = reinterpret_cast<QRgb*>(first.scanLine(y));
            for (int x = 0; x < scale; ++x) row[x] = row[first.width() - 1 - x] = kBoardGreen.rgb();
        }
        img[FirstBackStripIndex] = first;

        for (int16_t position : StockPositions)
            stock[StockSlot(position)] = DrawStock(back, (104 - position) / 10, scale);

        for (int i = 0; i <= 106; ++i) cnImgPixmap_[scale - 1][i] = ToPixmap(img[i], scale);
        for (int i = 1; i <= 104; ++i) cnImgMPixmap_[scale - 1][i] = ToPixmap(imgM[i], scale);
        for (int i = 0; i < 5; ++i) stockPixmap_[scale - 1][i] = ToPixmap(stock[i], scale);
    }

    for (int size : {16, 32, 48}) icon_.addPixmap(QPixmap::fromImage(DrawIconImage(size)));
}

const QImage& PictureSet::Image(PictureRef p, int scale) const {
    assert(scale == 1 || scale == 2);
    switch (p.Kind) {
        case PictureRef::None:
            return noImage_;
        case PictureRef::CnImg:
            assert(p.Index >= 0 && p.Index <= 106);
            return cnImg_[scale - 1][p.Index];
        case PictureRef::CnImgM:
            assert(p.Index >= 1 && p.Index <= 104);
            return cnImgM_[scale - 1][p.Index];
        case PictureRef::Stock:
            assert(p.Index >= 54 && p.Index <= 94 && p.Index % 10 == 4);
            return stock_[scale - 1][StockSlot(p.Index)];
    }
    return noImage_;
}

const QPixmap& PictureSet::Pixmap(PictureRef p, int scale) const {
    assert(scale == 1 || scale == 2);
    switch (p.Kind) {
        case PictureRef::None:
            return noPixmap_;
        case PictureRef::CnImg:
            assert(p.Index >= 0 && p.Index <= 106);
            return cnImgPixmap_[scale - 1][p.Index];
        case PictureRef::CnImgM:
            assert(p.Index >= 1 && p.Index <= 104);
            return cnImgMPixmap_[scale - 1][p.Index];
        case PictureRef::Stock:
            assert(p.Index >= 54 && p.Index <= 94 && p.Index % 10 == 4);
            return stockPixmap_[scale - 1][StockSlot(p.Index)];
    }
    return noPixmap_;
}

const QIcon& PictureSet::WindowIcon() const {
    return icon_;
}
