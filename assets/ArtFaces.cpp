/*
 * Lays the rendered face over white paper, then overwrites the outermost board pixel on each side,
 * losing whatever the render had there.
 */
#include <QPainter>

#include "Art.h"

QImage FaceFromRender(const QImage& rendered, int scale) {
    const int w = 71 * scale, h = 96 * scale;
    QImage face(w, h, QImage::Format_RGB32);
    face.fill(Qt::white);
    {
        // The renderer leaves soft alpha along edges; the card is white paper.
        QPainter p(&face);
        p.drawImage(QRect(0, 0, w, h), rendered);
    }
    const QRgb black = qRgb(0, 0, 0), green = kBoardGreen.rgb();
    for (int y = 0; y < h; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(face.scanLine(y));
        // At scale 2, rows 0, 1, 190 and 191 are frame, and each corner is a 2 x 2 block.
        const bool edgeRow = y < scale || y >= h - scale;
        for (int x = 0; x < w; ++x) {
            const bool edgeCol = x < scale || x >= w - scale;
            if (edgeRow && edgeCol)
                row[x] = green;
            else if (edgeRow || edgeCol)
                row[x] = black;
        }
    }
    return face;
}
