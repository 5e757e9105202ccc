/*
 * Checks a board in widening steps. Lengths, stock position and other scalars are bounded first,
 * because the cell scans, the selection check and the card tallies use them as indices. Each
 * cell's suit and rank is then range-checked before it serves as an index into the count tables.
 * The state is only read, and the first failure returns at once, so a later check can rely on the
 * earlier ones.
 */
#include "Consistency.h"

#include "Runs.h"

namespace {

std::string At(const char* what, int col, int row) {
    return std::string(what) + " at column " + std::to_string(col) + " row " + std::to_string(row);
}

std::string In(const char* what, int col) {
    return std::string(what) + " in column " + std::to_string(col);
}

// Both ends count. A range whose upper end is below its lower end refuses every value, which the
// selected-row check uses for an empty column.
bool Between(int v, int lo, int hi) {
    return v >= lo && v <= hi;
}

// Face-up king to ace of one suit in consecutive rows, anywhere in the column.
bool HoldsCompletedRun(const GameState& s, int c) {
    // Plain 0-based rows: the check runs after every action of the tests.
    const int16_t* face = s.CellFace[c].Items;
    const int16_t* suit = s.CellSuit[c].Items;
    const int16_t* rank = s.CellRank[c].Items;
    // The bound keeps i + k below the column length, so a column of fewer than 13 cards never
    // enters the loop.
    for (int i = 0; i + 13 <= s.ColLen[c]; ++i) {
        // k counts the cards matched so far and sets the next expected rank: 13 at k = 0, 1 at k =
        // 12. Unlike FindTopRun, this also finds a run with other cards lying on it.
        int k = 0;
        while (k < 13 && IsFaceUp(face[i + k]) && suit[i + k] == suit[i] && rank[i + k] == 13 - k) ++k;
        if (k == 13) return true;
    }
    return false;
}

}  // namespace

