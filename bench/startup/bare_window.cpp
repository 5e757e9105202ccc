// The floor for the start-up measurement: a bare Qt main window with the
// game's three menu titles and a plain client area of the board's size and
// colour, and nothing else. What velmora takes beyond this is its own.
#include <QApplication>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPalette>
#include <QScreen>
#include <QStyle>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("bare"));
    for (const char* title : {"Игра", "ESC", "Разное"}) window.menuBar()->addMenu(QString::fromUtf8(title));

    auto* client = new QWidget(&window);
    client->setFixedSize(1025, 534);
    QPalette palette = client->palette();
    palette.setColor(QPalette::Window, QColor(0, 128, 0));
    client->setPalette(palette);
    client->setAutoFillBackground(true);
    window.setCentralWidget(client);

    window.adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window.size(),
                                               screen->availableGeometry()));
    window.show();
    return app.exec();
}
