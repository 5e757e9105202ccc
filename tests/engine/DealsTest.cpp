/*
 * Pins down the three deal modes and the random numbers behind them. Most tests start a new game
 * and read back either the deal sequence or the columns laid from it. Scripted sources replace the
 * random one where the order of the draws matters, so that the unshuffled deck or a rejected draw
 * becomes visible. The last tests cover the ends of the index range and of the generator's output.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>

#include "TestSupport.h"

namespace {

struct DealCase {
    int16_t Mode;
    int16_t Suits;
};

class EveryDeal : public ::testing::TestWithParam<DealCase> {};

// Counts the copies of each suit and rank pair in the whole deal sequence, including cards still
// in the stock.
std::map<std::pair<int, int>, int> CountDeck(const GameState& s) {
    std::map<std::pair<int, int>, int> copies;
    for (int n = 1; n <= DeckSize; ++n) ++copies[{s.DeckSuit[n], s.DeckRank[n]}];
    return copies;
}

TEST_P(EveryDeal, YieldsEachCardOfItsSuitsEquallyOften) {
    const auto [mode, suits] = GetParam();
    TestEngine t;
    t.Game.Options.DealMode = mode;
    t.Game.Options.SuitCount = suits;
    t.Game.mnuNew_Click();
    const auto copies = CountDeck(t.Game.State);
    // Two suits give 26 different cards with 4 copies each, four suits give 52 with 2; both make
    // 104.
    EXPECT_EQ(copies.size(), static_cast<size_t>(13 * suits));
    for (const auto& [card, n] : copies) {
        EXPECT_LT(card.first, suits);
        EXPECT_EQ(n, 8 / suits) << CardText(card.first, card.second);
    }
    // The table holds exactly the first cards of the sequence in deal order.
    const GameState& s = t.Game.State;
    const int laid = mode == Rest ? 104 : 54;
    EXPECT_EQ(s.StockPos, laid);
    for (int n = 1; n <= laid; ++n) {
        // Cards go across the columns before going down a row: card 10 lands in column 10 of row
        // 1, card 11 in column 1 of row 2.
        const int row = (n - 1) / 10 + 1, col = (n - 1) % 10 + 1;
        EXPECT_EQ(s.CellSuit[col][row], s.DeckSuit[n]);
        EXPECT_EQ(s.CellRank[col][row], s.DeckRank[n]);
        // Cards 45 to 50 end columns 5 to 10 in row 5, and 51 to 54 end columns 1 to 4 in row 6.
        // In the short deals these are the ten top cards; in Rest everything laid after them is
        // face up too.
        EXPECT_EQ(s.CellFace[col][row], n > 44 ? FaceUp : FaceDown) << n;
    }
    EXPECT_EQ(t.View.Draws, 1);
    EXPECT_EQ(t.View.Caption(), "Отменить ход");
}

INSTANTIATE_TEST_SUITE_P(ModesAndSuits, EveryDeal,
                         ::testing::Values(DealCase{Hard, 1}, DealCase{Hard, 2}, DealCase{Hard, 4},
                                           DealCase{Easy, 1}, DealCase{Easy, 2}, DealCase{Easy, 4},
                                           DealCase{Rest, 1}, DealCase{Rest, 2}, DealCase{Rest, 4}));

// Draws that take entry j for position j expose the ordered deck itself.
std::vector<double> IdentityDraws() {
    std::vector<double> v;
    // The half keeps the scaled value clear of rounding at a whole number: j = 3 gives 3.5 / 104,
    // which scales back to 3.5 and picks entry 4.
    for (int j = 0; j < DeckSize; ++j) v.push_back((j + 0.5) / DeckSize);
    return v;
}

std::string DeckText(const GameState& s, int from, int to) {
    std::string out;
    for (int n = from; n <= to; ++n) out += (n > from ? " " : "") + CardText(s.DeckSuit[n], s.DeckRank[n]);
    return out;
}

TEST(HardDeal, OrderedDeckStepsTheSuitBeforeEveryCard) {
    RecordingView view;
    ScriptedSource identity(IdentityDraws());
    // The deal mode stays at its default here, and one draw is scripted for each of the 104
    // positions.
    Engine game(view, identity);
    game.Options.SuitCount = 2;
    game.mnuNew_Click();
    EXPECT_EQ(DeckText(game.State, 1, 4), "AH 2S 3H 4S");
    // Rank starts over after 13 cards while the suit keeps alternating, so the second ace is a
    // spade where the first was a heart.
    EXPECT_EQ(DeckText(game.State, 13, 14), "KH AS");

    ScriptedSource identity4(IdentityDraws());
    Engine four(view, identity4);
    four.Options.SuitCount = 4;
    four.mnuNew_Click();
    EXPECT_EQ(DeckText(four.State, 1, 5), "AH 2C 3D 4S 5H");
    // Thirteen ranks and four suits share no factor, so the pairs first repeat after 52 cards and
    // the second half of the ordered deck equals the first.
    for (int j = 53; j <= 104; ++j) {
        EXPECT_EQ(four.State.DeckSuit[j], four.State.DeckSuit[j - 52]);
        EXPECT_EQ(four.State.DeckRank[j], four.State.DeckRank[j - 52]);
    }
}

TEST(HardDeal, RejectionRedrawsTakenEntries) {
    // Every draw lands on entry 1 until it is taken; the source then walks on.
    std::vector<double> v(5, 0.0);
    for (int j = 1; j < DeckSize; ++j) v.push_back((j + 0.5) / DeckSize);
    RecordingView view;
    ScriptedSource source(v);
    Engine game(view, source);
    game.Options.SuitCount = 1;
    game.mnuNew_Click();
    EXPECT_EQ(CountDeck(game.State).size(), 13u);
    // An entry used twice would push another one out, and some rank would no longer have eight
    // copies.
    for (const auto& [card, n] : CountDeck(game.State)) EXPECT_EQ(n, 8);
}

TEST(EasyDeal, EachSuitPackHoldsThirteenRanksOfOneSuit) {
    for (int16_t suits : {1, 2, 4}) {
        TestEngine t;
        t.Game.Options.DealMode = Easy;
        t.Game.Options.SuitCount = suits;
        t.Game.mnuNew_Click();
        const GameState& s = t.Game.State;
        for (int k = 0; k < 8; ++k) {
            int seen = 0;
            // Pack k covers thirteen positions in a row: pack 0 is 1 to 13, pack 4 is 53 to 65.
            for (int n = 13 * k + 1; n <= 13 * k + 13; ++n) {
                EXPECT_EQ(s.DeckSuit[n], k % suits) << "pack " << k;
                seen |= 1 << s.DeckRank[n];
            }
            // The mask has bits 1 to 13 set. Thirteen cards can fill it only if no rank occurs
            // twice.
            EXPECT_EQ(seen, 0x3FFE) << "pack " << k;
        }
        // The first stock row is ten different spades from pack 4.
        int ranks = 0;
        for (int n = 55; n <= 64; ++n) {
            EXPECT_EQ(s.DeckSuit[n], Spades);
            ranks |= 1 << s.DeckRank[n];
        }
        EXPECT_EQ(__builtin_popcount(ranks), 10);
    }
}

TEST(EasyDeal, FourSuitTopCardsAreEightDiamondsAndTwoSpades) {
    TestEngine t;
    t.Game.Options.DealMode = Easy;
    t.Game.Options.SuitCount = 4;
    t.Game.mnuNew_Click();
    const GameState& s = t.Game.State;
    int diamondRanks = 0, spadeRanks = 0;
    for (int c = 1; c <= 10; ++c) {
        const int16_t top = s.ColLen[c];
        // The top cards are numbers 45 to 54. Pack 3, the diamonds, ends at 52, so cards 53 and 54
        // in columns 3 and 4 already come from pack 4, which is spades again.
        if (c == 3 || c == 4) {
            EXPECT_EQ(s.CellSuit[c][top], Spades);
            spadeRanks |= 1 << s.CellRank[c][top];
        } else {
            EXPECT_EQ(s.CellSuit[c][top], Diamonds);
            diamondRanks |= 1 << s.CellRank[c][top];
        }
    }
    EXPECT_EQ(__builtin_popcount(diamondRanks), 8);
    EXPECT_EQ(__builtin_popcount(spadeRanks), 2);
}

TEST(RestDeal, LaysOutTheFixedOrderCellByCell) {
    // Four suits, each column from row 1 upwards; the first five (four) face down.
    const char* expected[10] = {
        "d:KS d:3S d:6H d:9C d:QD 2D 5S 8H JC AC 4D", "d:QS d:2S d:5H d:8C d:JD AD 4S 7H 10C KD 3D",
        "d:JS d:AS d:4H d:7C d:10D KS 3S 6H 9C QD 2D", "d:10S d:KH d:3H d:6C d:9D QS 2S 5H 8C JD AD",
        "d:9S d:QH d:2H d:5C 8D JS AS 4H 7C 10D",      "d:8S d:JH d:AH d:4C 7D 10S KH 3H 6C 9D",
        "d:7S d:10H d:KC d:3C 6D 9S QH 2H 5C 8D",      "d:6S d:9H d:QC d:2C 5D 8S JH AH 4C 7D",
        "d:5S d:8H d:JC d:AC 4D 7S 10H KC 3C 6D",      "d:4S d:7H d:10C d:KD 3D 6S 9H QC 2C 5D",
    };
    TestEngine t;
    t.Game.Options.DealMode = Rest;
    t.Game.Options.SuitCount = 4;
    t.Game.mnuNew_Click();
    for (int c = 1; c <= 10; ++c) EXPECT_EQ(ColumnText(t.Game.State, c), expected[c - 1]) << "column " << c;
    EXPECT_EQ(t.Game.State.StockPos, 104);

    // Two suits read clubs as spades and diamonds as hearts; twice gives the same board.
    TestEngine two;
    two.Game.Options.DealMode = Rest;
    two.Game.Options.SuitCount = 2;
    two.Game.mnuNew_Click();
    const GameState first = two.Game.State;
    two.Game.mnuNew_Click();
    EXPECT_EQ(two.Game.State, first);
    for (int c = 1; c <= 10; ++c) {
        std::string text = expected[c - 1];
        // The replacement works on single letters because no rank is written C or D, and the
        // face-down prefix is a small d.
        for (char& ch : text) ch = ch == 'C' ? 'S' : ch == 'D' ? 'H' : ch;
        EXPECT_EQ(ColumnText(first, c), text) << "column " << c;
    }
}

TEST(NewGame, HardAndEasyGamesDifferFromGameToGame) {
    for (int16_t mode : {Hard, Easy}) {
        TestEngine t;
        t.Game.Options.DealMode = mode;
        t.Game.mnuNew_Click();
        const GameState first = t.Game.State;
        t.Game.mnuNew_Click();
        // Ranks are compared because an easy deal has the same suit order in every game; its
        // shuffling shows in the ranks alone.
        EXPECT_NE(t.Game.State.DeckRank, first.DeckRank) << mode;
    }
}

TEST(DrawIndex, StaysInRangeAtTheEndsOfTheSource) {
    // The largest double below one is the highest value a well-behaved source can return.
    const double belowOne = std::nextafter(1.0, 0.0);
    for (int16_t n : {13, 104}) {
        RecordingView view;
        ScriptedSource source({0.0, belowOne, 1.0, -0.5});
        Engine game(view, source);
        EXPECT_EQ(game.DrawIndex(n), 1);
        EXPECT_EQ(game.DrawIndex(n), n);
        // A source that breaks its contract still cannot index out of range.
        EXPECT_EQ(game.DrawIndex(n), n);
        EXPECT_EQ(game.DrawIndex(n), 1);
    }
}

TEST(SplitMixSource, NeverReachesOne) {
    SplitMixSource source(7);
    for (int i = 0; i < 100000; ++i) {
        const double r = source.Next();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
    }
}

}  // namespace
