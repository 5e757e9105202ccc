/*
 * Covers selecting a run and moving it to another column, both through whole card presses and
 * through the selection and move steps called directly. A first press selects; a second press
 * moves the run if the clicked card can take it, and otherwise counts as a new selection. Further
 * tests look at what follows a move: the card uncovered, the snapshot for undo, the run selected
 * again, the completed suit removed and the automatic hints.
 */
#include <gtest/gtest.h>

#include <string>

#include "TestSupport.h"

namespace {

constexpr const char* SpadesKingToTwo = "KS QS JS 10S 9S 8S 7S 6S 5S 4S 3S 2S";

struct SelectCase {
    const char* Name;
    const char* Column;
    int16_t Row;
    const char* Expected;
    int16_t SelRow;  // 0: nothing selected
};

class Selecting : public ::testing::TestWithParam<SelectCase> {};

// Column 2 carries a leftover mark, so each case also shows that a press wipes old marks even when
// nothing gets selected.
TEST_P(Selecting, SelectsOnlyARunFromTheClickedCard) {
    const SelectCase& c = GetParam();
    TestEngine t;
    SetColumns(t.Game.State, {c.Column, "5D*"});
    PressCard(t.Game, 1, c.Row, true);
    const GameState& s = t.Game.State;
    EXPECT_EQ(ColumnText(s, 1), c.Expected);
    EXPECT_EQ(ColumnText(s, 2), "5D");  // earlier marks go whatever happens
    EXPECT_EQ(s.SelCol, c.SelRow ? 1 : 0);
    EXPECT_EQ(s.SelRow, c.SelRow);
    EXPECT_EQ(s.HistoryDepth, 0);
    EXPECT_EQ(t.View.Draws, 1);
}

// The clicked card and all cards above it must be of one suit and descend by one. A click on the
// nine of 9S 8H or 9S 7S therefore selects nothing, while the eight of 9S 8S 7S takes just the
// upper two.
INSTANTIATE_TEST_SUITE_P(Cases, Selecting,
                         ::testing::Values(SelectCase{"TopCardAlone", "d:AS 9S 8H", 3, "d:AS 9S 8H*", 3},
                                           SelectCase{"NineEightSeven", "9S 8S 7S", 1, "9S* 8S* 7S*", 1},
                                           SelectCase{"UpperPart", "9S 8S 7S", 2, "9S 8S* 7S*", 2},
                                           SelectCase{"OtherSuitAbove", "9S 8H", 1, "9S 8H", 0},
                                           SelectCase{"RankGapAbove", "9S 7S", 1, "9S 7S", 0}),
                         [](const auto& info) { return std::string(info.param.Name); });

// Spades seven and six selected in column 7, on a face-down ten.
struct MoveBoard : ::testing::Test {
    // Declared before s, whose initializer refers to it.
    TestEngine t;
    GameState& s = t.Game.State;
    void SetUp() override {
        // Column 3 offers an eight that can take the run, column 4 an eight buried under a three,
        // and column 5 a nine, which is one rank too high.
        SetColumns(s, {"AC", "AC", "d:AS 8D", "8C 3H", "9C", "AC", "d:AS d:10H 7S 6S"});
        PressCard(t.Game, 7, 3, true);
        // A failed assertion here keeps the test body from running on a board without a selection.
        ASSERT_EQ(s.SelCol, 7);
    }
};

TEST_F(MoveBoard, RunGoesOntoAnEightOfAnySuitAndUncoversTheCardBeneath) {
    PressCard(t.Game, 3, 2, true);
    EXPECT_EQ(ColumnText(s, 3), "d:AS 8D 7S 6S");
    // Only the card directly beneath the run is turned; the ace under it stays face down.
    EXPECT_EQ(ColumnText(s, 7), "d:AS 10H");
    EXPECT_EQ(s.SelCol, 0);  // the eight is of another suit
    EXPECT_EQ(s.HistoryDepth, 1);
    EXPECT_EQ(t.View.Caption(), "Отменить ход (всего 1)");
    // The snapshot was taken with the run still marked.
    EXPECT_EQ(t.Game.Hist().CellFace[1][7][3], FaceMarked);

    t.Game.mnuBack_Click();
    EXPECT_EQ(ColumnText(s, 3), "d:AS 8D");
    // The uncovered ten is face down again, and the run returns without the marks its snapshot
    // held.
    EXPECT_EQ(ColumnText(s, 7), "d:AS d:10H 7S 6S");
    EXPECT_EQ(s.SelCol, 0);
}

struct RefusedCase {
    const char* Name;
    int16_t Col, Row;
    const char* Column7;
    int16_t SelCol, SelRow;
};

// MoveBoard is already a test fixture, so the parameter comes in through the interface class
// instead of a second fixture base.
class RefusedMove : public MoveBoard, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedMove, BecomesASelectionFromTheClickedCard) {
    const RefusedCase& c = GetParam();
    PressCard(t.Game, c.Col, c.Row, true);
    EXPECT_EQ(ColumnText(s, 7), c.Column7);
    EXPECT_EQ(ColumnText(s, 3), "d:AS 8D");
    EXPECT_EQ(s.SelCol, c.SelCol);
    EXPECT_EQ(s.SelRow, c.SelRow);
    EXPECT_EQ(s.HistoryDepth, 0);
    // A refused move pushes no snapshot, so the undo caption is never set.
    EXPECT_TRUE(t.View.Captions.empty());
}

