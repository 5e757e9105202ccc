#include "BoardWidget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>
#include <optional>

namespace {

const QColor BoardGreen(0, 128, 0);

// Right and middle act alike; other buttons mean nothing to the game.
std::optional<MouseButton> GameButton(Qt::MouseButton b) {
    if (b == Qt::LeftButton) return MouseButton::Left;
    if (b == Qt::RightButton || b == Qt::MiddleButton) return MouseButton::Other;
    return std::nullopt;
}

QPoint BoardPoint(const QMouseEvent* event) {
    const QPointF p = event->position();
    return {static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y()))};
}

}  // namespace

BoardWidget::BoardWidget(GameWindow& game, const PictureSet& pictures, QWidget* parent)
    : QWidget(parent), game_(game), pictures_(pictures) {
    setMinimumSize(BoardWidth, BoardHeight);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

void BoardWidget::FlushChanges() {
    ChangeLog& log = game_.Elements.Changes;
    for (int i = 0; i < log.DirtyCount(); ++i) {
        const Rect& r = log.Dirty(i);
        update(QRect(r.X, r.Y, r.W, r.H));
    }
    log.ClearDirty();
    log.ResetCounters();
}

void BoardWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRegion& region = event->region();
    for (const QRect& r : region) painter.fillRect(r, BoardGreen);
    // The ratio of what is painted on, not of the widget: a grab or a render
    // may paint at a ratio of its own. Any ratio above 1 takes the 2x
    // pictures, smoothly scaled where it is not 2, rather than the 1x
    // pictures with their pixels doubled.
    const qreal ratio = painter.paintEngine()->paintDevice()->devicePixelRatioF();
    const int scale = ratio > 1 ? 2 : 1;
    if (ratio != scale) painter.setRenderHint(QPainter::SmoothPixmapTransform);
    game_.Elements.ForEachShownBackToFront([&](const Element& e) {
        // Column bases are plain board green, already filled.
        if (e.Role() == ElementRole::ColumnBase || e.Picture().Kind == PictureRef::None) return;
        // A card slot shows its picture at the slot's size; the others take
        // the size of their picture.
        QRect target;
        if (e.Role() == ElementRole::CardSlot) {
            target = QRect(e.Left(), e.Top(), e.Width(), e.Height());
        } else {
            const Size16 size = PictureSize(e.Picture());
            target = QRect(e.Left(), e.Top(), size.W, size.H);
        }
        if (!region.intersects(target)) return;
        const QImage& picture = pictures_.Image(e.Picture(), scale);
        painter.drawImage(target, picture, picture.rect());
    });
}

void BoardWidget::mousePressEvent(QMouseEvent* event) {
    const auto button = GameButton(event->button());
    if (!button) return;
    const QPoint p = BoardPoint(event);
    game_.MousePress(p.x(), p.y(), *button);
}

// The second press of a double press is a press like any other.
void BoardWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
}

void BoardWidget::mouseReleaseEvent(QMouseEvent* event) {
    const auto button = GameButton(event->button());
    if (!button) return;
    const QPoint p = BoardPoint(event);
    game_.MouseRelease(p.x(), p.y(), *button);
}

void BoardWidget::keyPressEvent(QKeyEvent* event) {
    // Esc whatever modifiers are held; the menus serve their own shortcuts.
    if (event->key() == Qt::Key_Escape) {
        game_.frmMain_KeyDown(27);
        return;
    }
    QWidget::keyPressEvent(event);
}
