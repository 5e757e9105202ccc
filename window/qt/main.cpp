#include <QApplication>
#include <QTime>

#include "MainWindow.h"
#include "PictureSet.h"
#include "SingleCopy.h"

int main(int, char** argv) {
    // Before anything else, and without a display: a second copy just ends.
    if (AnotherCopyRuns()) return 0;

    // The game takes no command line, so Qt gets none either.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication app(qtArgc, qtArgv);
    PictureSet pictures;
    MainWindow window(pictures);
    window.Game().frmMain_Load(SeedSeconds(QTime::currentTime().msecsSinceStartOfDay()));
    window.show();
    return app.exec();
}
