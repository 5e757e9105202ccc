// Play must never allocate: every global operator new of this test program
// is counted while the engine runs.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "TestSupport.h"

namespace {

std::atomic<bool> counting{false};
std::atomic<long> allocations{0};

void* Allocate(std::size_t size, std::size_t align = 0) {
    if (counting) ++allocations;
    if (size == 0) size = 1;
    void* p = align ? std::aligned_alloc(align, (size + align - 1) / align * align) : std::malloc(size);
    if (!p) throw std::bad_alloc();
    return p;
}

}  // namespace

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void* operator new(std::size_t size, std::align_val_t align) {
    return Allocate(size, static_cast<std::size_t>(align));
}
void* operator new[](std::size_t size, std::align_val_t align) {
    return Allocate(size, static_cast<std::size_t>(align));
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return operator new(size, tag);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}

namespace {

// Random play through every engine procedure, in the orders the window uses.
void Play(Engine& game, SplitMixSource& pick, int actions) {
    GameState& s = game.State;
    auto draw = [&pick](int n) { return static_cast<int>(pick.Next() * n); };
    for (int i = 0; i < actions; ++i) {
        const int16_t col = static_cast<int16_t>(draw(ColumnCount) + 1);
        const int r = draw(100);
        if (r < 60) {
            if (s.ColLen[col] == 0) continue;
            // Aim a selected run at a fitting top card now and then.
            int16_t c = col;
            if (s.SelCol != 0)
                for (int16_t l = 1; l <= ColumnCount; ++l)
                    if (l != s.SelCol && s.ColLen[l] > 0 &&
                        s.CellRank[l][s.ColLen[l]] == s.CellRank[s.SelCol][s.SelRow] + 1 && draw(2) == 0)
                        c = l;
            if (s.ColLen[c] == 0) continue;
            PressCard(game, c, static_cast<int16_t>(draw(s.ColLen[c]) + 1), r < 35);
        } else if (r < 70) {
            game.lblZ_Click(col);
        } else if (r < 78) {
            game.ImgRub_Click(s.StockPos);
        } else if (r < 90) {
            game.mnuBack_Click();
        } else if (r < 96) {
            game.mnuHelpSteps_Click();
        } else if (r < 99) {
            game.ClearMarks();
            game.View().DrawBoard();
        } else {
            game.mnuNew_Click();
        }
    }
}

// Whether undo entry e holds the board of s, in all nine arrays.
bool EntryHolds(const History& h, int e, const GameState& s) {
    return h.StockPos[e] == s.StockPos && h.DeckSuit[e] == s.DeckSuit && h.DeckRank[e] == s.DeckRank &&
           h.CellFace[e] == s.CellFace && h.CellSuit[e] == s.CellSuit && h.CellRank[e] == s.CellRank &&
           h.ColLen[e] == s.ColLen && h.DoneSuit[e] == s.DoneSuit && h.DoneCount[e] == s.DoneCount;
}

TEST(NoAllocation, PlayInEveryModeAndOption) {
    CountingView view;
    SplitMixSource random(7);
    SplitMixSource pick(11);
    Engine game(view, random);
    game.Options.SuitCount = 1;
    game.mnuNew_Click();

    counting = true;
    for (int16_t mode : {Hard, Easy, Rest})
        for (int16_t suits : {1, 2, 4})
            for (int toggles = 0; toggles < 32; toggles += 3) {
                game.Options.DealMode = mode;
                game.Options.SuitCount = suits;
                game.Options.OneSuitHints = toggles & 1;
                game.Options.AutoHints = toggles & 2;
                game.Options.SelectAfterMove = toggles & 4;
                game.Options.RightClickMove = toggles & 8;
                game.Options.DealNeedsFullColumns = toggles & 16;
                game.mnuNew_Click();
                Play(game, pick, 120);
            }
    // The games in order, played last, have no stock and leave little or
    // nothing to undo; rows dealt in a fresh game leave earlier boards to
    // shift out.
    game.Options.DealMode = Hard;
    game.Options.DealNeedsFullColumns = false;
    game.mnuNew_Click();
    for (int i = 0; i < 3; ++i) game.ImgRub_Click(game.State.StockPos);
    // A full store, and the shift that every further push makes. What the
    // store held is noted here and checked once nothing is counted.
    const History& h = game.Hist();
    const int playDepth = game.State.HistoryDepth;
    const bool playLeftOlderBoards = !EntryHolds(h, 1, game.State);
    for (int i = 0; i < HistoryCapacity + 5; ++i) game.PushSnapshot();
    const int fullDepth = game.State.HistoryDepth;
    bool shiftedOut = true;
    for (int e = 1; e <= HistoryCapacity; ++e) shiftedOut = shiftedOut && EntryHolds(h, e, game.State);
    for (int i = 0; i < HistoryCapacity + 5; ++i) game.mnuBack_Click();
    const int undoneDepth = game.State.HistoryDepth;
    counting = false;

    EXPECT_EQ(allocations.load(), 0);
    EXPECT_GT(view.Draws, 0);
    // Else the pushes filled an empty store and shifted nothing worth seeing.
    ASSERT_GT(playDepth, 0) << "play left nothing to undo";
    ASSERT_TRUE(playLeftOlderBoards) << "the oldest entry from play holds the board as it is now";
    EXPECT_EQ(fullDepth, HistoryCapacity) << "the store did not fill";
    EXPECT_TRUE(shiftedOut) << "entries from play outlived " << HistoryCapacity + 5 << " pushes";
    EXPECT_EQ(undoneDepth, 0) << "the undos did not empty the store";
}

// The counter itself works.
TEST(NoAllocation, CountsAnAllocation) {
    counting = true;
    int* volatile p = new int(3);  // volatile: the allocation may not be elided
    counting = false;
    delete p;
    EXPECT_EQ(allocations.exchange(0), 1);
}

}  // namespace
