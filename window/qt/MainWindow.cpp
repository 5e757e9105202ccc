#include "MainWindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenuBar>
#include <QMoveEvent>
#include <QScreen>

#include "Placement.h"

namespace {

// Captions carry no access keys, so an ampersand is shown as itself.
QString MenuText(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())).replace('&', "&&");
}

}  // namespace

MainWindow::MainWindow(const PictureSet& pictures, QWidget* parent) : QMainWindow(parent), game_(*this) {
    setWindowTitle(QString::fromUtf8("Вельмора"));
    setWindowIcon(pictures.WindowIcon());
    board_ = new BoardWidget(game_, pictures, this);
    setCentralWidget(board_);
    BuildMenus();
    board_->setFocus();

    adjustSize();
    PlaceOnScreen();
}

void MainWindow::PlaceOnScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const QRect frame = frameGeometry();
    const QRect client = geometry();
    const ScreenPoint at = FramePosition({area.x(), area.y(), area.width(), area.height()},
                                         {client.left() - frame.left(), client.top() - frame.top(),
                                          frame.right() - client.right(), frame.bottom() - client.bottom()},
                                         client.width(), client.height());
    // move() places the frame's top-left corner, wherever the window manager
    // puts the client inside it.
    placedAt_ = QPoint(at.X, at.Y);
    move(placedAt_);
}

// A window manager adds its frame only once the window is mapped, so the
// first placement centred the client size alone. When the frame shows up,
// centre once more with it, unless the window manager or the player has
// already put the window somewhere else.
void MainWindow::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    if (frameSeen_ || frameGeometry() == geometry()) return;
    frameSeen_ = true;
    if (pos() == placedAt_) PlaceOnScreen();
}

void MainWindow::BuildMenus() {
    const MenuModel& model = game_.Menus();
    for (const MenuDef& menuDef : MenuBarTable) {
        QMenu* menu = menuBar()->addMenu(MenuText(menuDef.Title));
        for (const MenuItemDef& def : MenuTable) {
            if (def.Menu != menuDef.Id) continue;
            const MenuId id = def.Id;
            if (IsSeparator(id)) {
                actions_[static_cast<int>(id)] = menu->addSeparator();
                continue;
            }
            QAction* action = menu->addAction(MenuText(model.Caption(id)));
            action->setCheckable(def.Checkable);
            action->setChecked(model.Checked(id));
            if (def.Shortcut[0] != '\0')
                action->setShortcut(
                    QKeySequence(QString::fromLatin1(def.Shortcut), QKeySequence::PortableText));
            // The model is the truth: Qt has already flipped a checkable
            // action by the time it triggers, so put the mark back from it.
            connect(action, &QAction::triggered, this, [this, id] {
                game_.MenuClick(id);
                SyncAction(id);
            });
            actions_[static_cast<int>(id)] = action;
        }
    }
}

void MainWindow::SyncAction(MenuId id) {
    QAction* action = Action(id);
    if (!action || IsSeparator(id)) return;
    const MenuModel& model = game_.Menus();
    const QString text = MenuText(model.Caption(id));
    if (action->text() != text) action->setText(text);
    if (action->isChecked() != model.Checked(id)) action->setChecked(model.Checked(id));
}

bool MainWindow::Minimize() {
    showMinimized();
    return isMinimized();
}

void MainWindow::Close() {
    close();
}

void MainWindow::EndProgram() {
    ended_ = true;
    // exit, not quit: quit would ask the windows to close once more.
    QCoreApplication::exit(0);
}

void MainWindow::MenuItemChanged(MenuId id) {
    SyncAction(id);
}

void MainWindow::BoardChanged() {
    board_->FlushChanges();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    game_.frmMain_Unload();
}
