#pragma once

#include <QAction>
#include <QMainWindow>

#include "BoardWidget.h"
#include "GameWindow.h"
#include "PictureSet.h"
#include "WindowHost.h"

// frmMain: the menu bar built from the menu table, the board as the client
// area, and what the window logic asks of a real window.
class MainWindow final : public QMainWindow, public WindowHost {
public:
    explicit MainWindow(const PictureSet& pictures, QWidget* parent = nullptr);

    GameWindow& Game() { return game_; }
    BoardWidget* Board() const { return board_; }
    QAction* Action(MenuId id) const { return actions_[static_cast<int>(id)]; }
    bool Ended() const { return ended_; }

    // WindowHost.
    bool Minimize() override;
    void Close() override;
    void EndProgram() override;
    void MenuItemChanged(MenuId id) override;
    void BoardChanged() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void BuildMenus();
    void PlaceOnScreen();
    void SyncAction(MenuId id);

    GameWindow game_;
    BoardWidget* board_ = nullptr;
    QAction* actions_[MenuItemCount] = {};
    bool ended_ = false;
    QPoint placedAt_;         // the frame's top-left corner as last asked for
    bool frameSeen_ = false;  // the window manager's frame has been measured
};
