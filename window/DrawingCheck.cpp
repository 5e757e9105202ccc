/*
 * Checks what the elements show against the game state, and offers plain models of painting and
 * hit testing over the same elements. CheckDrawing works out the expected rectangles and pictures
 * again, mostly from its own numbers, so a layout change in DrawBoard.cpp has to be made here too.
 * It returns the first mismatch as text, or an empty string when all agree. MapShownPictures and
 * HitTestByOrder depend only on the elements, and nothing here changes the state or the elements.
 */
#include "DrawingCheck.h"

#include <string_view>

namespace {

std::string Name(std::string_view what, int index) {
    return std::string(what) + "(" + std::to_string(index) + ")";
}

std::string PictureText(PictureRef p) {
    switch (p.Kind) {
        case PictureRef::None:
            return "none";
        case PictureRef::CnImg:
            return Name("cnImg", p.Index);
        case PictureRef::CnImgM:
            return Name("cnImgM", p.Index);
        case PictureRef::Stock:
            return Name("stock", p.Index);
    }
    return "?";
}

std::string RectText(Rect r) {
    return "(" + std::to_string(r.X) + ", " + std::to_string(r.Y) + ") " + std::to_string(r.W) + "x" +
           std::to_string(r.H);
}

// "" when the element is shown at the rect with the picture, else why not.
// The check runs after every event of the fuzzer and the soak, so names are
// spelled out only for a failure.
std::string Expect(const Element& e, std::string_view what, int index, Rect where, PictureRef picture) {
    // Visibility comes first, then the rectangle, then the picture, so a hidden element is
    // reported as hidden even when it is also misplaced.
    if (!e.Visible()) return Name(what, index) + " hidden, expected shown";
    if (!(e.Bounds() == where))
        return Name(what, index) + " at " + RectText(e.Bounds()) + ", expected " + RectText(where);
    if (!(e.Picture() == picture))
        return Name(what, index) + " shows " + PictureText(e.Picture()) + ", expected " +
               PictureText(picture);
    return "";
}

std::string CheckColumn(const GameState& s, const BoardElements& e, int col) {
    const int16_t x = ColumnLeft(col);
    const int len = s.ColLen[col];
    // Checked before the loop, which stops at row 100: a longer column would never reach its top
    // card, and the missing full picture would go unnoticed.
    if (len < 0 || len > 100) return "column " + std::to_string(col) + " length " + std::to_string(len);
    int16_t y = 15;
    for (int row = 1; row <= 100; ++row) {
        const int16_t i = SlotIndex(static_cast<int16_t>(col), static_cast<int16_t>(row));
        const Element& slot = e.Img[i];
        if (row > len) {
            // Unused slots only have to be hidden; where they lie is not checked.
            if (slot.Visible()) return Name("Img", i) + " shown above the top card";
            continue;
        }
        const int16_t face = s.CellFace[col][row];
        const int16_t suit = s.CellSuit[col][row];
        const int16_t rank = s.CellRank[col][row];
        // A face-down card below the top shows only a back, so its suit and rank don't matter to
        // the drawing. The top card always shows a face and must be a real card.
        if (face != FaceDown || row == len)
            if (suit < 0 || suit > 3 || rank < 1 || rank > 13) return Name("Img", i) + " holds no card";
        const int16_t normal = static_cast<int16_t>(suit * 13 + rank);
        // The marked faces follow the 52 normal ones: suit 2, rank 5 is 2 * 13 + 5 = 31, and 83
        // when marked.
        const int16_t marked = static_cast<int16_t>(normal + 52);
        Rect where{x, y, 71, 96};
        PictureRef picture;
        if (row == len) {
            picture = {PictureRef::CnImg, face == FaceUp ? normal : marked};
        } else if (face == FaceDown) {
            where.H = 7;
            picture = {PictureRef::CnImg, static_cast<int16_t>(row == 1 ? 105 : 106)};
        } else {
            where.H = 28;
            picture = {PictureRef::CnImgM, face == FaceUp ? normal : marked};
        }
        std::string why = Expect(slot, "Img", i, where, picture);
        if (!why.empty()) return why;
        // The next slot starts where this one ends, so the expected top depends on every card
        // below it in the column: 7 for a back, 28 for a face strip.
        y = static_cast<int16_t>(y + where.H);
    }
    const Element& base = e.lblZ[col];
    // The column base must be shown even when cards cover it, and its rectangle does not depend on
    // the column's length.
    if (!base.Visible()) return Name("lblZ", col) + " hidden";
    if (!(base.Bounds() == Rect{x, 15, 71, 96}))
        return Name("lblZ", col) + " at " + RectText(base.Bounds()) + ", expected " +
               RectText({x, 15, 71, 96});
    return "";
}

std::string CheckStock(const GameState& s, const BoardElements& e) {
    int16_t left = 890;
    for (int16_t p : StockPositions) {
        const Element& rub = e.ImgRub(p);
        const PictureRef own{PictureRef::Stock, p};
        const Size16 size = PictureSize(own);
        // At most one picture may be shown, the one whose position equals StockPos. If StockPos
        // matches none of them, all must be hidden.
        if (p == s.StockPos) {
            std::string why = Expect(rub, "ImgRub", p, {left, 15, size.W, size.H}, own);
            if (!why.empty()) return why;
        } else if (rub.Visible()) {
            return Name("ImgRub", p) + " shown at stock position " + std::to_string(s.StockPos);
        }
        // Advances for hidden pictures too, because each position keeps its own place in the row.
        left = static_cast<int16_t>(left + 12);
    }
    return "";
}

std::string CheckPile(const GameState& s, const BoardElements& e) {
    // Keeps the reads of DoneSuit below within entries 1 to 8.
    if (s.DoneCount < 0 || s.DoneCount > 8) return "completed runs " + std::to_string(s.DoneCount);
    for (int n = 1; n <= 8; ++n) {
        const Element& ready = e.ImgReady[n];
        if (n > s.DoneCount) {
            if (ready.Visible())
                return Name("ImgReady", n) + " shown with " + std::to_string(s.DoneCount) + " completed runs";
            continue;
        }
        const int16_t suit = s.DoneSuit[n];
        if (suit < 0 || suit > 3) return Name("ImgReady", n) + " of suit " + std::to_string(suit);
        const int16_t king = static_cast<int16_t>((suit + 1) * 13);
        const bool latest = n == s.DoneCount;
        // With three completed runs, the third lies at 126 + 56 = 182 and is 96 high, while the
        // first two are strips of 28 at 126 and 154.
        const Rect where{938, static_cast<int16_t>(126 + 28 * (n - 1)), 71,
                         static_cast<int16_t>(latest ? 96 : 28)};
        std::string why =
            Expect(ready, "ImgReady", n, where, {latest ? PictureRef::CnImg : PictureRef::CnImgM, king});
        if (!why.empty()) return why;
    }
    return "";
}

}  // namespace

