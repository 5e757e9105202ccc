#pragma once

#include <QWidget>

#include "GameWindow.h"
#include "PictureSet.h"

// The window's client area: paints the board's shown elements and turns Qt's
// mouse and key events into the window's handlers. It holds the keyboard
// focus, so that Esc reaches the game after a menu item was chosen by
// keyboard. After a menu is closed with Esc, or after a lone Alt press, the
// menu bar keeps the keyboard and takes the next Esc itself, as native menu
// bars do; the Esc after that reaches the game.
class BoardWidget final : public QWidget {
public:
    static constexpr int BoardWidth = 1025;
    static constexpr int BoardHeight = 534;

    BoardWidget(GameWindow& game, const PictureSet& pictures, QWidget* parent = nullptr);

    QSize sizeHint() const override { return {BoardWidth, BoardHeight}; }

    // Turns the regions the last handler changed into repaints.
    void FlushChanges();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    GameWindow& game_;
    const PictureSet& pictures_;
};
