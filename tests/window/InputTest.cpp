#include <gtest/gtest.h>

#include <array>

#include "RecordingHost.h"
#include "TestSupport.h"

namespace {

using Columns = std::array<const char*, 10>;

struct PressCase {
    const char* Name;
    Columns Before;
    int16_t SelCol, SelRow;  // the selection in place before the press
    bool RightClickMove, AutoHints;
    int16_t Col, Row;
    MouseButton Button;
    Columns After;
    int16_t SelColAfter, SelRowAfter;
    int16_t ClickColAfter, ClickRowAfter;
    int Draws;
    int16_t DoneAfter;
    int16_t DepthAfter;
};

constexpr MouseButton L = MouseButton::Left;
constexpr MouseButton O = MouseButton::Other;

// Each case: the board and selection before, the options, the press, then
// the board after, the selection, the last click, draws, runs done, undo depth.
// Filler queens keep every column occupied, so that no empty column becomes
// a target unless a case makes one.
// clang-format off
const PressCase Cases[] = {
    {"face down, left: nothing, selection stays",
     {"d 9S* 8S* 7S*", "KH 10S", "d 6H", "QD", "QD", "QD", "QD", "QD", "QD", "QD"}, 1, 2,
     true, false, 1, 1, L,
     {"d:AS 9S* 8S* 7S*", "KH 10S", "d:AS 6H", "QD", "QD", "QD", "QD", "QD", "QD", "QD"}, 1, 2,
     1, 1, 0, 0, 0},
    {"face down, other: nothing, marks stay",
     {"d 9S 8S 7S", "KH 10S", "d 6H*", "QD", "QD", "QD", "QD", "QD", "QD", "QD"}, 0, 0,
     true, true, 3, 1, O,
     {"d:AS 9S 8S 7S", "KH 10S", "d:AS 6H*", "QD", "QD", "QD", "QD", "QD", "QD", "QD"}, 0, 0,
     3, 1, 0, 0, 0},
    {"left, nothing selected: earlier marks go, the run is selected",
     {"d 9S 8S 7S", "KH 10S", "d 6H*", "QD", "QD", "QD", "QD", "QD", "QD", "QD"}, 0, 0,
     true, false, 1, 2, L,
     {"d:AS 9S* 8S* 7S*", "KH 10S", "d:AS 6H", "QD", "QD", "QD", "QD", "QD", "QD", "QD"}, 1, 2,
     0, 0, 1, 0, 0},
    {"left, nothing selected, no run from the card: marks go, nothing selected",
     {"d 9S 8S 7S", "KH 10S", "d 6H*", "QD", "QD", "QD", "QD", "QD", "QD", "QD"}, 0, 0,
     true, false, 2, 1, L,
     {"d:AS 9S 8S 7S", "KH 10S", "d:AS 6H", "QD", "QD", "QD", "QD", "QD", "QD", "QD"}, 0, 0,
     0, 0, 1, 0, 0},
    {"left, selected: the run moves and is re-selected",
     {"d 9S* 8S* 7S*", "KH 10S", "d 6H", "QD", "QD", "QD", "QD", "QD", "QD", "QD"}, 1, 2,
     true, false, 2, 2, L,
     {"AS", "KH 10S* 9S* 8S* 7S*", "d:AS 6H", "QD", "QD", "QD", "QD", "QD", "QD", "QD"}, 2, 2,
     0, 0, 1, 0, 1},
    {"left, selected, auto marking: the move marks and draws, then the press draws",
     {"d 9S* 8S* 7S*", "KH 10S", "d 6H", "QD", "QD", "QD", "QD", "QD", "QD", "QD"}, 1, 2,
     true, true, 2, 2, L,
     {"AS", "KH 10S 9S 8S 7S", "d:AS 6H*", "QD", "QD", "QD", "QD", "QD", "QD", "QD"}, 0, 0,
     0, 0, 2, 0, 1},
    {"left, selected, refused: a new selection from the pressed card",
     {"d 9S* 8S* 7S*", "KH 10S", "d 6H", "QD", "QD", "QD", "QD", "QD", "QD", "QD"}, 1, 2,
     true, true, 3, 2, L,
     {"d:AS 9S 8S 7S", "KH 10S", "d:AS 6H*", "QD", "QD", "QD", "QD", "QD", "QD", "QD"}, 3, 2,
     0, 0, 1, 0, 0},
    {"left move that completes a run removes it in the same press",
     {"AS", "KH 10S", "d 6H", "d:QD KS QS JS 10S 9S 8S 7S 6S 5S 4S 3S 2S", "AS*", "QD", "QD", "QD", "QD", "QD"}, 5, 1,
     true, false, 4, 13, L,
     {"AS", "KH 10S", "d:AS 6H", "QD", "", "QD", "QD", "QD", "QD", "QD"}, 0, 0,
     0, 0, 1, 1, 1},
    {"other, right-click moves off: nothing moves, selection stays",
     {"d 9S* 8S* 7S*", "KH 10S", "d 6H", "QD", "QD", "QD", "QD", "QD", "QD", "QD"}, 1, 2,
     false, true, 1, 2, O,
     {"d:AS 9S* 8S* 7S*", "KH 10S", "d:AS 6H", "QD", "QD", "QD", "QD", "QD", "QD", "QD"}, 1, 2,
     1, 2, 1, 0, 0},
    {"other, right-click moves off: a completed run at a top is removed all the same",
     {"d 9S 8S 7S", "KH 10S", "d 6H", "d:QD KS QS JS 10S 9S 8S 7S 6S 5S 4S 3S 2S AS", "QD", "QD", "QD", "QD", "QD", "QD"}, 0, 0,
     false, false, 2, 2, O,
     {"d:AS 9S 8S 7S", "KH 10S", "d:AS 6H", "QD", "QD", "QD", "QD", "QD", "QD", "QD"}, 0, 0,
     2, 2, 1, 1, 0},
    {"other, moves on: the run goes onto its suit one higher",
     {"d 9S 8S 7S", "KH 10S", "d 6H", "QD", "QD", "QD", "QD", "QD", "QD", "QD"}, 0, 0,
     true, false, 1, 2, O,
     {"AS", "KH 10S 9S 8S 7S", "d:AS 6H", "QD", "QD", "QD", "QD", "QD", "QD", "QD"}, 0, 0,
     1, 2, 1, 0, 1},
    {"other, moves on, nothing to move: marks and selection go",
     {"d 9S* 8S* 7S*", "KH 10S", "d 6H", "QD", "QD", "QD", "QD", "QD", "QD", "QD"}, 1, 2,
     true, false, 2, 1, O,
     {"d:AS 9S 8S 7S", "KH 10S", "d:AS 6H", "QD", "QD", "QD", "QD", "QD", "QD", "QD"}, 0, 0,
     2, 1, 1, 0, 0},
    {"other, moves and marking on, nothing to move: the marking draws",
     {"d 9S 8S 7S", "KH 10S", "d 6H", "QD", "QD", "QD", "QD", "QD", "QD", "QD"}, 0, 0,
     true, true, 2, 1, O,
     {"d:AS 9S* 8S* 7S*", "KH 10S", "d:AS 6H*", "QD", "QD", "QD", "QD", "QD", "QD", "QD"}, 0, 0,
     0, 0, 1, 0, 0},
    {"other, moves and marking on: move, then the marking",
     {"d 9S 8S 7S", "KH 10S", "d 6H", "QD", "QD", "QD", "QD", "QD", "QD", "QD"}, 0, 0,
     true, true, 1, 2, O,
     {"AS", "KH 10S 9S 8S 7S", "d:AS 6H*", "QD", "QD", "QD", "QD", "QD", "QD", "QD"}, 0, 0,
     0, 0, 1, 0, 1},
};
// clang-format on

void SetBoard(GameState& s, const Columns& columns) {
    for (int c = 1; c <= ColumnCount; ++c) SetColumn(s, c, columns[c - 1]);
}

}  // namespace