// The buried eight is not the start of a run, so the old selection is lost and nothing replaces
// it. A click inside the selected run starts over from that card: row 4 leaves the six selected
// alone.
INSTANTIATE_TEST_SUITE_P(Cases, RefusedMove,
                         ::testing::Values(RefusedCase{"EightNotOnTop", 4, 1, "d:AS d:10H 7S 6S", 0, 0},
                                           RefusedCase{"NineOnTop", 5, 1, "d:AS d:10H 7S 6S", 5, 1},
                                           RefusedCase{"SelectedSevenAgain", 7, 3, "d:AS d:10H 7S* 6S*", 7,
                                                       3},
                                           RefusedCase{"SixOfTheRun", 7, 4, "d:AS d:10H 7S 6S*", 7, 4}),
                         [](const auto& info) { return std::string(info.param.Name); });

// A source run in column 7 is put on column 2. SelRow is the row where the new selection should
// start, or 0 when there should be none.
struct ReselectCase {
    const char* Name;
    const char* Receiving;  // column 2
    const char* Source;     // column 7
    int16_t SourceRow;
    const char* Expected;
    int16_t SelRow;
};

class Reselection : public ::testing::TestWithParam<ReselectCase> {};

TEST_P(Reselection, TakesTheCardsBeneathThatContinueTheRun) {
    const ReselectCase& c = GetParam();
    TestEngine t;
    GameState& s = t.Game.State;
    SetColumns(s, {"AC", c.Receiving, "AC", "AC", "AC", "AC", c.Source});
    t.Game.State.ClickCol = 7;
    t.Game.State.ClickRow = c.SourceRow;
    // Selection and move both take their card from the click fields, so the click is set again
    // between the two calls.
    t.Game.SelectRun();
    s.ClickCol = 2;
    s.ClickRow = s.ColLen[2];
    t.Game.MoveSelection();
    EXPECT_EQ(ColumnText(s, 2), c.Expected);
    EXPECT_EQ(s.SelCol, c.SelRow ? 2 : 0);
    EXPECT_EQ(s.SelRow, c.SelRow);
    // Neither step draws by itself; drawing belongs to the press that calls them.
    EXPECT_EQ(t.View.Draws, 0);
}

