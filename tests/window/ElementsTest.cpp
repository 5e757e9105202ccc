/*
 * Tests the board elements: their numbering, picture sizes and start state, what a write counts
 * and dirties, how dirty rects merge, and what a point on the board hits. Element writes go into
 * the ChangeLog of their BoardElements, and the tests read counters and rects from there. Random
 * tests compare HitTest with HitTestByOrder, and the dirty region with pixel maps taken before and
 * after the writes. Their generators have fixed seeds, so a failure repeats.
 */
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

#include "DrawBoard.h"
#include "DrawingCheck.h"
#include "Elements.h"
#include "TestSupport.h"

namespace {

// An index is (column - 1) * 100 + row with rows from 1, so 200 is row 100 of column 2 and not the
// start of column 3.
TEST(SlotIndex, EndsOfTheRange) {
    struct Case {
        int16_t index, col, row;
    } cases[] = {{1, 1, 1}, {100, 1, 100}, {101, 2, 1}, {200, 2, 100}, {901, 10, 1}, {1000, 10, 100}};
    for (const Case& c : cases) {
        EXPECT_EQ(SlotColumn(c.index), c.col) << c.index;
        EXPECT_EQ(SlotRow(c.index), c.row) << c.index;
        EXPECT_EQ(SlotIndex(c.col, c.row), c.index) << c.col << "," << c.row;
    }
}

// Faces run by suit, 13 each: the king of diamonds, suit 3, is 3 * 13 + 13 = 52. The marked faces
// follow 52 later.
TEST(PictureIndex, FacesAndKingStrips) {
    EXPECT_EQ(FaceIndex(Spades, 1), 1);
    EXPECT_EQ(FaceIndex(Diamonds, 13), 52);
    EXPECT_EQ(MarkedFaceIndex(Spades, 1), 53);
    EXPECT_EQ(MarkedFaceIndex(Diamonds, 13), 104);
    const int16_t kings[] = {13, 26, 39, 52};
    for (int16_t s = 0; s < 4; ++s) EXPECT_EQ(FaceIndex(s, 13), kings[s]);
}

TEST(PictureIndex, Sizes) {
    struct Case {
        PictureRef p;
        int16_t w, h;
    } cases[] = {
        {{PictureRef::CnImg, 1}, 71, 96},
        {{PictureRef::CnImg, 104}, 71, 96},
        {{PictureRef::CnImgM, 13}, 71, 28},
        {{PictureRef::CnImg, FirstBackStripIndex}, 71, 7},
        {{PictureRef::CnImg, StackedBackStripIndex}, 71, 7},
        {{PictureRef::Stock, 54}, 119, 96},
        {{PictureRef::Stock, 94}, 71, 96},
        {{PictureRef::None, 0}, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PictureSize(c.p).W, c.w) << int(c.p.Kind) << " " << c.p.Index;
        EXPECT_EQ(PictureSize(c.p).H, c.h) << int(c.p.Kind) << " " << c.p.Index;
    }
}

// Stock pictures start with their picture and size set, though hidden; slots and pile pictures
// start with no picture. The bases are shown from the start, yet nothing is dirty.
TEST(BoardElements, StartState) {
    auto e = std::make_unique<BoardElements>();
    for (int i = 1; i <= 1000; ++i) {
        ASSERT_FALSE(e->Img[i].Visible()) << i;
        ASSERT_EQ(e->Img[i].Picture(), PictureRef{}) << i;
        ASSERT_EQ(e->Img[i].Role(), ElementRole::CardSlot);
        ASSERT_EQ(e->Img[i].Index(), i);
    }
    for (int c = 1; c <= 10; ++c) EXPECT_TRUE(e->lblZ[c].Visible()) << c;
    // Each stock picture is 12 narrower than the one before: 119, 107, 95, 83, 71.
    int16_t width = 119;
    for (int16_t p : StockPositions) {
        const Element& rub = e->ImgRub(p);
        EXPECT_FALSE(rub.Visible()) << p;
        EXPECT_EQ(rub.Picture(), (PictureRef{PictureRef::Stock, p}));
        EXPECT_EQ(rub.Width(), width) << p;
        EXPECT_EQ(rub.Height(), 96) << p;
        width = static_cast<int16_t>(width - 12);
    }
    for (int n = 1; n <= 8; ++n) {
        EXPECT_FALSE(e->ImgReady[n].Visible()) << n;
        EXPECT_EQ(e->ImgReady[n].Picture(), PictureRef{});
    }
    EXPECT_EQ(e->Changes.DirtyCount(), 0);
}

// Sum of the dirty rects' areas; the tests below keep them disjoint.
long long DirtyArea(const ChangeLog& log) {
    long long a = 0;
    for (int i = 0; i < log.DirtyCount(); ++i) a += static_cast<long long>(log.Dirty(i).W) * log.Dirty(i).H;
    return a;
}

// True only when a single rect holds all of r; two rects that cover it together do not count. An
// exact fit passes.
bool Covered(const ChangeLog& log, Rect r) {
    for (int i = 0; i < log.DirtyCount(); ++i) {
        const Rect& d = log.Dirty(i);
        if (r.X >= d.X && r.Y >= d.Y && r.X + r.W <= d.X + d.W && r.Y + r.H <= d.Y + d.H) return true;
    }
    return false;
}

TEST(Element, WritesCountAndDirtyOnlyWhatShows) {
    auto e = std::make_unique<BoardElements>();
    ChangeLog& log = e->Changes;
    Element& slot = e->Img[5];

    // Hidden: every write counts, nothing is dirtied.
    slot.SetLeft(10);
    slot.SetTop(20);
    slot.SetWidth(71);
    slot.SetHeight(28);
    slot.SetPicture({PictureRef::CnImgM, 3});
    EXPECT_EQ(log.PositionWrites, 2);
    EXPECT_EQ(log.SizeWrites, 2);
    EXPECT_EQ(log.PictureWrites, 1);
    EXPECT_EQ(log.DirtyCount(), 0);

    slot.SetVisible(true);
    EXPECT_EQ(log.VisibilityWrites, 1);
    EXPECT_TRUE(Covered(log, {10, 20, 71, 28}));
    // Coverage alone would pass for a rect that is too big; the area shows that no more was
    // dirtied.
    EXPECT_EQ(DirtyArea(log), 71 * 28);

    // Writing the value held counts but changes nothing on screen.
    log.ClearDirty();
    slot.SetLeft(10);
    slot.SetHeight(28);
    slot.SetVisible(true);
    slot.SetPicture({PictureRef::CnImgM, 3});
    EXPECT_EQ(log.PositionWrites, 3);
    EXPECT_EQ(log.SizeWrites, 3);
    EXPECT_EQ(log.VisibilityWrites, 2);
    EXPECT_EQ(log.PictureWrites, 2);
    EXPECT_EQ(log.DirtyCount(), 0);

    // A shown element moved: old and new places.
    slot.SetLeft(300);
    EXPECT_TRUE(Covered(log, {10, 20, 71, 28}));
    EXPECT_TRUE(Covered(log, {300, 20, 71, 28}));
    EXPECT_EQ(DirtyArea(log), 2 * 71 * 28);

    // A new picture on a shown slot: its rect, at the size the slot keeps.
    log.ClearDirty();
    slot.SetPicture({PictureRef::CnImg, 3});
    EXPECT_EQ(slot.Height(), 28);
    EXPECT_TRUE(Covered(log, {300, 20, 71, 28}));
    EXPECT_EQ(DirtyArea(log), 71 * 28);

    log.ClearDirty();
    slot.SetVisible(false);
    EXPECT_TRUE(Covered(log, {300, 20, 71, 28}));
    log.ResetCounters();
    EXPECT_EQ(log.PositionWrites + log.SizeWrites + log.VisibilityWrites + log.PictureWrites, 0);
}

// Unlike a card slot, which stays 28 high when given a full card, a pile picture changes size with
// its picture, and SizeWrites does not count this.
TEST(Element, ReadyPictureTakesThePictureSize) {
    auto e = std::make_unique<BoardElements>();
    Element& ready = e->ImgReady[1];
    ready.SetLeft(938);
    ready.SetTop(126);
    ready.SetPicture({PictureRef::CnImg, 26});
    EXPECT_EQ(ready.Bounds(), (Rect{938, 126, 71, 96}));
    EXPECT_EQ(e->Changes.DirtyCount(), 0);  // still hidden
    ready.SetVisible(true);
    e->Changes.ClearDirty();
    ready.SetPicture({PictureRef::CnImgM, 26});
    EXPECT_EQ(ready.Bounds(), (Rect{938, 126, 71, 28}));
    EXPECT_EQ(e->Changes.SizeWrites, 0);
    EXPECT_TRUE(Covered(e->Changes, {938, 126, 71, 96}));  // the lower part is uncovered
}

// The test sets no size: 107 is the width from the start state, and with left 902 the right edge
// is 1009.
TEST(Element, StockPictureKeepsItsSize) {
    auto e = std::make_unique<BoardElements>();
    Element& rub = e->ImgRub(64);
    rub.SetLeft(902);
    rub.SetTop(15);
    rub.SetVisible(true);
    EXPECT_EQ(rub.Bounds(), (Rect{902, 15, 107, 96}));
    EXPECT_TRUE(Covered(e->Changes, {902, 15, 107, 96}));
}

TEST(ChangeLog, StaysWithinCapacityAndCoversEverything) {
    ChangeLog log;
    std::vector<Rect> added;
    std::mt19937 rng(7);
    for (int i = 0; i < 500; ++i) {
        // Braces evaluate left to right, so the four numbers are drawn in a fixed order. Sizes
        // start at 1, so no rect is empty.
        const Rect r{static_cast<int16_t>(rng() % 1000), static_cast<int16_t>(rng() % 500),
                     static_cast<int16_t>(1 + rng() % 80), static_cast<int16_t>(1 + rng() % 100)};
        log.AddDirty(r);
        added.push_back(r);
        ASSERT_LE(log.DirtyCount(), ChangeLog::MaxRects);
        // Every earlier rect is checked again after each addition, because an addition may merge
        // rects: the merged one must still hold each of them whole.
        for (const Rect& a : added) ASSERT_TRUE(Covered(log, a)) << i;
    }
    log.AddDirty({5, 5, 0, 10});  // empty rects are dropped
    log.ClearDirty();
    EXPECT_EQ(log.DirtyCount(), 0);
}

// Each strip starts where the last one ends, so 20 of 7 pixels join into one rect of 140, from 15
// to 155. The rect added last spans 30 to 58 and changes nothing.
TEST(ChangeLog, StackedStripsBecomeOneRect) {
    ChangeLog log;
    int16_t y = 15;
    for (int k = 0; k < 20; ++k) {
        log.AddDirty({15, y, 71, 7});
        y = static_cast<int16_t>(y + 7);
    }
    log.AddDirty({15, 30, 71, 28});  // inside what is there
    ASSERT_EQ(log.DirtyCount(), 1);
    EXPECT_EQ(log.Dirty(0), (Rect{15, 15, 71, 140}));
}

void ExpectHit(const BoardElements& e, int x, int y, Hit::Kind kind, int16_t index) {
    const Hit h = e.HitTest(x, y);
    EXPECT_EQ(h.What, kind) << "at " << x << "," << y;
    EXPECT_EQ(h.Index, index) << "at " << x << "," << y;
}

struct DrawnBoard {
    GameState s{};
    std::unique_ptr<BoardElements> e = std::make_unique<BoardElements>();
    DrawnBoard() { PlaceStockPictures(*e); }
    void Draw() {
        DrawBoard(s, *e);
        ASSERT_EQ(CheckDrawing(s, *e), "");
    }
};

// Many probes sit on edges: slot 5 spans y 43 to 49 and slot 6 spans 50 to 145, so 145 still hits
// and 146 does not. Across, column 1 runs from 15 to 85.
TEST(HitTest, WhatEachPlaceOfTheBoardReaches) {
    DrawnBoard b;
    SetColumns(b.s, {"d d d d d 9S", "", "KH"});
    b.s.StockPos = 64;
    b.s.DoneCount = 2;
    b.s.DoneSuit[1] = Spades;
    b.s.DoneSuit[2] = Hearts;
    b.Draw();
    // Inside column 1's base, which its cards cover: the slots lying there.
    ExpectHit(*b.e, 20, 16, Hit::CardSlot, 1);
    ExpectHit(*b.e, 85, 49, Hit::CardSlot, 5);
    ExpectHit(*b.e, 20, 110, Hit::CardSlot, 6);
    ExpectHit(*b.e, 20, 145, Hit::CardSlot, 6);
    ExpectHit(*b.e, 20, 146, Hit::Background, 0);
    // An empty column shows its base; a one-card column covers it.
    ExpectHit(*b.e, 101, 15, Hit::ColumnBase, 2);
    ExpectHit(*b.e, 171, 110, Hit::ColumnBase, 2);
    ExpectHit(*b.e, 789 + 35, 60, Hit::ColumnBase, 10);
    ExpectHit(*b.e, 187, 15, Hit::CardSlot, SlotIndex(3, 1));
    // Between columns, and the pile of completed runs.
    ExpectHit(*b.e, 90, 60, Hit::Background, 0);
    // Both points lie on shown pile pictures, which start at 126 and 154, but the pile is no
    // target.
    ExpectHit(*b.e, 950, 130, Hit::Background, 0);
    ExpectHit(*b.e, 950, 200, Hit::Background, 0);
    // The stock picture shown, and the place where a bigger one was.
    ExpectHit(*b.e, 902, 15, Hit::StockPicture, 64);
    ExpectHit(*b.e, 1008, 110, Hit::StockPicture, 64);
    // Picture 54 would start at 890, picture 64 starts at 902, so 895 is free.
    ExpectHit(*b.e, 895, 50, Hit::Background, 0);

    b.s.StockPos = 104;
    b.Draw();
    ExpectHit(*b.e, 950, 50, Hit::Background, 0);
    ExpectHit(*b.e, 895, 50, Hit::Background, 0);
}

TEST(HitTest, EqualsTheOrderedScanOnDrawnBoards) {
    TestEngine t;
    DrawnBoard b;
    std::mt19937 rng(11);
    for (int16_t mode : {Hard, Easy, Rest}) {
        t.Game.Options.DealMode = mode;
        t.Game.mnuNew_Click();
        b.s = t.Game.State;
        b.Draw();
        for (int i = 0; i < 3000; ++i) {
            const int x = static_cast<int>(rng() % 1040), y = static_cast<int>(rng() % 560);
            // HitTestByOrder gives the expected answer; probes reach past x = 1009, the right edge
            // of the stock, to take in empty ground.
            const Hit want = HitTestByOrder(*b.e, x, y), got = b.e->HitTest(x, y);
            ASSERT_EQ(got.What, want.What) << x << "," << y;
            ASSERT_EQ(got.Index, want.Index) << x << "," << y;
        }
    }
}

// A coordinate a little beyond both edges of a 280-pixel square.
int16_t RandomCoord(std::mt19937& rng) {
    // The cast to int comes before the subtraction, as an unsigned value below 20 would wrap
    // round. The result is -20 to 279.
    return static_cast<int16_t>(static_cast<int>(rng() % 300) - 20);
}

// One write of a random kind, as the random-geometry tests throw them at the
// board; a visibility write hides the element one time in hiddenOneIn.
template <typename PictureFn>
void RandomWrite(Element& el, std::mt19937& rng, unsigned hiddenOneIn, PictureFn picture) {
    // Six kinds, about equally likely. Sizes run from 0 to 119, so empty elements occur.
    // hiddenOneIn must not be 0; a value of 3 hides one time in three.
    switch (rng() % 6) {
        case 0:
            el.SetLeft(RandomCoord(rng));
            break;
        case 1:
            el.SetTop(RandomCoord(rng));
            break;
        case 2:
            el.SetWidth(static_cast<int16_t>(rng() % 120));
            break;
        case 3:
            el.SetHeight(static_cast<int16_t>(rng() % 120));
            break;
        case 4:
            el.SetPicture(picture());
            break;
        default:
            el.SetVisible(rng() % hiddenOneIn != 0);
            break;
    }
}

// Elements thrown about at random, overlapping across columns, shown and
// hidden: the fast path must never lose a slot that moved out of its column.
TEST(HitTest, EqualsTheOrderedScanWhateverTheGeometry) {
    auto e = std::make_unique<BoardElements>();
    std::mt19937 rng(3);
    auto pick = [&]() -> Element& {
        // On average 16 of 20 picks go to slots, 2 to bases and 1 each to stock and pile pictures.
        const unsigned k = rng() % 20;
        if (k < 16) return e->Img[1 + static_cast<int>(rng() % 1000)];
        if (k < 18) return e->lblZ[1 + static_cast<int>(rng() % 10)];
        if (k < 19) return e->ImgRub(StockPositions[rng() % 5]);
        return e->ImgReady[1 + static_cast<int>(rng() % 8)];
    };
    auto coord = [&] { return RandomCoord(rng); };
    for (int step = 0; step < 3000; ++step) {
        Element& el = pick();
        RandomWrite(el, rng, 3, [&] {
            return PictureRef{PictureRef::CnImg, static_cast<int16_t>(1 + rng() % 52)};
        });
        // Probing after each write tests the states in between too; the elements are never reset,
        // so their disorder builds up over the 3000 steps.
        for (int probe = 0; probe < 10; ++probe) {
            const int x = coord(), y = coord();
            const Hit want = HitTestByOrder(*e, x, y), got = e->HitTest(x, y);
            ASSERT_EQ(got.What, want.What) << "step " << step << " at " << x << "," << y;
            ASSERT_EQ(got.Index, want.Index) << "step " << step << " at " << x << "," << y;
        }
    }
}

// Every pixel whose shown picture changes lies in a dirty rect, whatever the
// writes were.
TEST(ChangeLog, DirtyRegionHoldsEveryChangedPixel) {
    // Places and sizes reach 279 + 119, so parts of elements can lie outside this square; only
    // pixels inside it are compared.
    constexpr int W = 320, H = 320;
    auto e = std::make_unique<BoardElements>();
    std::vector<uint64_t> before(W * H), after(W * H);
    std::mt19937 rng(5);
    for (int round = 0; round < 300; ++round) {
        MapShownPictures(*e, W, H, false, before.data());
        // Cleared after the first map and before the writes, so the region holds the four writes
        // of this round. The elements carry over from round to round.
        e->Changes.ClearDirty();
        for (int k = 0; k < 4; ++k) {
            // About seven in ten writes go to slots, here just the first 40 of column 1, so the
            // same slots are written again and again.
            const unsigned which = rng() % 10;
            Element& el = which < 7   ? e->Img[1 + static_cast<int>(rng() % 40)]
                          : which < 8 ? e->ImgReady[1 + static_cast<int>(rng() % 3)]
                          : which < 9 ? e->ImgRub(StockPositions[rng() % 5])
                                      : e->lblZ[1 + static_cast<int>(rng() % 3)];
            RandomWrite(el, rng, 2, [&] {
                return PictureRef{rng() % 2 ? PictureRef::CnImg : PictureRef::CnImgM,
                                  static_cast<int16_t>(1 + rng() % 4)};
            });
        }
        MapShownPictures(*e, W, H, false, after.data());
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                if (before[y * W + x] != after[y * W + x]) {
                    // The pixel is passed as a rect of 1 x 1, which must lie in one dirty rect.
                    ASSERT_TRUE(Covered(e->Changes, {static_cast<int16_t>(x), static_cast<int16_t>(y), 1, 1}))
                        << "round " << round << " pixel " << x << "," << y;
                }
    }
}

}  // namespace
