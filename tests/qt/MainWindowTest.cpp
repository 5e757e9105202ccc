/*
 * Drives the main window with the mouse, keys and menu actions a player would use, then compares
 * the widgets with the game model behind them. The tests open windows of their own over one
 * picture set shared by the suite, some replace the deal with a hand-made board, and input then
 * goes to the board widget or to an action. Results are read from the game state, the actions'
 * text and ticks, or the pixels of a grabbed board. Board points follow a fixed grid: columns
 * start at x 15 and are 86 apart, rows start at y 15.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <memory>
#include <string>

#include "MainWindow.h"
#include "PictureSet.h"
#include "TestSupport.h"

namespace {

class MainWindowTest : public ::testing::Test {
protected:
    // Windows are built from this set, so it has to outlive them. Each test's windows go out of
    // scope before TearDownTestSuite deletes it.
    static void SetUpTestSuite() { pictures_ = new PictureSet; }
    static void TearDownTestSuite() {
        delete pictures_;
        pictures_ = nullptr;
    }

    // A loaded, shown and active window.
    std::unique_ptr<MainWindow> Open(float seconds = 4321.5f) {
        // The game is loaded before the window is shown. The window must be active for the board
        // to hold keyboard focus, which the shortcut test relies on. The wait uses EXPECT because
        // ASSERT cannot be used in a function that returns a value.
        auto w = std::make_unique<MainWindow>(*pictures_);
        w->Game().frmMain_Load(seconds);
        w->show();
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
        return w;
    }

    // Puts a hand-made board on the window and draws it.
    static void SetBoard(MainWindow& w, std::initializer_list<const char*> columns) {
        // Hand-made columns are no full pack (one test lays QD eight times), so the board check
        // goes off first. SetColumns is handed only the state, so the drawing and the widget have
        // to be brought up to date afterwards, in that order.
        w.Game().SetBoardCheck(false);
        SetColumns(w.Game().Game.State, columns);
        w.Game().DrawBoard();
        w.BoardChanged();
    }

    static PictureSet* pictures_;
};

PictureSet* MainWindowTest::pictures_ = nullptr;

QString Utf8(const char* s) {
    return QString::fromUtf8(s);
}

}  // namespace

TEST_F(MainWindowTest, MenuBarFollowsTheMenuTable) {
    auto w = Open();
    const QList<QAction*> menus = w->menuBar()->actions();
    ASSERT_EQ(menus.size(), MenuBarCount);
    // Runs on across all the menus, so MenuTable has to list its entries, separators included, in
    // the order the menu bar shows them.
    int item = 0;
    for (int m = 0; m < MenuBarCount; ++m) {
        SCOPED_TRACE(m);
        EXPECT_EQ(menus[m]->text(), Utf8(MenuBarTable[m].Title));
        ASSERT_NE(menus[m]->menu(), nullptr);
        for (QAction* a : menus[m]->menu()->actions()) {
            // Stops before the lookup below could read past the end of MenuTable.
            ASSERT_LT(item, MenuItemCount);
            const MenuItemDef& d = MenuTable[item];
            SCOPED_TRACE(item);
            EXPECT_EQ(static_cast<int>(d.Menu), m);
            EXPECT_EQ(a, w->Action(d.Id));
            if (d.Caption == nullptr) {
                EXPECT_TRUE(a->isSeparator());
            } else {
                EXPECT_FALSE(a->isSeparator());
                EXPECT_EQ(a->text(), Utf8(d.Caption));
                EXPECT_EQ(a->isCheckable(), d.Checkable);
                EXPECT_EQ(a->isChecked(), d.CheckedAtStart);
                EXPECT_TRUE(a->isEnabled());
                EXPECT_TRUE(a->isVisible());
                EXPECT_EQ(a->shortcut().toString(QKeySequence::PortableText),
                          QString::fromLatin1(d.Shortcut));
            }
            ++item;
        }
    }
    // The loop alone would pass if the last table entries had no action.
    EXPECT_EQ(item, MenuItemCount);
    // The loop compares the menus with the table, so a wrong text in the table would go unnoticed
    // there. These captions are spelled out separately.
    const QString captions[] = {"Заново", "4 масти (пики, червы, трефы, бубны)", "Отменить ход",
                                "После каждого хода выделять карты, которые можно перенести"};
    EXPECT_EQ(w->Action(MenuId::mnuNew)->text(), captions[0]);
    EXPECT_EQ(w->Action(MenuId::mnuMast4)->text(), captions[1]);
    EXPECT_EQ(w->Action(MenuId::mnuBack)->text(), captions[2]);
    EXPECT_EQ(w->Action(MenuId::mnuHelpStepsAuto)->text(), captions[3]);
    EXPECT_EQ(w->windowTitle(), Utf8("Вельмора"));
}

TEST_F(MainWindowTest, ChecksFollowTheModelNotQt) {
    auto w = Open();
    QAction* one = w->Action(MenuId::mnuMast1);
    QAction* two = w->Action(MenuId::mnuMast2);
    one->trigger();  // already in force: Qt would untick it
    EXPECT_TRUE(one->isChecked());
    two->trigger();
    EXPECT_TRUE(two->isChecked());
    EXPECT_FALSE(one->isChecked());
    EXPECT_EQ(w->Game().Game.Options.SuitCount, 2);
    // Choosing the suit count already in force must keep its tick, although Qt flips a checkable
    // action when it is triggered.
    two->trigger();
    EXPECT_TRUE(two->isChecked());
    w->Action(MenuId::mnuHelpStepsAuto)->trigger();
    EXPECT_TRUE(w->Action(MenuId::mnuHelpStepsAuto)->isChecked());
    EXPECT_TRUE(w->Game().Game.Options.AutoHints);
}

TEST_F(MainWindowTest, ShortcutsFireTheirHandlers) {
    auto w = Open();
    GameWindow& g = w->Game();
    GameState& s = g.Game.State;
    QWidget* board = w->Board();
    ASSERT_EQ(QApplication::focusWidget(), board);

    // Dealing from the stock moves StockPos on by ten, from 54 to 64, and counts as a single move
    // to undo.
    g.ImgRub_Click(54);
    ASSERT_EQ(s.StockPos, 64);
    EXPECT_EQ(w->Action(MenuId::mnuBack)->text(), Utf8("Отменить ход (всего 1)"));
    QTest::keyClick(board, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(s.StockPos, 54) << "Ctrl+Z undoes";
    EXPECT_EQ(w->Action(MenuId::mnuBack)->text(), Utf8("Отменить ход"));

    // F1 marks, which drops a selection made by hand.
    const int16_t top = s.ColLen[1];
    g.Img_MouseDown(SlotIndex(1, top), MouseButton::Left);
    ASSERT_EQ(s.SelCol, 1);
    QTest::keyClick(board, Qt::Key_F1);
    EXPECT_EQ(s.SelCol, 0) << "F1 runs the marking";

    QTest::keyClick(board, Qt::Key_F2);
    EXPECT_TRUE(g.Game.Options.OneSuitHints);
    EXPECT_TRUE(w->Action(MenuId::mnuHelpOneMast)->isChecked());
    QTest::keyClick(board, Qt::Key_F3);
    EXPECT_TRUE(g.Game.Options.AutoHints);
    EXPECT_TRUE(w->Action(MenuId::mnuHelpStepsAuto)->isChecked());
    // A second F3 shows that the key toggles the option rather than just setting it.
    QTest::keyClick(board, Qt::Key_F3);
    EXPECT_FALSE(g.Game.Options.AutoHints);
    EXPECT_FALSE(w->Action(MenuId::mnuHelpStepsAuto)->isChecked());
}

TEST_F(MainWindowTest, RightAndMiddlePressesAreAlike) {
    GameState after[2];
    const Qt::MouseButton buttons[2] = {Qt::RightButton, Qt::MiddleButton};
    for (int i = 0; i < 2; ++i) {
        auto w = Open();
        // The leading d lays one face-down card, 7 high, so the 9 starts at 15 + 7 = 22 and its 28
        // high strip covers y 30. No column is empty, which leaves the 10S as the place for the
        // run.
        SetBoard(*w, {"d 9S 8S 7S", "KH 10S", "QD", "QD", "QD", "QD", "QD", "QD", "QD", "QD"});
        // The 9's strip: column 1 from x 15, row 2 from y 22.
        QTest::mousePress(w->Board(), buttons[i], {}, QPoint(20, 30));
        QTest::mouseRelease(w->Board(), buttons[i], {}, QPoint(20, 30));
        after[i] = w->Game().Game.State;
        EXPECT_EQ(ColumnText(after[i], 2), "KH 10S 9S 8S 7S") << i;
    }
    // Whole states are compared. Both windows load with the same default seconds, so what the
    // hand-made board leaves untouched matches too.
    EXPECT_TRUE(after[0] == after[1]);
}

TEST_F(MainWindowTest, DoublePressDeliversTwoPresses) {
    auto w = Open();
    SetBoard(*w, {"d 9S 8S 7S", "KH 10S", "QD", ""});
    // The first press moves the run off the 9; the second lands on the ace
    // now lying there and moves it to the first empty column. Sent as the
    // window system would, so Qt turns the second press into a double click.
    QTest::mouseDClick(w->windowHandle(), Qt::RightButton, {}, w->Board()->mapTo(w.get(), QPoint(20, 30)));
    // Once the run has gone, the ace is the top card and shows in full from y 15, so the second
    // press at y 30 hits it.
    const GameState& s = w->Game().Game.State;
    EXPECT_EQ(ColumnText(s, 2), "KH 10S 9S 8S 7S");
    EXPECT_EQ(ColumnText(s, 1), "");
    EXPECT_EQ(ColumnText(s, 4), "AS");
}

TEST_F(MainWindowTest, BackgroundActsOnAClick) {
    auto w = Open();
    SetBoard(*w, {"d 9S 8S 7S", "KH 10S", "QD"});
    GameState& s = w->Game().Game.State;
    QTest::mouseClick(w->Board(), Qt::LeftButton, {}, QPoint(20, 30));
    ASSERT_EQ(s.SelCol, 1);
    // The press alone must leave the selection standing; the release clears it, even 10 pixels
    // away from the press.
    QTest::mousePress(w->Board(), Qt::LeftButton, {}, QPoint(600, 400));
    EXPECT_EQ(s.SelCol, 1);
    QTest::mouseRelease(w->Board(), Qt::LeftButton, {}, QPoint(610, 410));
    EXPECT_EQ(s.SelCol, 0);
}

TEST_F(MainWindowTest, EscByEscAction) {
    {
        auto w = Open();
        GameState& s = w->Game().Game.State;
        w->Game().Img_MouseDown(SlotIndex(1, s.ColLen[1]), MouseButton::Left);
        ASSERT_EQ(s.SelCol, 1);
        QTest::keyClick(w->Board(), Qt::Key_Escape, Qt::ShiftModifier);
        EXPECT_EQ(s.SelCol, 0) << "Esc with no action clears the marks";
        // Keys without a task must not close the window.
        QTest::keyClick(w->Board(), Qt::Key_A);
        QTest::keyClick(w->Board(), Qt::Key_Return);
        EXPECT_TRUE(w->isVisible());
    }
    {
        auto w = Open();
        w->Action(MenuId::mnuESC1)->trigger();
        // A copy, not a reference, so that it still holds the state from before the key.
        const GameState before = w->Game().Game.State;
        QTest::keyClick(w->Board(), Qt::Key_Escape, Qt::ControlModifier);
        EXPECT_TRUE(w->isMinimized());
        EXPECT_TRUE(w->Game().Game.State == before);
        EXPECT_FALSE(w->Ended());
    }
    {
        auto w = Open();
        w->Action(MenuId::mnuESC2)->trigger();
        QTest::keyClick(w->Board(), Qt::Key_Escape, Qt::AltModifier);
        EXPECT_FALSE(w->isVisible());
        EXPECT_TRUE(w->Ended());
    }
}

TEST_F(MainWindowTest, ClosingTheWindowEndsTheProgram) {
    auto w = Open();
    w->close();
    EXPECT_TRUE(w->Ended());
}

TEST_F(MainWindowTest, ClientAreaIsTheBoard) {
    auto w = Open();
    EXPECT_EQ(w->centralWidget(), w->Board());
    EXPECT_EQ(w->Board()->size(), QSize(1025, 534));
    // QRect::bottom() is the last row inside the rectangle, hence the + 1.
    EXPECT_EQ(w->Board()->y(), w->menuBar()->geometry().bottom() + 1);
    // Never smaller than the board; larger is allowed.
    w->resize(400, 300);
    // Layout changes arrive as events, so they are processed before the sizes are read.
    QApplication::processEvents();
    EXPECT_GE(w->Board()->width(), 1025);
    EXPECT_GE(w->Board()->height(), 534);
    w->resize(1300, 800);
    QApplication::processEvents();
    EXPECT_GT(w->Board()->width(), 1025);
}

TEST_F(MainWindowTest, GrabbedRestDealShowsGreenBacksAndFaces) {
    auto w = Open();
    w->Action(MenuId::mnuRndC)->trigger();
    const QImage img = w->Board()->grab().toImage();
    // The points below are board pixels, which match image pixels only at a device pixel ratio of
    // 1; any other ratio stops the test here.
    ASSERT_EQ(img.size(), QSize(1025, 534));
    const QColor green(0, 128, 0);
    EXPECT_EQ(img.pixelColor(5, 5), green);
    EXPECT_EQ(img.pixelColor(90, 300), green) << "between columns 1 and 2";
    EXPECT_EQ(img.pixelColor(1000, 520), green);
    EXPECT_EQ(img.pixelColor(950, 50), green) << "no stock after the ordered deal";

    const GameState& s = w->Game().Game.State;
    for (int c = 1; c <= ColumnCount; ++c) {
        SCOPED_TRACE(c);
        // A card is 71 wide and the gap 15, so column 1 covers x 15 to 85 and column 2 starts at
        // 101.
        const int x = 15 + 86 * (c - 1);
        // Four or five back strips, 7 high each from y 15: blue.
        int backs = 0;
        while (s.CellFace[c][backs + 1] == FaceDown) ++backs;
        ASSERT_GE(backs, 4);
        for (int k = 0; k < backs; ++k) {
            // The middle of the strip, clear of its black frame. The margin of 40 over red rules
            // out white, black and the green ground.
            const QColor p = img.pixelColor(x + 35, 15 + 7 * k + 3);
            EXPECT_GT(p.blue(), p.red() + 40) << "back strip " << k;
            EXPECT_GT(p.blue(), p.green()) << "back strip " << k;
        }
        // The top card in full, mostly white.
        const int top = 15 + 7 * backs + 28 * (s.ColLen[c] - backs - 1);
        // A column of 11 with 5 backs would have its top card at 15 + 35 + 28 * 5 = 190.
        int white = 0, total = 0;
        for (int y = top + 2; y < top + 94; y += 3)
            for (int dx = 2; dx < 69; dx += 3) {
                const QColor p = img.pixelColor(x + dx, y);
                white += p.red() > 240 && p.green() > 240 && p.blue() > 240;
                ++total;
            }
        // The grid takes 31 rows of 23 points, 713 in all, so at least 357 must be white.
        EXPECT_GT(white * 2, total);
        EXPECT_EQ(img.pixelColor(x + 35, top + 96 + 2), green) << "nothing below the top card";
        // The face's frame: black at the left edge, half way down.
        const QColor edge = img.pixelColor(x, top + 48);
        // The limit leaves room for a frame that is not pure black, yet excludes the green ground,
        // whose parts add up to 128.
        EXPECT_LT(edge.red() + edge.green() + edge.blue(), 100);
    }
}