// Goes through the columns, the stock and the pile in that order and stops at the first mismatch,
// so one message may hide others.
std::string CheckDrawing(const GameState& s, const BoardElements& e) {
    for (int col = 1; col <= 10; ++col) {
        std::string why = CheckColumn(s, e, col);
        if (!why.empty()) return why;
    }
    std::string why = CheckStock(s, e);
    if (!why.empty()) return why;
    return CheckPile(s, e);
}

// Writes for each pixel which picture covers it and which point of that picture is seen there.
// Elements are visited back to front, so nearer ones overwrite those behind, and pixels nothing
// covers stay 0. The caller provides width * height entries, row by row.
void MapShownPictures(const BoardElements& e, int width, int height, bool sameContent, uint64_t* out) {
    for (int i = 0; i < width * height; ++i) out[i] = 0;
    e.ForEachShownBackToFront([&](const Element& el) {
        uint64_t kind = 0;
        int16_t index = 0;
        if (el.Role() == ElementRole::ColumnBase) {
            // Column bases are keyed by column, not by picture; 5 must stay different from the
            // PictureRef kinds, or a base could pass for a picture.
            kind = 5;
            index = el.Index();
        } else {
            PictureRef p = el.Picture();
            // An element without a picture leaves what lies behind it in the map.
            if (p.Kind == PictureRef::None) return;
            // With sameContent, strips count as the full pictures they are cut from: cnImgM(31)
            // gets the same key as cnImg(31). The back strip is tested after this, once the kind
            // has been folded.
            if (sameContent && p.Kind == PictureRef::CnImgM) p.Kind = PictureRef::CnImg;
            if (sameContent && p.Kind == PictureRef::CnImg && p.Index == StackedBackStripIndex)
                p.Index = FullBackIndex;
            kind = p.Kind;
            index = p.Index;
        }
        const Rect r = el.Bounds();
        // Only the painted range is clipped; offsets still count from the element's real corner.
        // An element at x = -3 starts at pixel 0 with offset 3, so the offsets are never negative
        // and cannot spill into the upper bits.
        const int x0 = r.X < 0 ? 0 : r.X, y0 = r.Y < 0 ? 0 : r.Y;
        const int x1 = r.X + r.W > width ? width : r.X + r.W, y1 = r.Y + r.H > height ? height : r.Y + r.H;
        // Kind from bit 48, index in bits 32 to 47, then 16 bits each for the y and x offsets.
        const uint64_t key = kind << 48 | static_cast<uint64_t>(static_cast<uint16_t>(index)) << 32;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                out[y * width + x] =
                    key | static_cast<uint64_t>(y - r.Y) << 16 | static_cast<uint64_t>(x - r.X);
    });
}

// Tries the elements from front to back, and the first visible one containing the point wins. The
// stock pictures come between slots 301 to 1000 and slots 1 to 300, and the column bases come
// last. Within each group the higher index is in front, so the loops count down. A point that
// meets nothing gives a default Hit.
Hit HitTestByOrder(const BoardElements& e, int x, int y) {
    for (int i = 1000; i >= 301; --i)
        if (e.Img[i].Visible() && e.Img[i].Bounds().Contains(x, y))
            return {Hit::CardSlot, static_cast<int16_t>(i)};
    for (int k = 4; k >= 0; --k) {
        const Element& rub = e.ImgRub(StockPositions[k]);
        if (rub.Visible() && rub.Bounds().Contains(x, y)) return {Hit::StockPicture, StockPositions[k]};
    }
    for (int i = 300; i >= 1; --i)
        if (e.Img[i].Visible() && e.Img[i].Bounds().Contains(x, y))
            return {Hit::CardSlot, static_cast<int16_t>(i)};
    for (int c = 10; c >= 1; --c)
        if (e.lblZ[c].Visible() && e.lblZ[c].Bounds().Contains(x, y))
            return {Hit::ColumnBase, static_cast<int16_t>(c)};
    return {};
}