std::string CheckBoard(const GameState& s, const GameOptions& o) {
    // The default suit count 0 is refused here too, which also keeps the divisions by it further
    // down valid.
    if (o.SuitCount != 1 && o.SuitCount != 2 && o.SuitCount != 4) return "suit count not 1, 2 or 4";
    const bool rest = o.DealMode == Rest;

    // Bounds first: everything after indexes by them.
    const int maxLen = rest ? 23 : 83;
    for (int c = 1; c <= ColumnCount; ++c)
        if (!Between(s.ColLen[c], 0, maxLen)) return In("length out of bounds", c);
    // The Rest deal lays out the whole sequence. The other modes open with 54 cards and then deal
    // ten at a time, giving 54, 64 and so on up to 104, so the last digit stays 4.
    if (rest ? s.StockPos != DeckSize : (s.StockPos < 54 || s.StockPos > DeckSize || s.StockPos % 10 != 4))
        return "stock position " + std::to_string(s.StockPos);
    if (!Between(s.DoneCount, 0, PileSize)) return "completed runs " + std::to_string(s.DoneCount);
    if (!Between(s.HistoryDepth, 0, 1000)) return "history depth " + std::to_string(s.HistoryDepth);
    // Zero is legal for both: a reset and the hint marking write it.
    if (!Between(s.ClickCol, 0, ColumnCount) || !Between(s.ClickRow, 0, RowCount))
        return "click out of bounds";

    // 1, 2: cards below the length, nothing above; face-down cards under face-up ones.
    for (int c = 1; c <= ColumnCount; ++c) {
        const int16_t* faces = s.CellFace[c].Items;  // 0-based, for speed
        const int16_t* suits = s.CellSuit[c].Items;
        const int16_t* ranks = s.CellRank[c].Items;
        // Row of the last face-down card seen, which is also their number as long as they fill the
        // column from row 1 without a gap.
        int faceDown = 0;
        for (int r = 1; r <= RowCount; ++r) {
            const int16_t face = faces[r - 1];
            if (!Between(face, FaceDown, FaceMarked)) return At("face value", c, r);
            // Above the length only suit and rank must be zero; a stray mark up there is left to
            // the selection check.
            if (r > s.ColLen[c]) {
                if (suits[r - 1] != 0 || ranks[r - 1] != 0) return At("card above the length", c, r);
                continue;
            }
            if (!Between(ranks[r - 1], 1, 13) || !Between(suits[r - 1], 0, o.SuitCount - 1))
                return At("card out of range", c, r);
            if (face == FaceDown) {
                // For faces down, up, down the third row finds faceDown at 1 instead of 2 and is
                // reported.
                if (faceDown != r - 1) return At("face-down card on a face-up card", c, r);
                faceDown = r;
            }
        }
        // The opening layouts turn up positions 45 to 54, which leaves five face-down cards in
        // columns 1 to 4 and four in the others. Play adds none.
        if (faceDown > 5) return In("more than five face-down cards", c);
        if (s.ColLen[c] > 0 && !IsFaceUp(s.CellFace[c][s.ColLen[c]])) return In("top card face down", c);
    }

    // 3: a selection is a run and is exactly what is marked, over the whole grid.
    if (!Between(s.SelCol, 0, ColumnCount)) return "selected column out of bounds";
    // Marks are not compared without a selection, since mnuHelpSteps_Click marks runs while
    // selecting nothing.
    if (s.SelCol == 0) {
        if (s.SelRow != 0) return "selected row without a selected column";
    } else {
        if (!Between(s.SelRow, 1, s.ColLen[s.SelCol])) return "selected row outside its column";
        if (!IsRunFrom(s, s.SelCol, s.SelRow)) return "selection is not a run";
        for (int c = 1; c <= ColumnCount; ++c)
            for (int r = 1; r <= RowCount; ++r) {
                const bool selected = c == s.SelCol && r >= s.SelRow && r <= s.ColLen[c];
                if ((s.CellFace[c].Items[r - 1] == FaceMarked) != selected)
                    return At("mark differs from selection", c, r);
            }
    }

    // 4: table, stock and pile hold the deal sequence, which holds each card
    // of the game's suits equally often.
    int dealt[4][14] = {};
    // held counts the full sequence, dealt only the part that has left the stock.
    int held[4][14] = {};
    for (int n = 1; n <= DeckSize; ++n) {
        if (!Between(s.DeckSuit[n], 0, o.SuitCount - 1) || !Between(s.DeckRank[n], 1, 13))
            return "deal sequence card out of range at " + std::to_string(n);
        if (n <= s.StockPos) ++dealt[s.DeckSuit[n]][s.DeckRank[n]];
        ++held[s.DeckSuit[n]][s.DeckRank[n]];
    }
    // The deck is eight sets of 13 ranks, so each card occurs 8 times with one suit, 4 times with
    // two and twice with four.
    for (int suit = 0; suit < o.SuitCount; ++suit)
        for (int rank = 1; rank <= 13; ++rank)
            if (held[suit][rank] != 8 / o.SuitCount) return "deal sequence copies of " + std::to_string(rank);
    // After a normal opening this is 54 + 50 + 0.
    if (TableCards(s) + (DeckSize - s.StockPos) + 13 * s.DoneCount != DeckSize) return "card count not 104";
    // Takes every card on the table off the dealt tally; the cell scan has already kept these
    // indices in range.
    for (int c = 1; c <= ColumnCount; ++c)
        for (int r = 0; r < s.ColLen[c]; ++r) --dealt[s.CellSuit[c].Items[r]][s.CellRank[c].Items[r]];
    for (int i = 1; i <= PileSize; ++i) {
        // Suit 0 is also a valid pile entry, so DoneCount alone tells used entries from unused
        // ones.
        if (i > s.DoneCount) {
            if (s.DoneSuit[i] != 0) return "pile entry above the count";
            continue;
        }
        if (!Between(s.DoneSuit[i], 0, o.SuitCount - 1)) return "pile suit out of range";
        // A pile entry stores only its suit and stands for all 13 ranks of it.
        for (int rank = 1; rank <= 13; ++rank) --dealt[s.DoneSuit[i]][rank];
    }
    // A missing card leaves a positive tally and a surplus one a negative tally, so both show up
    // as nonzero.
    for (int suit = 0; suit < 4; ++suit)
        for (int rank = 1; rank <= 13; ++rank)
            if (dealt[suit][rank] != 0) return "cards differ from the dealt ones";

    // 6
    for (int c = 1; c <= ColumnCount; ++c)
        if (HoldsCompletedRun(s, c)) return In("completed run left", c);
    return std::string();
}
