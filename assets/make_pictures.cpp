// Composes every picture of the board from the rendered card faces and our
// own drawing, at scale 1 and 2, and writes each as stored pictures are kept
// (StoredPictures.h); and the window icon as OUT_DIR/icons/<n>x<n>/velmora.png
// for n = 16, 32, 48. Runs at build time, so that the game only has to
// unpack what it shows.
//
//   make_pictures OUT_DIR
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <cstdio>

#include "Art.h"
#include "Darken.h"
#include "FaceResources.h"
#include "StoredPictures.h"

namespace {

QString outDir;
bool failed = false;

void Store(PictureRef p, int scale, const QImage& picture) {
    const Size16 size = PictureSize(p);
    const QString file = outDir + QLatin1Char('/') + QString::fromStdString(StoredPictureName(p, scale));
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    QFile out(file);
    bool ok = rgb.width() == size.W * scale && rgb.height() == size.H * scale &&
              QDir().mkpath(QFileInfo(file).path()) && out.open(QIODevice::WriteOnly);
    for (int y = 0; ok && y < rgb.height(); ++y) {
        const auto* row = reinterpret_cast<const char*>(rgb.constScanLine(y));
        ok = out.write(row, rgb.width() * 4) == rgb.width() * 4;
    }
    if (!ok) {
        std::fprintf(stderr, "make_pictures: cannot write %s\n", qPrintable(file));
        failed = true;
    }
}

void StoreIcon(int size) {
    const QString dir = QStringLiteral("%1/icons/%2x%2").arg(outDir).arg(size);
    const QString file = dir + QStringLiteral("/velmora.png");
    if (!QDir().mkpath(dir) || !DrawIconImage(size).save(file, "PNG")) {
        std::fprintf(stderr, "make_pictures: cannot write %s\n", qPrintable(file));
        failed = true;
    }
}

QImage Marked(const QImage& face) {
    QImage marked = face.copy();
    DarkenPixels(reinterpret_cast<uint32_t*>(marked.bits()), marked.width(), marked.height(),
                 static_cast<int>(marked.bytesPerLine() / 4));
    return marked;
}

PictureRef Img(int i) {
    return {PictureRef::CnImg, static_cast<int16_t>(i)};
}

void ComposeScale(int scale) {
    for (int i = 1; i <= 52; ++i) {
        const QString path = QString::fromStdString(FaceResourcePath(i, scale));
        const QImage rendered(path);
        if (rendered.width() != 71 * scale || rendered.height() != 96 * scale) {
            std::fprintf(stderr, "make_pictures: %s is not a %dx face\n", qPrintable(path), scale);
            failed = true;
            continue;
        }
        const QImage face = FaceFromRender(rendered, scale);
        Store(Img(i), scale, face);
        Store(Img(i + 52), scale, Marked(face));
    }

    const QImage back = DrawBack(scale);
    QImage onBoard(back.size(), QImage::Format_RGB32);
    onBoard.fill(kBoardGreen);
    {
        QPainter p(&onBoard);
        p.drawImage(0, 0, back);
    }
    Store(Img(FullBackIndex), scale, onBoard);
    // The first strip lies at the top of a column, where its upper corners
    // are cut like the lower corners of a whole back.
    QImage first = onBoard.copy(0, 0, onBoard.width(), PictureSize(Img(FirstBackStripIndex)).H * scale);
    for (int y = 0; y < scale; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(first.scanLine(y));
        for (int x = 0; x < scale; ++x) row[x] = row[first.width() - 1 - x] = kBoardGreen.rgb();
    }
    Store(Img(FirstBackStripIndex), scale, first);

    for (int16_t position : StockPositions)
        Store({PictureRef::Stock, position}, scale, DrawStock(back, (104 - position) / 10, scale));
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_pictures OUT_DIR\n");
        return 2;
    }
    outDir = QString::fromLocal8Bit(argv[1]);
    for (int scale = 1; scale <= 2; ++scale) ComposeScale(scale);
    for (int size : {16, 32, 48}) StoreIcon(size);
    return failed ? 1 : 0;
}
