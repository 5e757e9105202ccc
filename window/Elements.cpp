/*
 * Stores where each board element lies, whether it shows and which picture it holds, and logs the
 * screen area that visible changes touch. The setters pass geometry through Move, which reports to
 * the one ChangeLog and grows the column's Extent, by which HitTest rules a column out. The
 * BoardElements constructor wires in both pointers, so it must run before a setter is called.
 */
#include "Elements.h"

#include <algorithm>
#include <cassert>
#include <climits>

namespace {

Rect Clamped(int x0, int y0, int x1, int y1) {
    auto c = [](int v) { return static_cast<int16_t>(std::clamp(v, int{INT16_MIN}, int{INT16_MAX})); };
    return {c(x0), c(y0), c(x1 - x0), c(y1 - y0)};
}

Rect Union(const Rect& a, const Rect& b) {
    return Clamped(std::min<int>(a.X, b.X), std::min<int>(a.Y, b.Y), std::max(a.X + a.W, b.X + b.W),
                   std::max(a.Y + a.H, b.Y + b.H));
}

long long Area(const Rect& r) {
    return static_cast<long long>(r.W) * r.H;
}

bool Inside(const Rect& inner, const Rect& outer) {
    return inner.X >= outer.X && inner.Y >= outer.Y && inner.X + inner.W <= outer.X + outer.W &&
           inner.Y + inner.H <= outer.Y + outer.H;
}

// True when the union of the two is exactly their bounding rect: stacked in
// one column of the same width, or side by side in one row of the same height,
// touching or overlapping. Strips of a column being laid out meet this way.
bool JoinsExactly(const Rect& a, const Rect& b) {
    // The <= lets rects that only touch join: Y 0 with H 20 and Y 20 with H 5 in one column make Y
    // 0 with H 25.
    if (a.X == b.X && a.W == b.W) return a.Y <= b.Y + b.H && b.Y <= a.Y + a.H;
    if (a.Y == b.Y && a.H == b.H) return a.X <= b.X + b.W && b.X <= a.X + a.W;
    return false;
}

}  // namespace

void Extent::Add(Rect r) {
    if (r.Empty()) return;
    // The first rect replaces the zero box, which would otherwise stretch the extent to the
    // origin. Empty rects were turned away above, so X0 and X1 differ from then on.
    if (X0 == X1) {
        X0 = r.X;
        Y0 = r.Y;
        X1 = r.X + r.W;
        Y1 = r.Y + r.H;
        return;
    }
    X0 = std::min<int>(X0, r.X);
    Y0 = std::min<int>(Y0, r.Y);
    X1 = std::max(X1, r.X + r.W);
    Y1 = std::max(Y1, r.Y + r.H);
}

// Folds r into the first entry that holds it, lies in it or joins it exactly. The grown entry is
// not compared with the rest again, so entries may overlap.
void ChangeLog::AddDirty(Rect r) {
    if (r.Empty()) return;
    for (int i = 0; i < count_; ++i) {
        Rect& d = rects_[i];
        if (Inside(r, d)) return;
        if (Inside(d, r) || JoinsExactly(d, r)) {
            d = Union(d, r);
            return;
        }
    }
    if (count_ < MaxRects) {
        rects_[count_++] = r;
        return;
    }
    // Full: grow the rect that grows least, so the extra repaint stays small.
    int best = 0;
    long long bestGrowth = LLONG_MAX;
    for (int i = 0; i < count_; ++i) {
        // A 10 by 10 rect at the origin, joined with another at X 20, becomes 30 by 10, a growth
        // of 200.
        const long long growth = Area(Union(rects_[i], r)) - Area(rects_[i]);
        if (growth < bestGrowth) {
            bestGrowth = growth;
            best = i;
        }
    }
    rects_[best] = Union(rects_[best], r);
}

void Element::Init(ChangeLog* log, ElementRole role, int16_t index) {
    log_ = log;
    role_ = role;
    index_ = index;
}

// A shown element dirties both the place it leaves and the place it takes. A hidden one just
// stores the rect, and SetVisible reports it later.
void Element::Move(Rect next) {
    if (next == rect_) return;
    if (visible_) {
        log_->AddDirty(rect_);
        log_->AddDirty(next);
        if (reach_) reach_->Add(next);
    }
    rect_ = next;
}

void Element::SetLeft(int16_t v) {
    ++log_->PositionWrites;
    Move({v, rect_.Y, rect_.W, rect_.H});
}

