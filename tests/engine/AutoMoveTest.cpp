/*
 * Exercises the two moves that need no clicked target card: AutoMoveRun, which picks the column
 * itself, and lblZ_Click, which puts the selected run into an empty column. Boards are laid from
 * text, played through a real engine with a recording view, and read back as text. In that text d:
 * stands for a face-down card and * for a marked one. Undo is run as well, to show that the stored
 * snapshot restores the board.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestSupport.h"

namespace {

// Listed columns from column 1, "" for an empty one; the rest hold a lone ace
// of clubs, which is never a target.
void Lay(GameState& s, const std::vector<std::string>& columns) {
    for (int c = 1; c <= ColumnCount; ++c)
        SetColumn(s, c, c <= static_cast<int>(columns.size()) ? columns[c - 1].c_str() : "AC");
}

// Looks only at rows within the column lengths.
bool AnyMark(const GameState& s) {
    for (int c = 1; c <= ColumnCount; ++c)
        for (int r = 1; r <= s.ColLen[c]; ++r)
            if (s.CellFace[c][r] == FaceMarked) return true;
    return false;
}

// One board, the clicked card and the expected texts: Source is the clicked column afterwards,
// Received the target column. Received is not compared when nothing moves.
struct AutoCase {
    const char* Name;
    std::vector<std::string> Columns;
    int16_t Col, Row;
    int16_t Target;  // 0: nothing moves
    const char* Source;
    const char* Received;
};

class AutoMove : public ::testing::TestWithParam<AutoCase> {};

TEST_P(AutoMove, ChoosesTheTargetColumn) {
    const AutoCase& c = GetParam();
    TestEngine t;
    GameState& s = t.Game.State;
    Lay(s, c.Columns);
    // Taken before the move, so the undo at the end has something to compare with.
    const std::string before = c.Target ? ColumnText(s, c.Target) : "";
    s.ClickCol = c.Col;
    s.ClickRow = c.Row;
    t.Game.AutoMoveRun();
    EXPECT_EQ(ColumnText(s, c.Col), c.Source);
    if (c.Target) {
        EXPECT_EQ(ColumnText(s, c.Target), c.Received);
    }
    // A move stores exactly one snapshot; a refused one must store none.
    EXPECT_EQ(s.HistoryDepth, c.Target ? 1 : 0);
    EXPECT_EQ(s.ClickCol, c.Col);
    EXPECT_EQ(s.ClickRow, c.Row);
    // AutoMoveRun leaves the drawing to its caller.
    EXPECT_EQ(t.View.Draws, 0);
    if (c.Target) {
        t.Game.mnuBack_Click();
        EXPECT_EQ(ColumnText(s, c.Target), before);
    }
}

// The cases fix the order of choice. A top card of the same suit and one rank higher wins, so 7H
// passes 8S for 8H, and 10S goes to JS although column 2 is empty. Between equal targets the lower
// column wins: 4 before 8 for the sevens, 3 before 9 for the empty ones. A king can only go to an
// empty column, and cards that do not form a run stay put even with a fitting target.
INSTANTIATE_TEST_SUITE_P(
    Cases, AutoMove,
    ::testing::Values(
        AutoCase{"SameSuitNotAnyEight",
                 {"d:AS d:3C 7H", "8S", "AC", "AC", "AC", "AC", "8H"},
                 1,
                 3,
                 7,
                 "d:AS 3C",
                 "8H 7H"},
        AutoCase{
            "LowestOfTwoTargets", {"6D", "AC", "AC", "7D", "AC", "AC", "AC", "7D"}, 1, 1, 4, "", "7D 6D"},
        AutoCase{
            "FirstEmptyColumn", {"AC", "5C 4C", "", "AC", "AC", "AC", "AC", "AC", ""}, 2, 1, 3, "", "5C 4C"},
        AutoCase{"SameSuitBeforeEmpty",
                 {"AC", "", "AC", "AC", "AC", "JS", "AC", "AC", "10S"},
                 9,
                 1,
                 6,
                 "",
                 "JS 10S"},
        AutoCase{"KingIntoEmpty", {"d:4H KH QH", "AC", ""}, 1, 2, 3, "4H", "KH QH"},
        AutoCase{"KingWithoutEmptyStays", {"d:4H KH QH"}, 1, 2, 0, "d:4H KH QH", ""},
        AutoCase{"WholeColumnTurnsNothing",
                 {"6D 5D", "AC", "AC", "AC", "AC", "AC", "AC", "7D"},
                 1,
                 1,
                 8,
                 "",
                 "7D 6D 5D"},
        AutoCase{"NotARun", {"7H 6S", "AC", "AC", "AC", "AC", "AC", "AC", "8H"}, 1, 1, 0, "7H 6S", ""},
        AutoCase{"NoTarget", {"7H", "8S"}, 1, 1, 0, "7H", ""}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(AutoMoveRun, EndsTheSelectionWhetherOrNotAnythingMoves) {
    for (bool moves : {true, false}) {
        TestEngine t;
        GameState& s = t.Game.State;
        // 6H fits on 7H. In the other round the clicked card is 5D, which has neither a 6D nor an
        // empty column to go to.
        Lay(s, {"9S* 8S*", moves ? "6H" : "6H 5D", "7H"});
        s.SelCol = 1;
        s.SelRow = 1;
        s.ClickCol = 2;
        s.ClickRow = s.ColLen[2];
        t.Game.AutoMoveRun();
        EXPECT_EQ(s.SelCol, 0);
        EXPECT_EQ(s.SelRow, 0);
        EXPECT_FALSE(AnyMark(s));
        EXPECT_EQ(s.HistoryDepth, moves ? 1 : 0);
        // The snapshot holds the board with its marks already gone.
        if (moves) {
            // Indices are entry, column, row: this is the 9S that was marked before the call.
            EXPECT_EQ(t.Game.Hist().CellFace[1][1][1], FaceUp);
        }
    }
}

// Covers both refusals: an empty column with nothing selected, then a selection with a column that
// holds a card. Comparing the whole state shows that not even the click fields change.
TEST(EmptyColumnBase, DoesNothingWithoutASelectionOrOnACard) {
    TestEngine t;
    GameState& s = t.Game.State;
    Lay(s, {"9S 8S*", ""});
    const GameState unselected = s;
    t.Game.lblZ_Click(2);
    EXPECT_EQ(s, unselected);

    s.SelCol = 1;
    s.SelRow = 2;
    const GameState selected = s;
    t.Game.lblZ_Click(3);
    EXPECT_EQ(s, selected);
    EXPECT_EQ(t.View.Draws, 0);
    // Storing a snapshot sets the caption, so no caption means no undo entry either.
    EXPECT_TRUE(t.View.Captions.empty());
}

TEST(EmptyColumnBase, MovesTheSelectedRunIntoRowOne) {
    for (bool autoHints : {false, true}) {
        TestEngine t;
        t.Game.Options.AutoHints = autoHints;
        GameState& s = t.Game.State;
        Lay(s, {"AC", "", "AC", "AC", "AC", "d:AS d:AS d:AS d:5H 9S 8S 7S"});
        s.ClickCol = 6;
        s.ClickRow = 5;
        t.Game.SelectRun();
        t.Game.lblZ_Click(2);
        EXPECT_EQ(ColumnText(s, 2), "9S 8S 7S");
        EXPECT_EQ(ColumnText(s, 6), "d:AS d:AS d:AS 5H");
        EXPECT_EQ(s.SelCol, 0);
        EXPECT_EQ(s.SelRow, 0);
        // Holds with hints on as well: no column is empty, and no 2, 6 or 10 lies on top for the
        // aces, 5H or the 9S run.
        EXPECT_FALSE(AnyMark(s));
        EXPECT_EQ(t.View.Draws, 1);
        EXPECT_EQ(t.View.Caption(), "Отменить ход (всего 1)");

        // Stored while the run was still marked; the undo takes the marks off.
        EXPECT_EQ(t.Game.Hist().CellFace[1][6][5], FaceMarked);
        t.Game.mnuBack_Click();
        // The undo empties column 2 again, so with hints on the run has a target and is marked
        // afresh; otherwise its stored marks are cleared.
        EXPECT_EQ(ColumnText(s, 6),
                  autoHints ? "d:AS d:AS d:AS d:5H 9S* 8S* 7S*" : "d:AS d:AS d:AS d:5H 9S 8S 7S");
        EXPECT_EQ(s.ColLen[2], 0);
    }
}

TEST(EmptyColumnBase, WholeColumnLeavesItsSourceEmpty) {
    TestEngine t;
    GameState& s = t.Game.State;
    Lay(s, {"KD QD JD", ""});
    s.ClickCol = 1;
    s.ClickRow = 1;
    t.Game.SelectRun();
    t.Game.lblZ_Click(2);
    EXPECT_EQ(s.ColLen[1], 0);
    EXPECT_EQ(ColumnText(s, 2), "KD QD JD");
    // Neither value is ever negative, so a zero sum means both are zero, in every row of the grid.
    for (int r = 1; r <= RowCount; ++r) EXPECT_EQ(s.CellSuit[1][r] + s.CellRank[1][r], 0);
}

}  // namespace
