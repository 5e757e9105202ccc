#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

#include "Art.h"

namespace {

// A spade one unit wide, centred on the origin, point up.
QPainterPath Spade() {
    QPainterPath s;
    s.moveTo(0, -0.56);
    s.cubicTo(0.12, -0.36, 0.5, -0.16, 0.5, 0.12);
    s.cubicTo(0.5, 0.36, 0.2, 0.42, 0.06, 0.24);
    s.quadTo(0.08, 0.46, 0.22, 0.56);
    s.lineTo(-0.22, 0.56);
    s.quadTo(-0.08, 0.46, -0.06, 0.24);
    s.cubicTo(-0.2, 0.42, -0.5, 0.36, -0.5, 0.12);
    s.cubicTo(-0.5, -0.16, -0.12, -0.36, 0, -0.56);
    return s;
}

// A card drawn on whole pixels: a rectangle whose rows are shifted
// sideways in steps, so the tilt shows as a clean staircase.
struct PixelCard {
    int left, top, width, height;
    double lean;  // sideways shift per row; positive leans the top right

    int Shift(int y) const { return static_cast<int>(std::lround((top + height / 2.0 - y) * lean)); }
    bool Inside(int x, int y) const {
        if (y < top || y >= top + height) return false;
        const int l = left + Shift(y);
        if (x < l || x >= l + width) return false;
        const bool endRow = y == top || y == top + height - 1;
        const bool endCol = x == l || x == l + width - 1;
        return !(endRow && endCol);  // rounded a little
    }
    bool Edge(int x, int y) const {
        return !Inside(x - 1, y) || !Inside(x + 1, y) || !Inside(x, y - 1) || !Inside(x, y + 1);
    }
};

// At 16 pixels smoothed outlines turn to grey mush, so the small icon is
// drawn pixel by pixel.
QImage DrawTinyIcon(int size) {
    QImage icon(size, size, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    const PixelCard behind{1, 2, 9, 13, -0.3};
    const PixelCard front{6, 1, 9, 14, 0.15};
    static constexpr const char* kSpade[] = {"..#..", ".###.", "#####", "#####", "..#..", ".###."};
    for (int y = 0; y < size; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(icon.scanLine(y));
        for (int x = 0; x < size; ++x) {
            if (front.Inside(x, y)) {
                const int sx = x - (front.left + 2 + front.Shift(y)), sy = y - 5;
                const bool spade = sy >= 0 && sy < 6 && sx >= 0 && sx < 5 && kSpade[sy][sx] == '#';
                row[x] = front.Edge(x, y) || spade ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
            } else if (behind.Inside(x, y)) {
                const int t = std::min(255, (x + y) * 255 / 20);
                row[x] = behind.Edge(x, y) ? qRgb(0, 0, 0)
                                           : qRgb(10 + 80 * t / 255, 30 + 120 * t / 255, 110 + 120 * t / 255);
            }
        }
    }
    return icon;
}

}  // namespace

// Drawn on a 48-unit square whatever the size, so the sizes show the same
// picture; the outline gets heavier at 32 pixels to keep the cards apart.
QImage DrawIconImage(int size) {
    if (size <= 16) return DrawTinyIcon(size);
    QImage icon(size, size, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 48.0, size / 48.0);
    const qreal outline = size <= 32 ? 1.6 : 1.2;
    const QRectF card(-12.5, -17.5, 25, 35);

    // The card behind, showing its back, leans to the left.
    p.save();
    p.translate(19, 25);
    p.rotate(-16);
    QLinearGradient shade(card.topLeft(), card.bottomRight());
    shade.setColorAt(0.0, QColor(8, 24, 96));
    shade.setColorAt(1.0, QColor(90, 150, 230));
    p.setPen(QPen(Qt::black, outline));
    p.setBrush(shade);
    p.drawRoundedRect(card, 2.5, 2.5);
    p.setPen(QPen(QColor(190, 215, 250), outline * 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(card.adjusted(3, 3, -3, -3), 1.2, 1.2);
    p.restore();

    // The spade card in front leans to the right.
    p.save();
    p.translate(29, 24);
    p.rotate(12);
    p.setPen(QPen(Qt::black, outline));
    p.setBrush(Qt::white);
    p.drawRoundedRect(card, 2.5, 2.5);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.save();
    p.scale(17, 17);
    p.drawPath(Spade());
    p.restore();
    p.restore();
    return icon;
}
