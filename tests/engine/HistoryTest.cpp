/*
 * Exercises the undo store: how snapshots are pushed, what happens when the store is full, and
 * what an undo restores, clears or leaves alone. A stamp number written into the stored fields
 * identifies a board, so the tests can tell which snapshot sits in which entry and which one an
 * undo brought back. The caption and draw count of the recording view show when the undo menu text
 * changes and when the board is redrawn.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"

namespace {

// Writes i into one element of each of the nine stored fields, so that an
// entry can be told apart from its neighbours in every array.
void Stamp(GameState& s, int16_t i) {
    s.StockPos = i;
    s.DeckSuit[1] = i;
    s.DeckRank[104] = i;
    s.CellFace[10][100] = i + 10;  // clear of the face values that undo rewrites
    s.CellSuit[5][50] = i;
    s.CellRank[1][1] = i;
    s.ColLen[10] = i;
    s.DoneSuit[8] = i;
    s.DoneCount = i;
}

// Reads the stamp back from entry e, or returns -1 when the arrays disagree. That happens if one
// array was shifted or written differently from the rest.
int16_t StampOf(const History& h, int e) {
    const int16_t i = h.StockPos[e];
    const bool same = h.DeckSuit[e][1] == i && h.DeckRank[e][104] == i && h.CellFace[e][10][100] == i + 10 &&
                      h.CellSuit[e][5][50] == i && h.CellRank[e][1][1] == i && h.ColLen[e][10] == i &&
                      h.DoneSuit[e][8] == i && h.DoneCount[e] == i;
    return same ? i : -1;
}

// The same comparison for the live state, used after an undo.
bool SameStamp(const GameState& s, int16_t i) {
    return s.StockPos == i && s.DeckSuit[1] == i && s.DeckRank[104] == i && s.CellFace[10][100] == i + 10 &&
           s.CellSuit[5][50] == i && s.CellRank[1][1] == i && s.ColLen[10] == i && s.DoneSuit[8] == i &&
           s.DoneCount == i;
}

TEST(History, FullStoreDropsTheOldestAndUndoesBackToTheSecondPush) {
    TestEngine t;
    t.Game.mnuNew_Click();
    EXPECT_EQ(t.View.Caption(), "Отменить ход");
    GameState& s = t.Game.State;
    // One push more than the store holds. Push 1001 drops stamp 1 and moves the others down, so
    // entry 1 then holds stamp 2 and entry 1000 holds stamp 1001.
    for (int16_t i = 1; i <= 1001; ++i) {
        Stamp(s, i);
        t.Game.PushSnapshot();
        if (i == 1) {
            EXPECT_EQ(t.View.Caption(), "Отменить ход (всего 1)");
        } else if (i == 10) {
            EXPECT_EQ(t.View.Caption(), "Отменить ход (всего 10)");
        }
    }
    EXPECT_EQ(s.HistoryDepth, 1000);
    EXPECT_EQ(t.View.Caption(), "Отменить ход (всего 1000)");
    // Age order, oldest first, in all nine arrays: not a ring.
    for (int e = 1; e <= 1000; ++e) ASSERT_EQ(StampOf(t.Game.Hist(), e), e + 1) << "entry " << e;

    const int drawsBefore = t.View.Draws;
    for (int16_t k = 1; k <= 1000; ++k) {
        t.Game.mnuBack_Click();
        // The first undo returns stamp 1001, the last one stamp 2. Stamp 1 is gone for good.
        ASSERT_TRUE(SameStamp(s, static_cast<int16_t>(1002 - k))) << "undo " << k;
    }
    EXPECT_EQ(s.HistoryDepth, 0);
    EXPECT_EQ(t.View.Caption(), "Отменить ход");
    EXPECT_EQ(t.View.Draws, drawsBefore + 1000);

    const GameState last = s;
    const size_t captions = t.View.Captions.size();
    t.Game.mnuBack_Click();
    EXPECT_EQ(s, last);
    EXPECT_EQ(t.View.Draws, drawsBefore + 1000);
    // An undo without history returns before it touches the caption or the view.
    EXPECT_EQ(t.View.Captions.size(), captions);
}

TEST(History, UndoOnEmptyHistoryKeepsMarksAndSelectionAndDrawsNothing) {
    TestEngine t;
    t.Game.mnuNew_Click();
    GameState& s = t.Game.State;
    s.ClickCol = 1;
    s.ClickRow = 6;
    // Row 6 is the face-up top card of column 2 or any of columns 1 to 4 in a fresh deal, so the
    // selection must succeed.
    t.Game.SelectRun();
    ASSERT_EQ(s.SelCol, 1);
    const GameState before = s;
    const int draws = t.View.Draws;
    t.Game.mnuBack_Click();
    EXPECT_EQ(s, before);
    EXPECT_EQ(t.View.Draws, draws);
}

// The stored board carries the selection's marks; the undo never brings them
// back, and keeps what is not stored.
TEST(History, UndoRestoresTheStoredFieldsAndClearsTheMarks) {
    TestEngine t;
    t.Game.mnuNew_Click();
    GameState& s = t.Game.State;
    s.ClickCol = 2;
    s.ClickRow = 6;
    t.Game.SelectRun();
    // Copied before the push, while the depth is 0; push and undo together bring the depth back to
    // 0, so that field needs no patch below.
    GameState stored = s;
    t.Game.PushSnapshot();
    SetColumns(s, {"KH", "QH"});
    s.StockPos = 64;
    s.DoneCount = 1;
    s.DoneSuit[1] = Hearts;
    s.SelCol = 0;
    s.SelRow = 0;
    s.ClickCol = 7;
    s.ClickRow = 1;
    s.DrawnStockPos = 64;
    s.DrawnDoneCount = 1;
    t.Game.mnuBack_Click();

    // The selected top card is the only mark in the snapshot. The click and the drawn counters
    // keep the values they had just before the undo.
    stored.CellFace[2][6] = FaceUp;
    stored.SelCol = 0;
    stored.SelRow = 0;
    stored.ClickCol = 7;
    stored.ClickRow = 1;
    stored.DrawnStockPos = 64;
    stored.DrawnDoneCount = 1;
    EXPECT_EQ(s, stored);
    EXPECT_EQ(t.View.Caption(), "Отменить ход");
}

TEST(History, UndoWithAutoHintsMarksTheRestoredBoard) {
    TestEngine t;
    t.Game.Options.AutoHints = true;
    GameState& s = t.Game.State;
    SetColumns(s, {"9S", "10D"});
    t.Game.PushSnapshot();
    // The replaced board has an empty column 1, so marks computed before the restore would not
    // give the result expected below.
    SetColumns(s, {"", "10D 9S"});
    t.Game.mnuBack_Click();
    // Every other column is empty, so both runs are marked.
    EXPECT_EQ(ColumnText(s, 1), "9S*");
    EXPECT_EQ(ColumnText(s, 2), "10D*");
    EXPECT_EQ(s.SelCol, 0);
}

TEST(History, NewGameEmptiesAFullStore) {
    TestEngine t;
    t.Game.mnuNew_Click();
    for (int i = 0; i < 1000; ++i) t.Game.PushSnapshot();
    t.Game.mnuNew_Click();
    EXPECT_EQ(t.Game.State.HistoryDepth, 0);
    EXPECT_EQ(t.View.Caption(), "Отменить ход");
    const GameState fresh = t.Game.State;
    t.Game.mnuBack_Click();
    // A snapshot left over from the previous game would replace the fresh deal here.
    EXPECT_EQ(t.Game.State, fresh);
}

}  // namespace
