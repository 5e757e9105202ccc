// Writes the window icon as OUT_DIR/<n>x<n>/velmora.png for n = 16, 32, 48,
// ready to be installed into the hicolor icon theme.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

#include "Art.h"

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: write_icon_pngs OUT_DIR\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    for (int size : {16, 32, 48}) {
        const QString dir = QStringLiteral("%1/%2x%2").arg(out).arg(size);
        const QString file = dir + QStringLiteral("/velmora.png");
        if (!QDir().mkpath(dir) || !DrawIconImage(size).save(file, "PNG")) {
            std::fprintf(stderr, "write_icon_pngs: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
