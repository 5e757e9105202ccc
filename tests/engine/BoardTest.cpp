/*
 * Checks how the engine empties the board, deals a new one and wipes marks. The tests put an
 * engine into a chosen state by hand, call one operation and compare what is left with what should
 * be there. The recording view counts draws, which shows that resetting and clearing marks leave
 * the drawing to the caller.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"

namespace {

TEST(ResetGame, LeavesTheOpeningLayoutAndKeepsOptionsAndCaches) {
    TestEngine t;
    Engine& g = t.Game;
    g.Options = GameOptions{4, Easy, 2, true, true, false, false, true};
    g.State.DrawnStockPos = 74;
    g.State.DrawnDoneCount = 3;
    g.State.HistoryDepth = 1000;
    g.State.SelCol = 3;
    g.State.SelRow = 2;
    g.State.ClickCol = 4;
    g.State.ClickRow = 9;
    g.State.DoneCount = 2;
    g.State.DoneSuit[2] = Clubs;
    // Entry 1000 and cell 10,100 lie at the far corner of the history arrays, so a reset that
    // stops short of the last entry or cell is caught.
    g.Hist().CellRank[1000][10][100] = 7;
    g.Hist().StockPos[1] = 54;
    SetColumns(g.State, {"9S 8S* 7S*", "KH"});

    g.ResetGame();

    const GameState& s = g.State;
    EXPECT_EQ(s.SelCol, 0);
    EXPECT_EQ(s.SelRow, 0);
    EXPECT_EQ(s.ClickCol, 0);
    EXPECT_EQ(s.ClickRow, 0);
    EXPECT_EQ(s.HistoryDepth, 0);
    EXPECT_EQ(s.StockPos, 0);
    EXPECT_EQ(s.DoneCount, 0);
    EXPECT_EQ(s.DoneSuit, (OneBased<int16_t, 8>{}));
    EXPECT_EQ(g.Hist().CellRank[1000][10][100], 0);
    EXPECT_EQ(g.Hist().StockPos[1], 0);
    EXPECT_EQ(t.View.Caption(), "Отменить ход");
    EXPECT_EQ(t.View.Draws, 0);
    for (int c = 1; c <= 10; ++c) {
        // The 54 cards of the opening make 4 * 6 + 6 * 5, so columns 1 to 4 are one card longer.
        EXPECT_EQ(s.ColLen[c], c <= 4 ? 6 : 5);
        for (int r = 1; r <= 100; ++r) {
            // Faces are set before there are cards: in column 5 row 5 alone is face up, and the
            // rows above the length are face down as well.
            EXPECT_EQ(s.CellFace[c][r], r == s.ColLen[c] ? FaceUp : FaceDown) << c << "," << r;
            EXPECT_EQ(s.CellSuit[c][r], 0);
            EXPECT_EQ(s.CellRank[c][r], 0);
        }
    }
    EXPECT_EQ(s.DrawnStockPos, 74);
    EXPECT_EQ(s.DrawnDoneCount, 3);
    EXPECT_EQ(g.Options.SuitCount, 4);
    EXPECT_EQ(g.Options.DealMode, Easy);
    EXPECT_EQ(g.Options.EscAction, 2);
    EXPECT_TRUE(g.Options.OneSuitHints);
    EXPECT_TRUE(g.Options.AutoHints);
    EXPECT_FALSE(g.Options.SelectAfterMove);
    EXPECT_FALSE(g.Options.RightClickMove);
    EXPECT_TRUE(g.Options.DealNeedsFullColumns);
}

TEST(NewGame, FreshShuffledDealHasTheOpeningShape) {
    TestEngine t;
    t.Game.State.SelCol = 2;
    t.Game.mnuNew_Click();
    const GameState& s = t.Game.State;
    EXPECT_EQ(s.StockPos, 54);
    EXPECT_EQ(s.SelCol, 0);
    EXPECT_EQ(s.HistoryDepth, 0);
    int faceUp = 0;
    for (int c = 1; c <= 10; ++c)
        for (int r = 1; r <= s.ColLen[c]; ++r) faceUp += s.CellFace[c][r] != FaceDown;
    EXPECT_EQ(faceUp, 10);
}

TEST(ClearMarks, TurnsMarksFaceUpEverywhereAndTouchesNothingElse) {
    TestEngine t;
    GameState& s = t.Game.State;
    SetColumns(s, {"d d 9S 8S* 7S*", "", "QH* JH*"});
    s.CellFace[2][50] = FaceMarked;  // a stale mark above the column's length
    s.SelCol = 1;
    s.SelRow = 4;
    s.ClickCol = 3;
    s.ClickRow = 2;
    GameState before = s;

    t.Game.ClearMarks();

    EXPECT_EQ(s.SelCol, 0);
    EXPECT_EQ(s.SelRow, 0);
    EXPECT_EQ(ColumnText(s, 1), "d:AS d:AS 9S 8S 7S");
    EXPECT_EQ(ColumnText(s, 3), "QH JH");
    EXPECT_EQ(s.CellFace[2][50], FaceUp);
    // Patching the permitted changes into the old copy lets one whole-state comparison catch a
    // change anywhere else.
    before.SelCol = before.SelRow = 0;
    before.CellFace = s.CellFace;
    EXPECT_EQ(s, before);
    EXPECT_EQ(t.View.Draws, 0);

    // On a board without marks only the selection goes.
    s.SelCol = 1;
    const Grid faces = s.CellFace;
    t.Game.ClearMarks();
    EXPECT_EQ(s.CellFace, faces);
    EXPECT_EQ(s.SelCol, 0);
}

}  // namespace
