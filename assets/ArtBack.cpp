#include <QLinearGradient>
#include <QPainter>

#include "Art.h"

QImage DrawBack(int scale) {
    const int w = 71 * scale, h = 96 * scale;
    QImage back(w, h, QImage::Format_ARGB32);
    back.fill(Qt::black);

    // Drawn in board pixels; at scale 2 the lines are smoothed, at scale 1
    // they stay on whole pixels so that they are crisp.
    QPainter p(&back);
    p.scale(scale, scale);
    p.setRenderHint(QPainter::Antialiasing, scale > 1);
    const QRectF inside(1, 1, 69, 94);

    // Deep blue at the upper left fading to a pale sky blue at the lower right.
    QLinearGradient shade(inside.topLeft(), inside.bottomRight());
    shade.setColorAt(0.0, QColor(8, 24, 96));
    shade.setColorAt(0.55, QColor(40, 96, 190));
    shade.setColorAt(1.0, QColor(150, 196, 248));
    p.fillRect(inside, shade);

    // A fine diagonal lattice gives the back a woven look.
    const QRectF field = inside.adjusted(3, 3, -3, -3);
    p.setClipRect(field);
    p.setPen(QPen(QColor(255, 255, 255, 70), 1.0));
    for (int d = -100; d <= 170; d += 6) {
        p.drawLine(QPointF(d + 0.5, 0.5), QPointF(d + 96.5, 96.5));
        p.drawLine(QPointF(d + 0.5, 0.5), QPointF(d - 95.5, 96.5));
    }
    p.setClipping(false);

    // A pale rule one pixel inside the frame.
    p.setPen(Qt::NoPen);
    const QColor rule(190, 215, 250);
    p.fillRect(QRectF(2, 2, 67, 1), rule);
    p.fillRect(QRectF(2, 93, 67, 1), rule);
    p.fillRect(QRectF(2, 2, 1, 92), rule);
    p.fillRect(QRectF(68, 2, 1, 92), rule);
    p.end();

    // The lower corners are cut: what lies behind shows there.
    for (int y = h - scale; y < h; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(back.scanLine(y));
        for (int x = 0; x < scale; ++x) row[x] = row[w - 1 - x] = qRgba(0, 0, 0, 0);
    }
    return back;
}

QImage DrawStock(const QImage& back, int backs, int scale) {
    const int step = 12 * scale;
    QImage pile(back.width() + step * (backs - 1), back.height(), QImage::Format_RGB32);
    pile.fill(kBoardGreen);
    QPainter p(&pile);
    for (int i = backs - 1; i >= 0; --i) p.drawImage(i * step, 0, back);
    return pile;
}