TEST(Input, PressPaths) {
    for (const PressCase& k : Cases) {
        SCOPED_TRACE(k.Name);
        HeadlessWindow w;
        w.Window.SetBoardCheck(false);  // hand-made boards hold fewer cards
        GameState& s = w.Window.Game.State;
        GameOptions& o = w.Window.Game.Options;
        SetBoard(s, k.Before);
        s.SelCol = k.SelCol;
        s.SelRow = k.SelRow;
        o.RightClickMove = k.RightClickMove;
        o.AutoHints = k.AutoHints;
        const int draws = w.Window.DrawCount();

        w.Window.Img_MouseDown(SlotIndex(k.Col, k.Row), k.Button);

        for (int c = 1; c <= ColumnCount; ++c) EXPECT_EQ(ColumnText(s, c), k.After[c - 1]) << "column " << c;
        EXPECT_EQ(s.SelCol, k.SelColAfter);
        EXPECT_EQ(s.SelRow, k.SelRowAfter);
        EXPECT_EQ(s.ClickCol, k.ClickColAfter);
        EXPECT_EQ(s.ClickRow, k.ClickRowAfter);
        EXPECT_EQ(w.Window.DrawCount() - draws, k.Draws);
        EXPECT_EQ(s.DoneCount, k.DoneAfter);
        EXPECT_EQ(s.HistoryDepth, k.DepthAfter);
    }
}

// Middle and right are one button to the game; only the toolkit tells them
// apart, so the headless check is that Other follows the same paths as
// above, and the Qt test checks that both buttons arrive as Other.

