/*
 * Checks dealing a row from the stock and removing completed runs, on small boards written out as
 * text. A test lays its columns, fills the stock, then calls the engine's stock click or
 * RemoveCompletedRuns directly and reads the result from the same GameState. Columns, rows and
 * deck entries count from 1, and StockPos is the last entry already dealt, so a deal takes the
 * next ten entries. Refused actions are tested by comparing the whole state with a copy taken just
 * before, along with the view's record of drawings.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestSupport.h"

namespace {

// Twelve cards with the ace missing, so a single ace of the suit completes the run.
constexpr const char* SpadesKingToTwo = "KS QS JS 10S 9S 8S 7S 6S 5S 4S 3S 2S";
constexpr const char* HeartsKingToTwo = "KH QH JH 10H 9H 8H 7H 6H 5H 4H 3H 2H";
// Each bare d is a face-down card that reads back as d:AS; only the 9S lies face up.
constexpr const char* SixCards = "d d d d d 9S";

// Columns beyond the end of the list are laid empty, so a case names only those up to its last
// filled one.
void Lay(GameState& s, const std::vector<std::string>& columns) {
    for (int c = 1; c <= ColumnCount; ++c)
        SetColumn(s, c, c <= static_cast<int>(columns.size()) ? columns[c - 1].c_str() : "");
}

// The next row of the stock: ten fives of clubs, which complete nothing here.
void FillStock(GameState& s, int16_t stockPos) {
    s.StockPos = stockPos;
    for (int n = 1; n <= DeckSize; ++n) {
        s.DeckSuit[n] = Clubs;
        s.DeckRank[n] = 5;
    }
}

struct FillCase {
    const char* Name;
    std::vector<std::string> Columns;
    int16_t StockPos;
    bool Deals;
};

class FillRule : public ::testing::TestWithParam<FillCase> {};

// Column 1 must hold a card in every case, because its top card is selected before the deal.
TEST_P(FillRule, DecidesFromTheCardsOnTheTable) {
    const FillCase& c = GetParam();
    TestEngine t;
    t.Game.Options.SuitCount = 4;
    t.Game.Options.DealNeedsFullColumns = true;
    GameState& s = t.Game.State;
    Lay(s, c.Columns);
    FillStock(s, c.StockPos);
    s.ClickCol = 1;
    s.ClickRow = s.ColLen[1];
    t.Game.SelectRun();
    ASSERT_EQ(s.SelCol, 1);
    // Copied after the selection, so a refused deal must leave the selection and its marks in
    // place too.
    const GameState before = s;
    t.Game.ImgRub_Click(c.StockPos);
    if (!c.Deals) {
        EXPECT_EQ(s, before);
        EXPECT_EQ(t.View.Draws, 0);
        EXPECT_TRUE(t.View.Captions.empty());
        return;
    }
    EXPECT_EQ(s.StockPos, c.StockPos + 10);
    // The marks went before the snapshot was taken.
    EXPECT_EQ(t.Game.Hist().CellFace[1][1][before.ColLen[1]], FaceUp);
    for (int col = 1; col <= ColumnCount; ++col) {
        EXPECT_EQ(s.ColLen[col], before.ColLen[col] + 1);
        EXPECT_EQ(s.CellFace[col][s.ColLen[col]], FaceUp);
        EXPECT_EQ(s.CellRank[col][s.ColLen[col]], 5);
    }
    EXPECT_EQ(s.SelCol, 0);
    EXPECT_EQ(t.View.Draws, 1);
    EXPECT_EQ(t.View.Caption(), "Отменить ход (всего 1)");
}

const std::vector<std::string> NineColumnsOf6 = {SixCards, SixCards, SixCards, SixCards, SixCards,
                                                 SixCards, SixCards, SixCards, SixCards, ""};

// The cases lie on both sides of ten cards. With twelve, one empty column refuses the deal. With
// nine or three, empty columns cannot be avoided, so the deal is refused only when some column
// holds two cards.
INSTANTIATE_TEST_SUITE_P(
    Cases, FillRule,
    ::testing::Values(
        FillCase{"FiftyFourWithAnEmptyColumn", NineColumnsOf6, 54, false},
        FillCase{"TwelveInEveryColumn",
                 {"9S 8S 7S", "9S", "9S", "9S", "9S", "9S", "9S", "9S", "9S", "9S"},
                 64,
                 true},
        FillCase{"TwelveWithAnEmptyColumn",
                 {"9S 8S 7S 6S", "9S", "9S", "9S", "9S", "9S", "9S", "9S", "9S"},
                 64,
                 false},
        FillCase{"NineInNineColumns", {"9S", "9S", "9S", "9S", "9S", "9S", "9S", "9S", "9S"}, 74, true},
        FillCase{"NineWithTwoInOneColumn", {"9S 8S", "9S", "9S", "9S", "9S", "9S", "9S", "9S"}, 74, false},
        FillCase{"ThreeInThreeColumns", {"9S", "", "9S", "", "9S"}, 94, true},
        FillCase{"ThreeWithTwoInOneColumn", {"9S 8S", "9S"}, 94, false}),
    [](const auto& info) { return std::string(info.param.Name); });

// Relies on DealNeedsFullColumns being off in a new TestEngine. Columns 4 and 10 are empty and
// receive entries 58 and 64.
TEST(StockDeal, WithoutTheFillRuleEmptyColumnsTakeACardInRowOne) {
    TestEngine t;
    GameState& s = t.Game.State;
    std::vector<std::string> columns = NineColumnsOf6;
    columns[3] = "";
    Lay(s, columns);
    FillStock(s, 54);
    t.Game.ImgRub_Click(54);
    EXPECT_EQ(ColumnText(s, 4), "5C");
    EXPECT_EQ(ColumnText(s, 10), "5C");
    EXPECT_EQ(ColumnText(s, 1), "d:AS d:AS d:AS d:AS d:AS 9S 5C");
    EXPECT_EQ(s.StockPos, 64);
    EXPECT_EQ(s.HistoryDepth, 1);
}

TEST(StockDeal, EmptyStockDoesNothing) {
    TestEngine t;
    GameState& s = t.Game.State;
    Lay(s, {"9S*"});
    FillStock(s, 104);
    const GameState before = s;
    // The click passes 94 although the stock stands at 104; the board must stay as it is even so.
    t.Game.ImgRub_Click(94);
    EXPECT_EQ(s, before);
    EXPECT_EQ(t.View.Draws, 0);
}

// Dealt in column order: the ace of hearts onto column 3, of spades onto 7.
TEST(StockDeal, RunsCompletedByOneDealGoOntoThePileInColumnOrder) {
    for (bool autoHints : {false, true}) {
        TestEngine t;
        t.Game.Options.SuitCount = 2;
        t.Game.Options.AutoHints = autoHints;
        GameState& s = t.Game.State;
        Lay(s, {"9D", "9D", std::string("d:4S ") + HeartsKingToTwo, "9D", "9D", "9D", SpadesKingToTwo, "9D",
                "9D", "9D"});
        FillStock(s, 84);
        // From position 84, entry 87 lands on column 3 and entry 91 on column 7.
        s.DeckSuit[87] = Hearts;
        s.DeckRank[87] = 1;
        s.DeckSuit[91] = Spades;
        s.DeckRank[91] = 1;
        t.Game.ImgRub_Click(84);
        EXPECT_EQ(s.DoneCount, 2);
        EXPECT_EQ(s.DoneSuit[1], Hearts);
        EXPECT_EQ(s.DoneSuit[2], Spades);
        EXPECT_EQ(ColumnText(s, 3), autoHints ? "4S*" : "4S");  // column 7 was emptied
        EXPECT_EQ(s.ColLen[7], 0);
        // Removing the runs, and marking when AutoHints is on, add no drawing to that of the deal.
        EXPECT_EQ(t.View.Draws, 1);

        // One undo takes back the deal together with both removals.
        t.Game.mnuBack_Click();
        EXPECT_EQ(s.DoneCount, 0);
        EXPECT_EQ(s.StockPos, 84);
        EXPECT_EQ(ColumnText(s, 7), SpadesKingToTwo);  // no empty column for a king run
    }
}

TEST(CompletedRuns, RemovalTurnsTheCardBeneathAndEndsTheSelection) {
    TestEngine t;
    GameState& s = t.Game.State;
    Lay(s, {std::string("d:3D ") + SpadesKingToTwo + " AS", std::string(SpadesKingToTwo) + " AS", "8H* 7H*"});
    s.SelCol = 3;
    s.SelRow = 1;
    t.Game.RemoveCompletedRuns();
    EXPECT_EQ(ColumnText(s, 1), "3D");
    EXPECT_EQ(s.ColLen[2], 0);  // filled its column exactly: nothing to turn
    EXPECT_EQ(ColumnText(s, 3), "8H* 7H*");
    EXPECT_EQ(s.SelCol, 0);
    EXPECT_EQ(s.SelRow, 0);
    EXPECT_EQ(s.DoneCount, 2);
    // Cells of an emptied column must return to zero, not merely fall outside ColLen.
    for (int r = 1; r <= RowCount; ++r) EXPECT_EQ(s.CellFace[2][r] + s.CellSuit[2][r] + s.CellRank[2][r], 0);
    EXPECT_EQ(t.View.Draws, 0);
}

// Column 1 lacks its ace. In column 3 the ace of hearts breaks the spades, leaving only 2S AS in
// sequence at the top.
TEST(CompletedRuns, TwelveCardsStayAndKeepTheSelection) {
    TestEngine t;
    GameState& s = t.Game.State;
    Lay(s, {SpadesKingToTwo, "AS", "KS QS JS 10S 9S 8S 7S 6S 5S 4S 3S 2S AH 2S AS", "8H* 7H*"});
    s.SelCol = 4;
    s.SelRow = 1;
    const GameState before = s;
    t.Game.RemoveCompletedRuns();
    EXPECT_EQ(s, before);
}

}  // namespace
