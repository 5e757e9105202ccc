/*
 * Tests the hints that mark movable cards. A column's candidate is its whole top run, the face-up
 * cards of one suit that descend by one rank to the top. It is marked when some other column is
 * empty or shows a card one rank above the run's first card; with one-suit hints that card must
 * also share its suit. Table cases cover the choice of run and target, and separate tests cover
 * old selections, an empty table and the ordered deal.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestSupport.h"

namespace {

// Columns listed from column 1; the rest hold a lone ace of clubs, which has
// no target unless some column is empty or shows a two.
void Lay(GameState& s, const std::vector<std::string>& columns) {
    // All ten columns are filled on purpose: a column left out would be empty and so become a
    // target for every other run.
    for (int c = 1; c <= ColumnCount; ++c)
        SetColumn(s, c, c <= static_cast<int>(columns.size()) ? columns[c - 1].c_str() : "AC");
}

// Expected lists the same columns as Columns, and FillersMarked gives the answer for the lone aces
// in the rest.
struct MarkCase {
    const char* Name;
    std::vector<std::string> Columns;
    bool OneSuit;
    std::vector<std::string> Expected;  // the listed columns afterwards
    bool FillersMarked;
};

class Marking : public ::testing::TestWithParam<MarkCase> {};

TEST_P(Marking, MarksEachWholeTopRunThatHasATarget) {
    const MarkCase& m = GetParam();
    TestEngine t;
    // The fillers are clubs and some cases use diamonds, so the game is set to four suits.
    t.Game.Options.SuitCount = 4;
    t.Game.Options.OneSuitHints = m.OneSuit;
    Lay(t.Game.State, m.Columns);
    t.Game.mnuHelpSteps_Click();
    for (size_t i = 0; i < m.Expected.size(); ++i)
        EXPECT_EQ(ColumnText(t.Game.State, static_cast<int>(i) + 1), m.Expected[i]) << "column " << i + 1;
    for (int c = static_cast<int>(m.Columns.size()) + 1; c <= ColumnCount; ++c)
        EXPECT_EQ(ColumnText(t.Game.State, c), m.FillersMarked ? "AC*" : "AC") << "column " << c;
    EXPECT_EQ(t.Game.State.SelCol, 0);
    EXPECT_EQ(t.View.Draws, 1);
}

// A run counts as a whole or not at all: in 8S 7S 6S the six alone would fit the red seven, but
// the run starts at the eight and needs a nine. In 7S 7S the ranks do not descend, so the upper
// seven is a run by itself. An empty column accepts any run, even a king's and even with one-suit
// hints.
INSTANTIATE_TEST_SUITE_P(
    Cases, Marking,
    ::testing::Values(
        MarkCase{
            "FiveOfHeartsOnSixOfSpadesGoesOntoAnySix", {"9S 6S 5H", "6D"}, false, {"9S 6S 5H*", "6D"}, false},
        MarkCase{"OneSuitHintsWantTheSixOfHearts", {"9S 6S 5H", "6D"}, true, {"9S 6S 5H", "6D"}, false},
        MarkCase{"OneSuitHintsTakeTheSixOfHearts", {"9S 6S 5H", "6H"}, true, {"9S 6S 5H*", "6H"}, false},
        MarkCase{"UpperOfTwoSevensIsTheTopRun", {"7S 7S", "8D"}, false, {"7S 7S*", "8D"}, false},
        MarkCase{"FaceDownCardsNeverJoin",
                 {"d:10H d:5S d:4S d:3S d:2S 9H", "10C"},
                 false,
                 {"d:10H d:5S d:4S d:3S d:2S 9H*", "10C"},
                 false},
        MarkCase{"OnlyTheWholeRunCounts", {"8S 7S 6S", "7H"}, false, {"8S 7S 6S", "7H"}, false},
        MarkCase{"WholeRunOntoANine", {"10D 8S 7S 6S", "9H"}, false, {"10D 8S* 7S* 6S*", "9H"}, false},
        MarkCase{
            "HeartsEightOntoNineOfHeartsOnly", {"8H 7H", "9H", "9S"}, true, {"8H* 7H*", "9H", "9S"}, false},
        MarkCase{"AnyNineWithoutOneSuitHints", {"8H 7H", "9S"}, false, {"8H* 7H*", "9S"}, false},
        MarkCase{"KingRunNeedsAnEmptyColumn", {"KS QS", "3D"}, false, {"KS QS", "3D"}, false},
        MarkCase{"EmptyColumnMarksEveryOtherTopRun",
                 {"KS QS", "", "d:2S 5H"},
                 true,
                 {"KS* QS*", "", "d:2S 5H*"},
                 true},
        MarkCase{"NothingToGoAnywhere", {"4S", "9D 9H"}, false, {"4S", "9D 9H"}, false}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(MarkingRun, DropsTheSelectionAndEarlierMarksAndTheClick) {
    TestEngine t;
    Lay(t.Game.State, {"9S* 8S*", "10H", "5D*"});
    GameState& s = t.Game.State;
    s.SelCol = 1;
    s.SelRow = 1;
    s.ClickCol = 3;
    s.ClickRow = 1;
    t.Game.mnuHelpSteps_Click();
    // 9S 8S may go onto the ten; the five of diamonds has nowhere to go.
    EXPECT_EQ(ColumnText(s, 1), "9S* 8S*");
    EXPECT_EQ(ColumnText(s, 3), "5D");
    EXPECT_EQ(s.SelCol, 0);
    EXPECT_EQ(s.SelRow, 0);
    EXPECT_EQ(s.ClickCol, 0);
    EXPECT_EQ(s.ClickRow, 0);

    // A second pass over the marked board must find the same runs, so marks count as face up when
    // runs are measured.
    const GameState once = s;
    t.Game.mnuHelpSteps_Click();
    EXPECT_EQ(s, once);
    EXPECT_EQ(t.View.Draws, 2);
}

TEST(MarkingRun, EmptyTableIsDrawnWithoutMarks) {
    TestEngine t;
    SetColumns(t.Game.State, {});
    t.Game.mnuHelpSteps_Click();
    for (int c = 1; c <= ColumnCount; ++c) EXPECT_EQ(t.Game.State.ColLen[c], 0);
    EXPECT_EQ(t.View.Draws, 1);
}

// The ordered deal holds no jack for the ten of column 5.
TEST(MarkingRun, RestDealMarksEveryTopCardButColumnFive) {
    for (bool oneSuit : {false, true}) {
        TestEngine t;
        t.Game.Options.SuitCount = 4;
        t.Game.Options.DealMode = Rest;
        t.Game.Options.AutoHints = true;
        t.Game.Options.OneSuitHints = oneSuit;
        t.Game.mnuNew_Click();
        const GameState& s = t.Game.State;
        for (int c = 1; c <= ColumnCount; ++c) {
            for (int r = 1; r < s.ColLen[c]; ++r) EXPECT_NE(s.CellFace[c][r], FaceMarked);
            // The top cards are the diamonds 4 3 2 A 10 9 8 7 6 5. Each finds the next higher one
            // on another column except the ten, and as all share a suit, both hint settings agree.
            EXPECT_EQ(s.CellFace[c][s.ColLen[c]], c == 5 ? FaceUp : FaceMarked) << c;
        }
        // With automatic hints, dealing and marking still end in a single draw.
        EXPECT_EQ(t.View.Draws, 1);
    }
}

}  // namespace