TEST(Input, LeftMoveThatCompletesARunIsUndoneWhole) {
    HeadlessWindow w;
    w.Window.SetBoardCheck(false);
    GameState& s = w.Window.Game.State;
    SetBoard(s, {"AS", "KH 10S", "d 6H", "d:QD KS QS JS 10S 9S 8S 7S 6S 5S 4S 3S 2S", "AS", "QD", "QD", "QD",
                 "QD", "QD"});
    w.Window.Img_MouseDown(SlotIndex(5, 1), MouseButton::Left);
    w.Window.Img_MouseDown(SlotIndex(4, 13), MouseButton::Left);
    ASSERT_EQ(s.DoneCount, 1);
    w.Window.MenuClick(MenuId::mnuBack);
    EXPECT_EQ(s.DoneCount, 0);
    EXPECT_EQ(ColumnText(s, 4), "d:QD KS QS JS 10S 9S 8S 7S 6S 5S 4S 3S 2S");
    EXPECT_EQ(ColumnText(s, 5), "AS");
}

TEST(Input, BackgroundClickClearsMarksAndDraws) {
    HeadlessWindow w;
    w.Window.SetBoardCheck(false);
    GameState& s = w.Window.Game.State;
    SetBoard(s, {"d 9S* 8S* 7S*", "KH 10S", "d 6H*", "QD", "QD", "QD", "QD", "QD", "QD", "QD"});
    s.SelCol = 1;
    s.SelRow = 2;
    const int draws = w.Window.DrawCount();
    w.Window.frmMain_Click();
    EXPECT_EQ(ColumnText(s, 1), "d:AS 9S 8S 7S");
    EXPECT_EQ(ColumnText(s, 3), "d:AS 6H");
    EXPECT_EQ(s.SelCol, 0);
    EXPECT_EQ(w.Window.DrawCount() - draws, 1);
}

TEST(Input, EscByEscAction) {
    for (int16_t action = 0; action <= 2; ++action) {
        SCOPED_TRACE(action);
        HeadlessWindow w;
        w.Window.SetBoardCheck(false);
        GameState& s = w.Window.Game.State;
        SetBoard(s, {"d 9S* 8S* 7S*", "KH 10S", "d 6H", "QD", "QD", "QD", "QD", "QD", "QD", "QD"});
        s.SelCol = 1;
        s.SelRow = 2;
        w.Window.MenuClick(action == 0 ? MenuId::mnuESC0 : action == 1 ? MenuId::mnuESC1 : MenuId::mnuESC2);
        ASSERT_EQ(w.Window.Game.Options.EscAction, action);
        // A window that refuses to minimise changes nothing either.
        w.Host.MinimizeSucceeds = false;
        const GameState before = s;
        const int draws = w.Window.DrawCount();

        w.Window.frmMain_KeyDown(27);

        EXPECT_EQ(w.Host.Minimizes, action == 1 ? 1 : 0);
        EXPECT_EQ(w.Host.Closes, action == 2 ? 1 : 0);
        EXPECT_EQ(w.Host.Ends, action == 2 ? 1 : 0);
        if (action == 0) {
            EXPECT_EQ(ColumnText(s, 1), "d:AS 9S 8S 7S");
            EXPECT_EQ(s.SelCol, 0);
            EXPECT_EQ(w.Window.DrawCount() - draws, 1);
        } else {
            EXPECT_TRUE(s == before);
            EXPECT_EQ(w.Window.DrawCount() - draws, 0);
        }
    }
}

TEST(Input, KeysOtherThanEscDoNothing) {
    HeadlessWindow w;
    w.Window.SetBoardCheck(false);
    GameState& s = w.Window.Game.State;
    SetBoard(s, {"d 9S* 8S* 7S*", "KH 10S", "d 6H", "QD", "QD", "QD", "QD", "QD", "QD", "QD"});
    s.SelCol = 1;
    s.SelRow = 2;
    for (int16_t action : {0, 1, 2}) {
        w.Window.Game.Options.EscAction = action;
        const GameState before = s;
        const int draws = w.Window.DrawCount();
        // Return, space, the F keys' codes, letters, and codes near 27.
        for (int16_t key : {13, 32, 112, 113, 114, 65, 90, 26, 28, 0, 255, -1, 27 + 256})
            w.Window.frmMain_KeyDown(key);
        EXPECT_TRUE(s == before);
        EXPECT_EQ(w.Window.DrawCount(), draws);
    }
    EXPECT_EQ(w.Host.Minimizes + w.Host.Closes + w.Host.Ends, 0);
}

