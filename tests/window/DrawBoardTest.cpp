/*
 * Draws game states into board elements and checks the places, sizes, pictures and visibility that
 * result, and how much each drawing writes and dirties. The fixture keeps one state and one set of
 * elements for a test, so a second Draw shows what changes from the first. Draw clears the
 * counters and the dirty region, calls DrawBoard and has CheckDrawing compare the elements with
 * the state. The state also carries the drawn stock position and pile count, which describe the
 * elements; tests that replace the state after a drawing put these back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "DrawBoard.h"
#include "DrawingCheck.h"
#include "Elements.h"
#include "TestSupport.h"

namespace {

// Columns stand 86 apart, so column 1 is at 15, column 2 at 101 and column 10 at 789.
int16_t ColumnX(int col) {
    return static_cast<int16_t>(15 + 86 * (col - 1));
}

class DrawBoardTest : public ::testing::Test {
protected:
    GameState s{};
    std::unique_ptr<BoardElements> owner = std::make_unique<BoardElements>();
    // e and log refer into owner, so owner has to be declared before them: members are initialised
    // in the order of declaration.
    BoardElements& e = *owner;
    ChangeLog& log = e.Changes;

    DrawBoardTest() { PlaceStockPictures(e); }

    // Draws with the counters and the dirty region started afresh, and checks
    // the result against the state.
    void Draw() {
        // Counts and rects seen after Draw therefore belong to this one drawing. A failed check
        // returns from Draw only; the test body runs on.
        log.ResetCounters();
        log.ClearDirty();
        DrawBoard(s, e);
        ASSERT_EQ(CheckDrawing(s, e), "");
    }

    const Element& Slot(int col, int row) {
        return e.Img[SlotIndex(static_cast<int16_t>(col), static_cast<int16_t>(row))];
    }

    int Cards() const {
        int n = 0;
        for (int c = 1; c <= ColumnCount; ++c) n += s.ColLen[c];
        return n;
    }

    // Smallest y in the dirty region, that is the place highest on the screen; 100000 when nothing
    // is dirty.
    int LowestDirtyTop() const {
        int top = 100000;
        for (int i = 0; i < log.DirtyCount(); ++i) top = std::min<int>(top, log.Dirty(i).Y);
        return top;
    }

    // One card from the deal sequence face up onto every column, as a stock
    // deal lays them.
    void DealRow() {
        for (int c = 1; c <= ColumnCount; ++c) {
            // StockPos is the last card dealt, so it moves up before the card is read: from 54 the
            // ten columns take 55 to 64.
            const int16_t row = ++s.ColLen[c];
            ++s.StockPos;
            s.CellFace[c][row] = FaceUp;
            s.CellSuit[c][row] = s.DeckSuit[s.StockPos];
            s.CellRank[c][row] = s.DeckRank[s.StockPos];
        }
    }

    // Position 0 is none of the five, so it asks for all pictures hidden.
    void ExpectShownStock(int16_t pos) {
        for (int16_t p : StockPositions) EXPECT_EQ(e.ImgRub(p).Visible(), p == pos) << "ImgRub " << p;
    }
};

TEST_F(DrawBoardTest, OpeningColumn) {
    SetColumns(s, {"d d d d d 9S"});
    Draw();
    // A covered face-down card shows 7 pixels: row 5 is at 15 + 4 * 7 = 43, the top card at 50,
    // and its 96 pixels end at 146.
    const int16_t tops[] = {15, 22, 29, 36, 43};
    for (int row = 1; row <= 5; ++row) {
        EXPECT_EQ(Slot(1, row).Bounds(), (Rect{15, tops[row - 1], 71, 7})) << row;
        EXPECT_EQ(Slot(1, row).Picture(),
                  (PictureRef{PictureRef::CnImg, static_cast<int16_t>(row == 1 ? 105 : 106)}));
    }
    EXPECT_EQ(Slot(1, 6).Bounds(), (Rect{15, 50, 71, 96}));
    EXPECT_EQ(Slot(1, 6).Picture(), (PictureRef{PictureRef::CnImg, 9}));
    // Slots above the top card lie hidden at the column's lower end.
    EXPECT_FALSE(Slot(1, 7).Visible());
    EXPECT_EQ(Slot(1, 7).Top(), 146);
    EXPECT_EQ(Slot(1, 100).Top(), 146);
}

TEST_F(DrawBoardTest, EmptyAndOneCardColumns) {
    SetColumns(s, {"", "KH", "d:QS"});
    Draw();
    for (int row = 1; row <= 100; ++row) {
        EXPECT_FALSE(Slot(1, row).Visible()) << row;
        EXPECT_EQ(Slot(1, row).Left(), 15);
        EXPECT_EQ(Slot(1, row).Top(), 15);
    }
    for (int c = 1; c <= 10; ++c) {
        EXPECT_EQ(e.lblZ[c].Bounds(), (Rect{ColumnX(c), 15, 71, 96})) << c;
        EXPECT_TRUE(e.lblZ[c].Visible());
    }
    // A lone card is the top card, in full, even in row 1; even face down it
    // shows a face.
    EXPECT_EQ(Slot(2, 1).Bounds(), (Rect{101, 15, 71, 96}));
    EXPECT_EQ(Slot(2, 1).Picture(), (PictureRef{PictureRef::CnImg, 26}));
    EXPECT_EQ(Slot(3, 1).Picture(), (PictureRef{PictureRef::CnImg, MarkedFaceIndex(Spades, 12)}));
}

// Five backs of 7 put the first face-up card at 50. With 13 covered cards of 28 the top card
// starts at 414 and ends at 510; one more card moves the end to 538.
TEST_F(DrawBoardTest, LongColumnsRunPastTheClientArea) {
    struct Case {
        const char* column;
        int end;
    } cases[] = {
        {"d d d d d KS QS JS 10S 9S 8S 7S 6S 5S 4S 3S 2S AS KH", 510},
        {"d d d d d KS QS JS 10S 9S 8S 7S 6S 5S 4S 3S 2S AS KH QH", 538},
    };
    for (const Case& c : cases) {
        SetColumns(s, {"", "", "", "", "", "", c.column});
        Draw();
        const Element& top = Slot(7, s.ColLen[7]);
        EXPECT_EQ(top.Top() + top.Height(), c.end) << c.column;
        EXPECT_EQ(Slot(7, 6).Bounds(), (Rect{531, 50, 71, 28}));
    }
}

// A covered face-up card shows a strip from CnImgM and the top card a full picture from CnImg; a
// mark changes the index, not the kind.
TEST_F(DrawBoardTest, MarksShowAsMarkedPictures) {
    SetColumns(s, {"d 9H 8S* 7S*"});
    Draw();
    EXPECT_EQ(Slot(1, 2).Picture(), (PictureRef{PictureRef::CnImgM, FaceIndex(Hearts, 9)}));
    EXPECT_EQ(Slot(1, 3).Picture(), (PictureRef{PictureRef::CnImgM, MarkedFaceIndex(Spades, 8)}));
    EXPECT_EQ(Slot(1, 4).Picture(), (PictureRef{PictureRef::CnImg, MarkedFaceIndex(Spades, 7)}));
}

// Every card's picture is written again on each drawing, hence one write per card; writing the
// picture already held dirties nothing.
TEST_F(DrawBoardTest, SecondDrawingWritesOnlyPictures) {
    TestEngine t;
    t.Game.mnuNew_Click();
    s = t.Game.State;
    Draw();
    Draw();
    EXPECT_EQ(log.PositionWrites, 0);
    EXPECT_EQ(log.SizeWrites, 0);
    EXPECT_EQ(log.VisibilityWrites, 0);
    EXPECT_EQ(log.PictureWrites, Cards());
    EXPECT_EQ(log.DirtyCount(), 0);
}

TEST_F(DrawBoardTest, MarkingARunChangesPicturesOnly) {
    SetColumns(s, {"d d 9S 8S 7S", "KH"});
    Draw();
    SetColumns(s, {"d d 9S 8S* 7S*", "KH"});
    Draw();
    EXPECT_EQ(log.PositionWrites + log.SizeWrites + log.VisibilityWrites, 0);
    // Exactly the two marked cards are repainted.
    ASSERT_EQ(log.DirtyCount(), 1);
    // The 8 starts at 57 and shows 28 pixels, the 7 after it all 96: 28 + 96 = 124.
    EXPECT_EQ(log.Dirty(0), (Rect{15, 57, 71, 124}));
}

TEST_F(DrawBoardTest, CardLaidOnTopRelaysFromTheOldTop) {
    SetColumns(s, {"d d 9S", "KH"});
    Draw();
    SetColumns(s, {"d d 9S 8H", "KH"});
    Draw();
    // The old top is hidden, shrunk and shown again; the new one shown.
    EXPECT_EQ(log.VisibilityWrites, 3);
    EXPECT_EQ(LowestDirtyTop(), 29);
    EXPECT_EQ(Slot(1, 3).Bounds(), (Rect{15, 29, 71, 28}));
    EXPECT_EQ(Slot(1, 4).Bounds(), (Rect{15, 57, 71, 96}));
}

TEST_F(DrawBoardTest, CardsTakenOffRelayFromTheNewTop) {
    struct Case {
        const char* after;
        int newTopY;
        // Cards hidden from the new top up to the old one, plus the new top shown again: from five
        // cards to three, rows 3 to 5 are hidden and row 3 is shown.
        int hiddenAndShown;
    } cases[] = {
        {"d d 9S", 29, 3 + 1},  // face-up card uncovered
        {"d d", 22, 4 + 1},     // face-down card uncovered
    };
    for (const Case& c : cases) {
        SetColumns(s, {"d d 9S 8H 7H", "KH"});
        Draw();
        SetColumns(s, {c.after, "KH"});
        Draw();
        EXPECT_EQ(log.VisibilityWrites, c.hiddenAndShown) << c.after;
        EXPECT_EQ(LowestDirtyTop(), c.newTopY) << c.after;
        EXPECT_EQ(Slot(1, s.ColLen[1]).Bounds(), (Rect{15, static_cast<int16_t>(c.newTopY), 71, 96}));
    }
}

TEST_F(DrawBoardTest, StockThroughFiveDealsAndTheUndoOfTheLast) {
    TestEngine t;
    t.Game.mnuNew_Click();
    s = t.Game.State;
    Draw();
    ExpectShownStock(54);
    EXPECT_EQ(e.ImgRub(54).Bounds(), (Rect{890, 15, 119, 96}));
    GameState beforeLast{};
    for (int deal = 1; deal <= 5; ++deal) {
        if (deal == 5) beforeLast = s;
        DealRow();
        Draw();
        // After four deals position 94 shows the last picture; the fifth brings 104, which has
        // none.
        ExpectShownStock(static_cast<int16_t>(deal < 5 ? 54 + 10 * deal : 0));
        EXPECT_EQ(s.DrawnStockPos, s.StockPos);
    }
    EXPECT_EQ(e.ImgRub(94).Bounds(), (Rect{938, 15, 71, 96}));
    // With the stock empty, a drawing reads the five and writes none.
    Draw();
    EXPECT_EQ(log.VisibilityWrites, 0);

    // Undo restores the board but not the drawing caches.
    const int16_t drawn = s.DrawnStockPos;
    s = beforeLast;
    // beforeLast carries 94 as drawn, but the elements were last drawn at 104. Keeping 104 lets
    // the drawing see that the stock picture must come back.
    s.DrawnStockPos = drawn;
    Draw();
    ExpectShownStock(94);
}

TEST_F(DrawBoardTest, DealOntoAnEmptyColumn) {
    SetColumns(s, {"d d 9S", ""});
    s.StockPos = 94;
    // The next ten cards get a real rank, since the zeroed deck holds rank 0; their suit stays 0.
    for (int i = 95; i <= 104; ++i) s.DeckRank[i] = 5;
    Draw();
    DealRow();
    Draw();
    EXPECT_EQ(Slot(2, 1).Bounds(), (Rect{101, 15, 71, 96}));
    EXPECT_EQ(Slot(1, 3).Bounds(), (Rect{15, 29, 71, 28}));
    EXPECT_EQ(Slot(1, 4).Bounds(), (Rect{15, 57, 71, 96}));
    ExpectShownStock(0);
}

TEST_F(DrawBoardTest, OrderedDealShowsNoStock) {
    TestEngine t;
    t.Game.Options.DealMode = Rest;
    t.Game.mnuNew_Click();
    s = t.Game.State;
    Draw();
    ExpectShownStock(0);
}

TEST_F(DrawBoardTest, StockPositionBetweenDealsShowsNone) {
    s.StockPos = 54;
    Draw();
    s.StockPos = 60;  // never happens in play
    log.ResetCounters();
    DrawBoard(s, e);
    ExpectShownStock(0);
}

TEST_F(DrawBoardTest, PileOfCompletedRuns) {
    auto expectPile = [&](int count) {
        for (int n = 1; n <= 8; ++n) {
            const Element& r = e.ImgReady[n];
            EXPECT_EQ(r.Visible(), n <= count) << n;
            if (n > count) continue;
            // Kings are every thirteenth picture: Hearts, suit 1, gives (1 + 1) * 13 = 26.
            const int16_t king = static_cast<int16_t>((s.DoneSuit[n] + 1) * 13);
            const bool latest = n == count;
            EXPECT_EQ(r.Bounds(), (Rect{938, static_cast<int16_t>(126 + 28 * (n - 1)), 71,
                                        static_cast<int16_t>(latest ? 96 : 28)}))
                << n;
            EXPECT_EQ(r.Picture(), (PictureRef{latest ? PictureRef::CnImg : PictureRef::CnImgM, king})) << n;
        }
    };
    const int16_t suits[] = {Hearts, Spades, Clubs, Diamonds, Spades, Spades, Hearts, Clubs};
    for (int n = 1; n <= 8; ++n) s.DoneSuit[n] = suits[n - 1];
    // The counts grow by one, then by several, then shrink, each from the pile left by the drawing
    // before.
    for (int count : {1, 2, 8, 1}) {
        s.DoneCount = static_cast<int16_t>(count);
        Draw();
        expectPile(count);
    }
    s.DoneCount = 8;
    Draw();
    EXPECT_EQ(e.ImgReady[8].Top() + e.ImgReady[8].Height(), 418);
    // Unchanged count: the pile is not touched.
    Draw();
    EXPECT_EQ(log.VisibilityWrites + log.PositionWrites, 0);

    TestEngine t;
    t.Game.mnuNew_Click();
    // The new state has no completed runs, while the elements still show eight; the kept counts
    // tell the drawing what there is to hide.
    const int16_t drawnStock = s.DrawnStockPos, drawnDone = s.DrawnDoneCount;
    s = t.Game.State;
    s.DrawnStockPos = drawnStock;
    s.DrawnDoneCount = drawnDone;
    Draw();
    expectPile(0);
}

// The region recorded holds every pixel that changed, through a game's worth
// of the usual changes.
TEST_F(DrawBoardTest, DirtyRegionHoldsEveryChangedPixel) {
    constexpr int W = 1025, H = 600;
    std::vector<uint64_t> before(W * H), after(W * H);
    auto step = [&](const char* what) {
        // Draw clears the dirty region, so the rects cover just what changed between the two maps.
        MapShownPictures(e, W, H, false, before.data());
        Draw();
        MapShownPictures(e, W, H, false, after.data());
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                if (before[y * W + x] == after[y * W + x]) continue;
                bool covered = false;
                for (int i = 0; i < log.DirtyCount() && !covered; ++i) covered = log.Dirty(i).Contains(x, y);
                ASSERT_TRUE(covered) << what << ": pixel " << x << "," << y;
            }
    };
    TestEngine t;
    t.Game.mnuNew_Click();
    s = t.Game.State;
    step("new game");
    SetColumn(s, 1, "d d d d d 9S 8S* 7S*");
    step("laid and marked");
    SetColumn(s, 1, "d d d d 10H");
    step("taken off");
    SetColumn(s, 2, "");
    step("emptied");
    DealRow();
    step("deal");
    s.DoneCount = 2;
    step("two runs");
    s.DoneCount = 1;
    step("one run");
}

}  // namespace
