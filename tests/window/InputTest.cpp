/*
 * Drives the window with presses, clicks and keys and compares the outcome: columns as text,
 * selection, last click, draws, finished runs and undo depth. The first tests call the handlers
 * directly with a slot, base or stock index; the later ones go through screen points, MousePress
 * and MouseRelease, so that hit testing takes part too. Boards written by hand need the board
 * check switched off before the window draws them. Draws are counted as differences, because
 * loading the window has already drawn the first deal.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <tuple>
#include <utility>

#include "RecordingHost.h"
#include "TestSupport.h"

namespace {

using Columns = std::array<const char*, 10>;

// One row of the table below, filled by position, so the order of the fields is the order of the
// values. In column text a star is a mark and a leading d is a face-down card. A bare d reads back
// as d:AS, which is why Before and After spell the same card differently.
struct PressCase {
    const char* Name;
    Columns Before;
    // 0, 0 stands for no selection.
    int16_t SelCol, SelRow;  // the selection in place before the press
    bool RightClickMove, AutoHints;
    // Both count from 1, so column 1, row 2 is the 9S on most of these boards, just below the
    // face-down card.
    int16_t Col, Row;
    MouseButton Button;
    Columns After;
    int16_t SelColAfter, SelRowAfter;
    // The pressed cell is kept when the card is face down, and when the other button is used
    // without the marking being run. A left press on a face-up card ends with 0, 0, and so does an
    // other-button press that runs the marking.
    int16_t ClickColAfter, ClickRowAfter;
    // 0 for a face-down card and 1 for an ordinary press. It is 2 when a left press moves cards
    // with AutoHints on, since the marking and the press then draw once each.
    int Draws;
    int16_t DoneAfter;
    // A move is one step even when it also completes a run. A run taken off without a move adds no
    // step, so that case ends with one run done and depth 0.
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
    // The array counts from 0 and the board from 1, so columns[0] becomes column 1. The stock, the
    // selection and the undo history are left as they were.
    for (int c = 1; c <= ColumnCount; ++c) SetColumn(s, c, columns[c - 1]);
}

}  // namespace

// Each case gets a window of its own, so no selection, mark or undo step carries over to the next
// one.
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
        // The options are written directly instead of through the menu, because switching
        // AutoHints on there marks the board and draws at once, which would spoil the position
        // under test.
        o.RightClickMove = k.RightClickMove;
        o.AutoHints = k.AutoHints;
        const int draws = w.Window.DrawCount();

        // The handler takes a slot index and not a point, so the hand-made board need not be drawn
        // before the press.
        w.Window.Img_MouseDown(SlotIndex(k.Col, k.Row), k.Button);

        // The text holds rank, suit, face and marks, so one comparison also catches a card that
        // should have been turned up or a mark left behind.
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
    // The move and the removal of the finished run must form one undo step; otherwise a single
    // undo would leave the ace on column 4 or the run missing.
    HeadlessWindow w;
    w.Window.SetBoardCheck(false);
    GameState& s = w.Window.Game.State;
    SetBoard(s, {"AS", "KH 10S", "d 6H", "d:QD KS QS JS 10S 9S 8S 7S 6S 5S 4S 3S 2S", "AS", "QD", "QD", "QD",
                 "QD", "QD"});
    // The first press selects the ace, the second sends it onto the 2S. Column 4 holds the
    // face-down queen in row 1 and king to two in rows 2 to 13, so the ace completes the run.
    w.Window.Img_MouseDown(SlotIndex(5, 1), MouseButton::Left);
    w.Window.Img_MouseDown(SlotIndex(4, 13), MouseButton::Left);
    ASSERT_EQ(s.DoneCount, 1);
    w.Window.MenuClick(MenuId::mnuBack);
    EXPECT_EQ(s.DoneCount, 0);
    // The queen, turned up when the run left, has to be face down again.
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
    // The 6H was marked but not selected, so clearing must reach marks outside the selected column
    // as well.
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
        // The choice is made through the menu, so the link from item to option is tested as well.
        // For action 0 the item is already in force and the click changes nothing.
        w.Window.MenuClick(action == 0 ? MenuId::mnuESC0 : action == 1 ? MenuId::mnuESC1 : MenuId::mnuESC2);
        ASSERT_EQ(w.Window.Game.Options.EscAction, action);
        // A window that refuses to minimise changes nothing either.
        w.Host.MinimizeSucceeds = false;
        // Copied after the menu click and just before the key, so that a difference can come from
        // Esc alone.
        const GameState before = s;
        const int draws = w.Window.DrawCount();

        w.Window.frmMain_KeyDown(27);

        // The host counts the request even though it refuses it.
        EXPECT_EQ(w.Host.Minimizes, action == 1 ? 1 : 0);
        EXPECT_EQ(w.Host.Closes, action == 2 ? 1 : 0);
        // Closing goes on to end the program, so for action 2 both counters reach 1.
        EXPECT_EQ(w.Host.Ends, action == 2 ? 1 : 0);
        // With no action assigned, Esc works like a click on the background: marks and selection
        // go, with one draw. The other two actions must leave the marked board exactly as it was.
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
    // The keys are tried under each Esc action, since a wrong match shows differently in each:
    // cleared marks, a minimise or a close. 27 + 256 = 283 has 27 as its low byte, so it would
    // pass for Esc if the code were cut to eight bits.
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
    // The sum is 0 only if none of the three counters moved, as they just count upwards.
    EXPECT_EQ(w.Host.Minimizes + w.Host.Closes + w.Host.Ends, 0);
}

TEST(Input, StockAndColumnBaseForwardToTheEngine) {
    HeadlessWindow w;
    GameState& s = w.Window.Game.State;
    ASSERT_EQ(s.StockPos, 54);
    const int draws = w.Window.DrawCount();
    w.Window.ImgRub_Click(54);
    // A deal gives one card to each of the ten columns, so the position goes from 54 to 64 and the
    // picture for 64 replaces the one for 54.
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
    // The empty column takes the run whatever its top rank. Unlike a move by a press on a card,
    // this one leaves the cards unmarked, although SelectAfterMove starts on.
    EXPECT_EQ(ColumnText(s, 3), "9S 8S 7S");
    // The card under the run is turned up by the move.
    EXPECT_EQ(ColumnText(s, 1), "AS");
    EXPECT_EQ(w.Window.DrawCount() - draws, 1);
}

// Routing by hit test, as the board widget does it. The board has a
// selection, a mark beside it, two empty columns and its stock, so every
// element's action leaves a trace.
namespace {

// A place on the board that can be pressed, with what HitTest must report there. Acted holds a
// plain function pointer, so the lambdas in the table cannot capture anything and judge by the
// state alone.
struct Spot {
    const char* Name;
    Hit::Kind Kind;
    int16_t Index;
    bool (*Acted)(const GameState&);  // the trace of its action
};

// clang-format off
const Spot Spots[] = {
    {"the background", Hit::Background, 0,
     [](const GameState& s) { return s.SelCol == 0 && ColumnText(s, 5) == "QD 6H"; }},
    {"column base 3", Hit::ColumnBase, 3,
     [](const GameState& s) { return ColumnText(s, 3) == "9S 8S 7S"; }},
    {"column base 4", Hit::ColumnBase, 4,
     [](const GameState& s) { return ColumnText(s, 4) == "9S 8S 7S"; }},
    {"the stock", Hit::StockPicture, 54,
     [](const GameState& s) { return s.StockPos == 64; }},
    {"the ten of spades", Hit::CardSlot, SlotIndex(2, 2),
     [](const GameState& s) { return s.ColLen[2] == 5; }},
};
// clang-format on

void SetClickBoard(HeadlessWindow& w) {
    // Must come before DrawBoard, as this board does not hold the full set of cards.
    w.Window.SetBoardCheck(false);
    GameState& s = w.Window.Game.State;
    // Columns 3 and 4 are empty so that their bases lie uncovered and can take the run. The marked
    // 6H lets a background click be told from other ways of losing the selection.
    SetBoard(s, {"d 9S* 8S* 7S*", "KH 10S", "", "", "QD 6H*", "QD", "QD", "QD", "QD", "QD"});
    s.SelCol = 1;
    s.SelRow = 2;
    // Hit testing works on the picture elements, not on the state, so they have to be brought in
    // line with the new board first.
    w.Window.DrawBoard();
}

// Near one corner of the element for the press, near the other for the
// release: a click need not keep still.
std::pair<int, int> PointOn(const BoardElements& e, const Spot& spot, bool release) {
    // The background has no element to measure, so two fixed points stand for it; the caller
    // checks with HitTest that they hit nothing else.
    if (spot.Kind == Hit::Background) return release ? std::pair{1000, 500} : std::pair{1010, 520};
    const Element& el = spot.Kind == Hit::ColumnBase     ? e.lblZ[spot.Index]
                        : spot.Kind == Hit::StockPicture ? e.ImgRub(spot.Index)
                                                         : e.Img[spot.Index];
    // Five units inside opposite corners. The ten is the last card of its column, so no later card
    // covers its lower right corner.
    return release ? std::pair{el.Left() + el.Width() - 5, el.Top() + el.Height() - 5}
                   : std::pair{el.Left() + 5, el.Top() + 5};
}

// Describes the state for failure messages. Five columns are enough to follow the moves on the
// click board; a deal shows in the stock position.
std::string Shown(const GameState& s) {
    std::string text = "selection " + std::to_string(s.SelCol) + "/" + std::to_string(s.SelRow) + ", stock " +
                       std::to_string(s.StockPos);
    for (int c = 1; c <= 5; ++c) text += ", [" + ColumnText(s, c) + "]";
    return text;
}

}  // namespace

// Tries the 25 pairs of press and release. Five press the card and act at once, four press and
// release on the same other spot and act on the release, and the remaining 16 must do nothing.
TEST(Input, CardsActOnThePressOthersOnAClickOfOneElement) {
    for (const Spot& press : Spots)
        for (const Spot& release : Spots) {
            const std::string pair = std::string("press on ") + press.Name + ", release on " + release.Name;
            HeadlessWindow w;
            SetClickBoard(w);
            const GameState& s = w.Window.Game.State;
            // Both points are worked out before the press, because a card that moves on the press
            // changes the layout the release point is measured from.
            const auto [px, py] = PointOn(w.Window.Elements, press, false);
            const auto [rx, ry] = PointOn(w.Window.Elements, release, true);
            for (const auto& [spot, x, y] : {std::tuple{press, px, py}, std::tuple{release, rx, ry}}) {
                const Hit hit = w.Window.Elements.HitTest(x, y);
                // Stops here if the layout has shifted, since a miss would make the later checks
                // pass or fail for the wrong reason.
                ASSERT_TRUE(hit.What == spot.Kind && hit.Index == spot.Index)
                    << spot.Name << " is not at " << x << ", " << y;
            }
            const GameState before = s;
            const int draws = w.Window.DrawCount();

            w.Window.MousePress(px, py, MouseButton::Left);
            if (press.Kind == Hit::CardSlot) {
                EXPECT_TRUE(press.Acted(s)) << pair << ": the card did not act on the press: " << Shown(s);
            } else {
                EXPECT_TRUE(s == before && w.Window.DrawCount() == draws)
                    << pair << ": acted before the release: " << Shown(s);
            }
            // A second snapshot, so that what the press did to a card is not blamed on the
            // release.
            const GameState pressed = s;
            const int pressedDraws = w.Window.DrawCount();

            w.Window.MouseRelease(rx, ry, MouseButton::Left);
            // Both loops walk the same array by reference, so equal addresses mean the same spot.
            // Kind alone would not do: bases 3 and 4 share one, and a press on one with a release
            // on the other is no click.
            if (&press == &release && press.Kind != Hit::CardSlot) {
                EXPECT_TRUE(press.Acted(s)) << pair << ": the click did nothing: " << Shown(s);
            } else {
                EXPECT_TRUE(s == pressed)
                    << pair << ": the release acted: " << Shown(pressed) << " became " << Shown(s);
                EXPECT_EQ(w.Window.DrawCount(), pressedDraws) << pair << ": the release drew";
            }
        }
}

TEST(Input, AClickWithTheOtherButtonDoesNothing) {
    for (const Spot& spot : Spots) {
        if (spot.Kind == Hit::CardSlot) continue;  // a card takes the press, as PressPaths checks
        HeadlessWindow w;
        SetClickBoard(w);
        const GameState before = w.Window.Game.State;
        const int draws = w.Window.DrawCount();
        const auto [px, py] = PointOn(w.Window.Elements, spot, false);
        const auto [rx, ry] = PointOn(w.Window.Elements, spot, true);
        // Press and release hit the same spot, so the button is the one thing that keeps this from
        // being a click that acts.
        w.Window.MousePress(px, py, MouseButton::Other);
        w.Window.MouseRelease(rx, ry, MouseButton::Other);
        EXPECT_TRUE(w.Window.Game.State == before)
            << spot.Name << ": a click with the other button acted: " << Shown(w.Window.Game.State);
        EXPECT_EQ(w.Window.DrawCount(), draws) << spot.Name << ": a click with the other button drew";
    }
}
