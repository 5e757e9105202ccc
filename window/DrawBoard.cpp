/*
 * Brings the board's elements in line with the game state: ten columns, then the stock, then the
 * pile of completed runs. Columns are compared slot by slot with what the elements hold, while the
 * stock and the pile rely on the last drawn values kept in the state. Columns, rows and completed
 * runs count from 1.
 */
#include "DrawBoard.h"

namespace {

constexpr int16_t SlotWidth = 71;
constexpr int16_t BackStripHeight = 7;
constexpr int16_t FaceStripHeight = 28;
constexpr int16_t FullHeight = 96;
constexpr int16_t BoardTop = 15;
constexpr int16_t PileLeft = 938;
constexpr int16_t PileTop = 126;

struct SlotLook {
    int16_t Height;
    PictureRef Picture;
};

// What the slot of a row at or below the top card shows.
SlotLook LookOf(const GameState& s, int col, int row) {
    const int16_t face = s.CellFace[col][row];
    const int16_t suit = s.CellSuit[col][row];
    const int16_t rank = s.CellRank[col][row];
    // The top card shows its whole picture. Whatever is not FaceUp, FaceDown included, gets the
    // marked face here; backs appear only below the top card.
    if (row == s.ColLen[col]) {
        const int16_t i = face == FaceUp ? FaceIndex(suit, rank) : MarkedFaceIndex(suit, rank);
        return {FullHeight, {PictureRef::CnImg, i}};
    }
    if (face == FaceDown)
        return {BackStripHeight, {PictureRef::CnImg, row == 1 ? FirstBackStripIndex : StackedBackStripIndex}};
    const int16_t i = face == FaceUp ? FaceIndex(suit, rank) : MarkedFaceIndex(suit, rank);
    return {FaceStripHeight, {PictureRef::CnImgM, i}};
}

void SetGeometry(Element& e, int16_t left, int16_t top, int16_t width, int16_t height) {
    if (e.Left() != left) e.SetLeft(left);
    if (e.Top() != top) e.SetTop(top);
    if (e.Width() != width) e.SetWidth(width);
    if (e.Height() != height) e.SetHeight(height);
}

// Walks all 100 slots from the back of the column to the front, adding up the heights to get each
// top. Two face-down cards under a face-up one lie at 15, 22 and 29, and the unused slots wait
// hidden at 29 + 96 = 125.
void DrawColumn(const GameState& s, BoardElements& e, int col) {
    const int16_t x = ColumnLeft(col);
    const int len = s.ColLen[col];
    int16_t top = BoardTop;
    bool relayout = false;
    for (int row = 1; row <= 100; ++row) {
        Element& slot = e.Img[SlotIndex(static_cast<int16_t>(col), static_cast<int16_t>(row))];
        const bool holdsCard = row <= len;
        const SlotLook look = holdsCard ? LookOf(s, col, row) : SlotLook{0, {}};
        if (!relayout) {
            // The height of an unused slot does not count, since its look has no real height and
            // the slot stays hidden.
            const bool outOfPlace = slot.Left() != x || slot.Top() != top || slot.Width() != SlotWidth ||
                                    (holdsCard && slot.Height() != look.Height);
            if (outOfPlace) {
                // Set once per column: everything from this row on is now hidden, and the rest of
                // the loop shows each card again after placing it.
                relayout = true;
                // Hidden first, so the re-laid slots never show at their old places.
                for (int r = row; r <= 100; ++r) {
                    Element& later = e.Img[SlotIndex(static_cast<int16_t>(col), static_cast<int16_t>(r))];
                    if (later.Visible()) later.SetVisible(false);
                }
            }
        }
        if (slot.Left() != x) slot.SetLeft(x);
        if (slot.Top() != top) slot.SetTop(top);
        if (slot.Width() != SlotWidth) slot.SetWidth(SlotWidth);
        if (holdsCard) {
            if (slot.Height() != look.Height) slot.SetHeight(look.Height);
            top = static_cast<int16_t>(top + look.Height);
            // Set on every pass, even when nothing moved, because a card can turn or change within
            // the same rectangle.
            slot.SetPicture(look.Picture);
            if (!slot.Visible()) slot.SetVisible(true);
        } else if (slot.Visible()) {
            slot.SetVisible(false);
        }
    }
    SetGeometry(e.lblZ[col], x, BoardTop, SlotWidth, FullHeight);
}

bool IsStockPosition(int16_t pos) {
    for (int16_t p : StockPositions)
        if (p == pos) return true;
    return false;
}

void DrawStock(GameState& s, BoardElements& e) {
    // From 104 on all stock pictures are hidden, whatever was drawn last; below that, nothing is
    // touched until the position changes.
    if (s.StockPos >= 104) {
        for (int16_t p : StockPositions)
            if (e.ImgRub(p).Visible()) e.ImgRub(p).SetVisible(false);
    } else if (s.StockPos != s.DrawnStockPos) {
        for (int16_t p : StockPositions)
            if (e.ImgRub(p).Visible()) e.ImgRub(p).SetVisible(false);
        // A position between deals has no picture of its own: show none
        // rather than reach past the five.
        if (IsStockPosition(s.StockPos)) e.ImgRub(s.StockPos).SetVisible(true);
    }
    s.DrawnStockPos = s.StockPos;
}

void DrawPile(GameState& s, BoardElements& e) {
    // Only the count is compared, so the pile is redrawn when a run is completed or taken back and
    // otherwise left alone.
    if (s.DoneCount == s.DrawnDoneCount) return;
    s.DrawnDoneCount = s.DoneCount;
    for (int n = 1; n <= 8; ++n) {
        Element& ready = e.ImgReady[n];
        const int16_t top = static_cast<int16_t>(PileTop + 28 * (n - 1));
        if (ready.Visible()) ready.SetVisible(false);
        if (ready.Left() != PileLeft) ready.SetLeft(PileLeft);
        if (ready.Top() != top) ready.SetTop(top);
        if (n <= s.DoneCount) {
            // Kings close each suit's 13 faces: suits 0 to 3 give 13, 26, 39 and 52. Only the
            // latest run shows the full picture; those before it show a strip.
            const int16_t king = static_cast<int16_t>((s.DoneSuit[n] + 1) * 13);
            ready.SetPicture({n < s.DoneCount ? PictureRef::CnImgM : PictureRef::CnImg, king});
            if (!ready.Visible()) ready.SetVisible(true);
        }
    }
}

}  // namespace

void DrawBoard(GameState& s, BoardElements& e) {
    for (int col = 1; col <= 10; ++col) DrawColumn(s, e, col);
    DrawStock(s, e);
    DrawPile(s, e);
}

// The lefts run 890, 902, 914, 926, 938 in the order of StockPositions. DrawStock later changes
// only visibility, so this has to run for the pictures to be in place.
void PlaceStockPictures(BoardElements& e) {
    int16_t left = 890;
    for (int16_t p : StockPositions) {
        Element& rub = e.ImgRub(p);
        rub.SetTop(BoardTop);
        rub.SetLeft(left);
        left = static_cast<int16_t>(left + 12);
    }
}