// After the move the selection grows downwards through cards of the same suit. 7S 6S on 10H 9S 8S
// becomes a run from row 2, where the ten of hearts stops it. If the receiving card has another
// suit, nothing is selected at all. The completed suit stays in the column and is selected from
// row 1, because removing it is a later step than the move.
INSTANTIATE_TEST_SUITE_P(
    Cases, Reselection,
    ::testing::Values(ReselectCase{"SpadesDownToTheHeartsTen", "10H 9S 8S", "7S 6S", 1, "10H 9S* 8S* 7S* 6S*",
                                   2},
                      ReselectCase{"ReceivingCardOfAnotherSuit", "9S 8H", "5C 7S 6S", 2, "9S 8H 7S 6S", 0},
                      ReselectCase{"StopsAtAFaceDownCard", "d:9S 8S", "7S", 1, "d:9S 8S* 7S*", 2},
                      ReselectCase{"QueenOntoKing", "d:AS KS", "QS", 1, "d:AS KS* QS*", 2},
                      ReselectCase{"AceCompletesTheSuit", SpadesKingToTwo, "5H AS", 2,
                                   "KS* QS* JS* 10S* 9S* 8S* 7S* 6S* 5S* 4S* 3S* 2S* AS*", 1}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(Move, WholeColumnLeavesItEmpty) {
    TestEngine t;
    GameState& s = t.Game.State;
    SetColumns(s, {"7S 6S", "8H"});
    PressCard(t.Game, 1, 1, true);
    PressCard(t.Game, 2, 1, true);
    EXPECT_EQ(s.ColLen[1], 0);
    EXPECT_EQ(ColumnText(s, 2), "8H 7S 6S");
    // The cells left behind must be zeroed, not just cut off by the length.
    for (int r = 1; r <= RowCount; ++r) EXPECT_EQ(s.CellRank[1][r], 0);
}

TEST(Move, NoReselectionWhenTheOptionIsOff) {
    TestEngine t;
    t.Game.Options.SelectAfterMove = false;
    GameState& s = t.Game.State;
    // All four spades would form one run after the move, so with the option on the selection would
    // start at the nine.
    SetColumns(s, {"7S 6S", "9S 8S"});
    PressCard(t.Game, 1, 1, true);
    PressCard(t.Game, 2, 2, true);
    EXPECT_EQ(ColumnText(s, 2), "9S 8S 7S 6S");
    EXPECT_EQ(s.SelCol, 0);
}

TEST(Move, AceCompletingTheSuitLeavesWithTheSelectionInTheSamePress) {
    TestEngine t;
    GameState& s = t.Game.State;
    SetColumns(s, {"AC", SpadesKingToTwo, "AC", "AC", "AC", "AC", "5H AS"});
    PressCard(t.Game, 7, 2, true);
    // Row 12 holds the two, the top card that receives the ace.
    PressCard(t.Game, 2, 12, true);
    EXPECT_EQ(s.ColLen[2], 0);
    EXPECT_EQ(s.DoneCount, 1);
    EXPECT_EQ(s.DoneSuit[1], Spades);
    EXPECT_EQ(s.SelCol, 0);
    EXPECT_EQ(s.SelRow, 0);
    EXPECT_EQ(ColumnText(s, 7), "5H");
    // A single undo takes back both the removal and the move, since the snapshot dates from before
    // the move.
    t.Game.mnuBack_Click();
    EXPECT_EQ(ColumnText(s, 2), SpadesKingToTwo);
    EXPECT_EQ(ColumnText(s, 7), "5H AS");
    EXPECT_EQ(s.DoneCount, 0);
}

// The marks of a left-click move are made before the run it completes is
// removed; what the removal opens up stays unmarked.
TEST(Move, WithAutoHintsMarksBeforeTheRemoval) {
    for (bool emptyColumn : {true, false}) {
        TestEngine t;
        t.Game.Options.AutoHints = true;
        GameState& s = t.Game.State;
        SetColumns(
            s, {"9D", SpadesKingToTwo, "AC", "AC", emptyColumn ? "" : "AC", "AC", "5H AS", "AC", "AC", "AC"});
        PressCard(t.Game, 7, 2, true);
        const int draws = t.View.Draws;
        PressCard(t.Game, 2, 12, true);
        EXPECT_EQ(t.View.Draws, draws + 2);  // the marking's and the press's own
        EXPECT_EQ(s.ColLen[2], 0);
        EXPECT_EQ(s.SelCol, 0);
        // With column 5 empty every top run had a target before the removal;
        // without it the nine of diamonds could go only into the emptied column.
        const char* marked = emptyColumn ? "*" : "";
        // No top card is a ten, six or two when the marking runs, so without an empty column the
        // nine, the five and the aces have no target.
        EXPECT_EQ(ColumnText(s, 1), std::string("9D") + marked);
        EXPECT_EQ(ColumnText(s, 7), std::string("5H") + marked);
        EXPECT_EQ(ColumnText(s, 10), std::string("AC") + marked);
    }
}

TEST(Move, WithAutoHintsLeavesNoSelectionButMarksMovableRuns) {
    for (bool reselect : {true, false}) {
        TestEngine t;
        t.Game.Options.AutoHints = true;
        t.Game.Options.SelectAfterMove = reselect;
        GameState& s = t.Game.State;
        SetColumns(s, {"d:QD 7S 6S", "9S 8S", "10H", "AC", "AC", "AC", "AC", "AC", "AC", "AC"});
        PressCard(t.Game, 1, 2, true);
        PressCard(t.Game, 2, 2, true);
        // Marking drops the selection, so the outcome is the same whether or not the move selected
        // the run again.
        EXPECT_EQ(s.SelCol, 0);
        EXPECT_EQ(ColumnText(s, 2), "9S* 8S* 7S* 6S*");  // onto the ten of hearts
        EXPECT_EQ(ColumnText(s, 3), "10H");
        // The uncovered queen is turned face up but would need a king or an empty column, and
        // there is neither.
        EXPECT_EQ(ColumnText(s, 1), "QD");
    }
}

}  // namespace
