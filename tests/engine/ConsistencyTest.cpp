/*
 * Tests the board checker from both sides: fresh deals must yield an empty report, and boards
 * damaged in one chosen way must yield a report that names the damage. The damaged boards come
 * from a table of cases; the fixture deals a two-suit game in the case's mode, applies its change
 * to the state and looks for the expected words. Cases about completed runs replace the dealt
 * board with one built from eight whole suits.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Consistency.h"
#include "TestSupport.h"

namespace {

constexpr const char* SpadesKingToAce = "KS QS JS 10S 9S 8S 7S 6S 5S 4S 3S 2S AS";
constexpr const char* HeartsKingToAce = "KH QH JH 10H 9H 8H 7H 6H 5H 4H 3H 2H AH";

TEST(BoardCheck, EveryFreshDealPasses) {
    for (int16_t mode : {Hard, Easy, Rest})
        for (int16_t suits : {1, 2, 4}) {
            TestEngine t;
            t.Game.Options.DealMode = mode;
            t.Game.Options.SuitCount = suits;
            t.Game.mnuNew_Click();
            EXPECT_EQ(CheckBoard(t.Game.State, t.Game.Options), "") << mode << " " << suits;
        }
}

// A face left above a column's length is never read: a move into an empty
// column leaves the selection's marks there.
TEST(BoardCheck, IgnoresAStaleMarkAboveTheLengthWhenNothingIsSelected) {
    TestEngine t;
    t.Game.mnuNew_Click();
    t.Game.State.CellFace[1][7] = FaceMarked;
    EXPECT_EQ(CheckBoard(t.Game.State, t.Game.Options), "");
}

// One way to spoil a fresh two-suit deal. Mode picks the deal that Break starts from, and the rows
// and columns used in Break rely on that layout: Hard gives column 1 six cards, Rest gives it
// eleven.
struct BrokenCase {
    const char* Name;
    int16_t Mode;
    std::function<void(GameState&)> Break;
    const char* Finding;
};

class BrokenBoard : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenBoard, IsCaught) {
    const BrokenCase& c = GetParam();
    TestEngine t;
    t.Game.Options.SuitCount = 2;
    t.Game.Options.DealMode = c.Mode;
    t.Game.mnuNew_Click();
    c.Break(t.Game.State);
    // The report is searched for a part of its text, so a change that breaks several rules at once
    // may add further findings without failing the case.
    EXPECT_NE(CheckBoard(t.Game.State, t.Game.Options).find(c.Finding), std::string::npos)
        << CheckBoard(t.Game.State, t.Game.Options);
}

// All 104 cards on the table as eight whole suits, spades and hearts in turn,
// as the two-suit ordered deal holds them.
void EightSuits(GameState& s) {
    // Card 1 is a king of suit 0, card 13 its ace, and card 14 a king of suit 1. The deal sequence
    // must match the columns, or the checker would also report cards that differ from the dealt
    // ones.
    for (int n = 1; n <= DeckSize; ++n) {
        s.DeckSuit[n] = static_cast<int16_t>((n - 1) / 13 % 2);
        s.DeckRank[n] = static_cast<int16_t>(13 - (n - 1) % 13);
    }
    s.StockPos = DeckSize;
    SetColumns(s, {SpadesKingToAce, HeartsKingToAce, SpadesKingToAce, HeartsKingToAce, SpadesKingToAce,
                   HeartsKingToAce, SpadesKingToAce, HeartsKingToAce});
}

// The changes sit right at the edge of a rule. Clubs is the first suit outside a two-suit game,
// row 7 is the first above a six-card column, and stock position 60 falls between the full rows
// that end at 54 and 64. A deal sequence rank is stepped with % 13 + 1, so it stays within 1 to 13
// yet always changes.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenBoard,
    ::testing::Values(
        BrokenCase{"RankZeroOnTheTable", Hard, [](GameState& s) { s.CellRank[1][1] = 0; },
                   "card out of range"},
        BrokenCase{"SuitNotInTheGame", Hard, [](GameState& s) { s.CellSuit[1][6] = Clubs; },
                   "card out of range"},
        BrokenCase{"CardAboveTheLength", Hard, [](GameState& s) { s.CellRank[1][7] = 5; },
                   "above the length"},
        BrokenCase{"FaceDownOnFaceUp", Rest, [](GameState& s) { s.CellFace[1][7] = FaceDown; },
                   "face-down card on"},
        BrokenCase{"TopFaceDown", Hard, [](GameState& s) { s.CellFace[5][5] = FaceDown; },
                   "top card face down"},
        BrokenCase{"SixFaceDown", Rest, [](GameState& s) { s.CellFace[1][6] = FaceDown; }, "more than five"},
        BrokenCase{"FaceValueOutOfRange", Hard, [](GameState& s) { s.CellFace[3][50] = 3; }, "face value"},
        BrokenCase{"MarkOutsideTheSelection", Hard,
                   [](GameState& s) {
                       // Both marked cards are tops of their columns, but the selection covers
                       // column 1 alone, so the mark in column 2 has no owner.
                       s.SelCol = 1;
                       s.SelRow = 6;
                       s.CellFace[1][6] = FaceMarked;
                       s.CellFace[2][6] = FaceMarked;
                   },
                   "mark differs"},
        BrokenCase{"StaleMarkAboveTheLengthWhileSelecting", Hard,
                   [](GameState& s) {
                       s.SelCol = 1;
                       s.SelRow = 6;
                       s.CellFace[1][6] = FaceMarked;
                       s.CellFace[4][9] = FaceMarked;
                   },
                   "mark differs"},
        BrokenCase{"SelectionUnmarked", Hard,
                   [](GameState& s) {
                       s.SelCol = 1;
                       s.SelRow = 6;
                   },
                   "mark differs"},
        BrokenCase{"SelectedRowWithoutAColumn", Hard, [](GameState& s) { s.SelRow = 3; }, "selected row"},
        BrokenCase{"SelectionNotARun", Rest,
                   [](GameState& s) {
                       s.SelCol = 1;
                       s.SelRow = 10;  // AC under 4D
                       s.CellFace[1][10] = FaceMarked;
                       s.CellFace[1][11] = FaceMarked;
                   },
                   "not a run"},
        BrokenCase{"CardMissing", Rest,
                   [](GameState& s) {
                       // Suit, rank and length go together, so no card is left above the length
                       // and the table is simply one card short.
                       s.CellSuit[1][11] = 0;
                       s.CellRank[1][11] = 0;
                       s.ColLen[1] = 10;
                   },
                   "card count"},
        BrokenCase{"CardChanged", Rest, [](GameState& s) { s.CellRank[1][11] = 5; }, "differ from the dealt"},
        BrokenCase{"DealSequenceChanged", Hard,
                   [](GameState& s) { s.DeckRank[104] = s.DeckRank[104] % 13 + 1; }, "deal sequence copies"},
        BrokenCase{"StockPositionOffTheRows", Hard, [](GameState& s) { s.StockPos = 60; }, "stock position"},
        BrokenCase{"NinthCompletedRun", Hard, [](GameState& s) { s.DoneCount = 9; }, "completed runs"},
        BrokenCase{"RestColumnTooLong", Rest, [](GameState& s) { s.ColLen[1] = 24; }, "length out of bounds"},
        BrokenCase{"CompletedRunOnTop", Rest, EightSuits, "completed run left"},
        BrokenCase{"CompletedRunUnderACard", Rest,
                   [](GameState& s) {
                       // The ace moves from column 3 onto the whole suit in column 1, making 14
                       // and 12 cards. All 104 cards are still there, so the buried run is what is
                       // wrong.
                       EightSuits(s);
                       SetColumn(s, 1, (std::string(SpadesKingToAce) + " AS").c_str());
                       SetColumn(s, 3, "KS QS JS 10S 9S 8S 7S 6S 5S 4S 3S 2S");
                   },
                   "completed run left"}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
