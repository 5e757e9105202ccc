/*
 * Starts a new game: resets the board, fills the 104-card deal sequence in the way the deal mode
 * asks for, and lays cards out row by row, ten to a row. The shuffled and pack builders place 54
 * cards and keep 50 in stock; the ordered one places all of them. ResetGame has to run first,
 * because the layout counts on from StockPos and relies on the faces and column lengths set there.
 */
#include <cmath>

#include "Engine.h"

namespace {

// Steps the suit the way the ordered deck and the Rest deal both do.
int16_t NextSuit(int16_t s, int16_t suitCount) {
    // With one suit the value passes through unchanged, so a deck started on suit 0 stays there.
    if (suitCount == 2) return s == 0 ? 1 : 0;
    if (suitCount == 4) return s < 3 ? s + 1 : 0;
    return s;
}

}  // namespace

void Engine::mnuNew_Click() {
    ResetGame();
    if (Options.DealMode == Hard)
        BuildShuffledDeck();
    else if (Options.DealMode == Easy)
        BuildPackDeck();
    else if (Options.DealMode == Rest)
        BuildOrderedDeal();
    // The hint marking draws the board itself, so either branch draws once.
    if (Options.AutoHints)
        mnuHelpSteps_Click();
    else
        view_.DrawBoard();
}

// Scales to 1..n: with n = 13, a value of 0.5 gives floor(6.5) + 1 = 7.
int16_t Engine::DrawIndex(int16_t n) {
    const double r = random_.Next();
    int16_t i = static_cast<int16_t>(std::floor(r * n)) + 1;
    // r < 1 keeps the product below n, but a source that misbehaves must
    // still never index past the end.
    if (i > n) i = n;
    if (i < 1) i = 1;
    return i;
}

// Copies suits and ranks only. Position 45 lands in row 5, column 5. The test comes last, so at
// least one card is dealt.
void Engine::LayOutDealt(int16_t count) {
    GameState& s = State;
    do {
        s.StockPos += 1;
        const int row = (s.StockPos - 1) / ColumnCount + 1;
        const int col = (s.StockPos - 1) % ColumnCount + 1;
        s.CellSuit[col][row] = s.DeckSuit[s.StockPos];
        s.CellRank[col][row] = s.DeckRank[s.StockPos];
    } while (s.StockPos < count);
}

void Engine::BuildShuffledDeck() {
    OneBased<int16_t, DeckSize> suit{};
    OneBased<int16_t, DeckSize> rank{};
    int16_t s = 0;
    int16_t r = 0;
    // Suit and rank step together. Neither 2 nor 4 shares a factor with 13, so the pairs repeat
    // only after 26 or 52 cards, and 104 cards hold every pair equally often.
    for (int j = 1; j <= DeckSize; ++j) {
        s = NextSuit(s, Options.SuitCount);
        r = r < 13 ? r + 1 : 1;
        suit[j] = s;
        rank[j] = r;
    }
    // Rejection instead of swapping: every position takes a card chosen
    // uniformly among those not yet taken.
    for (int j = 1; j <= DeckSize; ++j) {
        int16_t i = DrawIndex(DeckSize);
        while (rank[i] == 0) i = DrawIndex(DeckSize);
        State.DeckSuit[j] = suit[i];
        State.DeckRank[j] = rank[i];
        // Rank 0 marks the card as taken, which is what the redraw loop above tests.
        rank[i] = 0;
    }
    LayOutDealt(54);
}

void Engine::BuildPackDeck() {
    if (Options.SuitCount == 1)
        for (int k = 0; k < 8; ++k) AppendSpadesPack();
    else if (Options.SuitCount == 2)
        for (int k = 0; k < 4; ++k) AppendTwoSuitPacks();
    else if (Options.SuitCount == 4)
        for (int k = 0; k < 2; ++k) AppendFourSuitPacks();
    // The packs used StockPos as their write position and left it at 104; the layout needs it as
    // the count of cards dealt.
    State.StockPos = 0;
    LayOutDealt(54);
}

// Each pack is the 13 ranks of one suit in random order, appended after StockPos, so every block
// of 13 in the sequence is a complete suit.
void Engine::AppendSuitPacks(int16_t packs, bool writeSuit) {
    for (int16_t s = 0; s < packs; ++s) {
        OneBased<int16_t, 13> pool{};
        for (int k = 1; k <= 13; ++k) pool[k] = static_cast<int16_t>(k);
        for (int n = 0; n < 13; ++n) {
            int16_t i = DrawIndex(13);
            while (pool[i] == 0) i = DrawIndex(13);
            State.StockPos += 1;
            if (writeSuit) State.DeckSuit[State.StockPos] = s;
            State.DeckRank[State.StockPos] = pool[i];
            pool[i] = 0;
        }
    }
}

// One-suit packs leave the suits as the reset wrote them: spades.
void Engine::AppendSpadesPack() { AppendSuitPacks(1, false); }
void Engine::AppendTwoSuitPacks() { AppendSuitPacks(2, true); }
void Engine::AppendFourSuitPacks() { AppendSuitPacks(4, true); }

void Engine::BuildOrderedDeal() {
    GameState& g = State;
    // One above the king, because the loop steps down before it writes.
    int16_t r = 14;
    int16_t s = 0;
    for (int n = 1; n <= DeckSize; ++n) {
        r -= 1;
        g.DeckSuit[n] = s;
        g.DeckRank[n] = r;
        if (r == 1) {
            r = 14;
            s = NextSuit(s, Options.SuitCount);
        }
    }
    // Replaces the reset's lengths for 54 cards: 4 * 11 + 6 * 10 = 104.
    for (int c = 1; c <= ColumnCount; ++c) g.ColLen[c] = c <= 4 ? 11 : 10;
    do {
        g.StockPos += 1;
        const int row = (g.StockPos - 1) / ColumnCount + 1;
        const int col = (g.StockPos - 1) % ColumnCount + 1;
        if (g.StockPos > 44) g.CellFace[col][row] = FaceUp;
        g.CellSuit[col][row] = g.DeckSuit[g.StockPos];
        g.CellRank[col][row] = g.DeckRank[g.StockPos];
    } while (g.StockPos < DeckSize);
}