void Element::SetTop(int16_t v) {
    ++log_->PositionWrites;
    Move({rect_.X, v, rect_.W, rect_.H});
}

void Element::SetWidth(int16_t v) {
    ++log_->SizeWrites;
    Move({rect_.X, rect_.Y, v, rect_.H});
}

void Element::SetHeight(int16_t v) {
    ++log_->SizeWrites;
    Move({rect_.X, rect_.Y, rect_.W, v});
}

void Element::SetVisible(bool v) {
    ++log_->VisibilityWrites;
    if (v == visible_) return;
    visible_ = v;
    log_->AddDirty(rect_);
    // Moves made while hidden skipped reach_, so it must catch up here or HitTest could pass over
    // this slot.
    if (v && reach_) reach_->Add(rect_);
}

void Element::SetPicture(PictureRef p) {
    ++log_->PictureWrites;
    const bool changed = !(p == picture_);
    picture_ = p;
    if (role_ == ElementRole::ReadyPicture) {
        const Size16 size = PictureSize(p);
        const Rect next{rect_.X, rect_.Y, size.W, size.H};
        // Move returns early on an equal rect, so a new picture of the same size has to be logged
        // here.
        if (visible_ && changed && next == rect_) log_->AddDirty(rect_);
        Move(next);
        return;
    }
    if (visible_ && changed) log_->AddDirty(rect_);
}

BoardElements::BoardElements() {
    for (int i = 1; i <= 1000; ++i) {
        Img[i].Init(&Changes, ElementRole::CardSlot, static_cast<int16_t>(i));
        // Slot 100 gives column 1 and slot 101 column 2. The pointers lead into this object, so it
        // must stay where it was built.
        Img[i].reach_ = &columnReach_[SlotColumn(static_cast<int16_t>(i))];
    }
    for (int i = 1; i <= 10; ++i) {
        lblZ[i].Init(&Changes, ElementRole::ColumnBase, static_cast<int16_t>(i));
        lblZ[i].visible_ = true;
    }
    for (int i = 0; i < 5; ++i) {
        Element& e = stock_[i];
        e.Init(&Changes, ElementRole::StockPicture, StockPositions[i]);
        e.picture_ = {PictureRef::Stock, StockPositions[i]};
        const Size16 size = PictureSize(e.picture_);
        e.rect_ = {0, 0, size.W, size.H};
    }
    for (int i = 1; i <= 8; ++i)
        ImgReady[i].Init(&Changes, ElementRole::ReadyPicture, static_cast<int16_t>(i));
}

Element& BoardElements::ImgRub(int16_t stockPos) {
    assert(stockPos >= 54 && stockPos <= 94 && stockPos % 10 == 4);
    return stock_[(stockPos - 54) / 10];
}

const Element& BoardElements::ImgRub(int16_t stockPos) const {
    assert(stockPos >= 54 && stockPos <= 94 && stockPos % 10 == 4);
    return stock_[(stockPos - 54) / 10];
}

// The same answer as walking every element from front to back, but a column
// whose shown slots cannot reach the point is skipped whole, so a click costs
// one column's slots at most in a drawn board.
Hit BoardElements::HitTest(int x, int y) const {
    auto slotIn = [&](int col, Hit& hit) {
        // An extent never shrinks, so it may reach past the shown slots; each slot's own bounds
        // still decide.
        if (!columnReach_[col].Contains(x, y)) return false;
        for (int row = 100; row >= 1; --row) {
            const int16_t i = SlotIndex(static_cast<int16_t>(col), static_cast<int16_t>(row));
            const Element& e = Img[i];
            if (e.Visible() && e.Bounds().Contains(x, y)) {
                hit = {Hit::CardSlot, i};
                return true;
            }
        }
        return false;
    };
    // The search runs ForEachShownBackToFront in reverse: slots 1000 to 301, the stock, slots 300
    // to 1, then the bases. A change to either order must be made in both.
    Hit hit;
    // The completed-run pictures lie in front of all but take nothing.
    for (int col = 10; col >= 4; --col)
        if (slotIn(col, hit)) return hit;
    for (int i = 4; i >= 0; --i)
        if (stock_[i].Visible() && stock_[i].Bounds().Contains(x, y))
            return {Hit::StockPicture, StockPositions[i]};
    for (int col = 3; col >= 1; --col)
        if (slotIn(col, hit)) return hit;
    for (int col = 10; col >= 1; --col)
        if (lblZ[col].Visible() && lblZ[col].Bounds().Contains(x, y))
            return {Hit::ColumnBase, static_cast<int16_t>(col)};
    return {};
}
