#include "MainWindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>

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
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(
            QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen->availableGeometry()));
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