TEST(Input, StockAndColumnBaseForwardToTheEngine) {
    HeadlessWindow w;
    GameState& s = w.Window.Game.State;
    ASSERT_EQ(s.StockPos, 54);
    const int draws = w.Window.DrawCount();
    w.Window.ImgRub_Click(54);
    EXPECT_EQ(s.StockPos, 64);
    EXPECT_EQ(w.Window.DrawCount() - draws, 1);
    EXPECT_TRUE(w.Window.Elements.ImgRub(64).Visible());
    EXPECT_FALSE(w.Window.Elements.ImgRub(54).Visible());

    // A base click with nothing selected changes nothing and draws nothing.
    w.Window.lblZ_Click(3);
    EXPECT_EQ(w.Window.DrawCount() - draws, 1);
}

TEST(Input, ColumnBaseClickMovesTheSelection) {
    HeadlessWindow w;
    w.Window.SetBoardCheck(false);
    GameState& s = w.Window.Game.State;
    SetBoard(s, {"d 9S* 8S* 7S*", "KH 10S", "", "QD", "QD", "QD", "QD", "QD", "QD", "QD"});
    s.SelCol = 1;
    s.SelRow = 2;
    const int draws = w.Window.DrawCount();
    w.Window.lblZ_Click(3);
    EXPECT_EQ(ColumnText(s, 3), "9S 8S 7S");
    EXPECT_EQ(ColumnText(s, 1), "AS");
    EXPECT_EQ(w.Window.DrawCount() - draws, 1);
}

// Routing by hit test, as the board widget does it.
TEST(Input, CardsActOnThePressOthersOnAClick) {
    HeadlessWindow w;
    w.Window.SetBoardCheck(false);
    GameState& s = w.Window.Game.State;
    SetBoard(s, {"d 9S 8S 7S", "KH 10S", "", "QD", "QD", "QD", "QD", "QD", "QD", "QD"});
    w.Window.DrawBoard();

    // The 9 of spades: column 1, row 2, a 28-pixel strip from y 22.
    const Element& nine = w.Window.Elements.Img[SlotIndex(1, 2)];
    ASSERT_TRUE(nine.Visible());
    const int nineX = nine.Left() + 5, nineY = nine.Top() + 5;
    w.Window.MousePress(nineX, nineY, MouseButton::Left);
    EXPECT_EQ(s.SelCol, 1) << "a card acts on the press";
    w.Window.MouseRelease(nineX, nineY, MouseButton::Left);
    EXPECT_EQ(s.SelCol, 1) << "the release after a card press does nothing";

    // Column 3's base: press and release on it moves the selection there.
    const Element& base = w.Window.Elements.lblZ[3];
    w.Window.MousePress(base.Left() + 10, base.Top() + 10, MouseButton::Left);
    EXPECT_EQ(ColumnText(s, 3), "") << "a base waits for the release";
    w.Window.MouseRelease(base.Left() + 60, base.Top() + 80, MouseButton::Left);
    EXPECT_EQ(ColumnText(s, 3), "9S 8S 7S");

    // The background: press there, release elsewhere: no click.
    w.Window.Img_MouseDown(SlotIndex(3, 1), MouseButton::Left);  // select the 9 again
    ASSERT_EQ(s.SelCol, 3);
    w.Window.MousePress(1010, 520, MouseButton::Left);
    w.Window.MouseRelease(nineX, nineY, MouseButton::Left);  // on the ace now in column 1
    EXPECT_EQ(s.SelCol, 3);
    // A right click on the background is no click.
    w.Window.MousePress(1010, 520, MouseButton::Other);
    w.Window.MouseRelease(1010, 520, MouseButton::Other);
    EXPECT_EQ(s.SelCol, 3);
    w.Window.MousePress(1010, 520, MouseButton::Left);
    w.Window.MouseRelease(1000, 500, MouseButton::Left);
    EXPECT_EQ(s.SelCol, 0) << "a left click on the background clears the marks";
    EXPECT_EQ(ColumnText(s, 3), "9S 8S 7S");
}

TEST(Input, StockClickByHitTestAndPileIsBackground) {
    HeadlessWindow w;
    GameState& s = w.Window.Game.State;
    const Element& stock = w.Window.Elements.ImgRub(54);
    ASSERT_TRUE(stock.Visible());
    w.Window.MousePress(stock.Left() + 3, stock.Top() + 3, MouseButton::Left);
    w.Window.MouseRelease(stock.Left() + 3, stock.Top() + 3, MouseButton::Left);
    EXPECT_EQ(s.StockPos, 64);
    // Press on the stock, release beside it on the background: no deal.
    const Element& next = w.Window.Elements.ImgRub(64);
    w.Window.MousePress(next.Left() + 3, next.Top() + 3, MouseButton::Left);
    w.Window.MouseRelease(next.Left() + 3, 300, MouseButton::Left);
    EXPECT_EQ(s.StockPos, 64);
}
