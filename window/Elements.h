#pragma once

#include <cstdint>

#include "../engine/OneBased.h"

// The board as a set of positioned picture elements, toolkit-free. The drawing
// writes them; the Qt layer paints the shown ones and routes clicks by
// HitTest. Every write is counted and records the screen region it changes.

struct Rect {
    int16_t X = 0, Y = 0, W = 0, H = 0;
    bool Empty() const { return W <= 0 || H <= 0; }
    bool Contains(int x, int y) const { return x >= X && x < X + W && y >= Y && y < Y + H; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// A box that only ever grows; it holds every rectangle added to it.
struct Extent {
    int X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;  // X1, Y1 exclusive; empty while X0 == X1
    bool Contains(int x, int y) const { return x >= X0 && x < X1 && y >= Y0 && y < Y1; }
    void Add(Rect r);
};

// A picture of the set, by holder. cnImg 0..106, cnImgM 1..104, and the five
// stock pictures by their stock position 54..94.
struct PictureRef {
    enum Holder : uint8_t { None, CnImg, CnImgM, Stock };
    Holder Kind = None;
    int16_t Index = 0;
    friend bool operator==(const PictureRef&, const PictureRef&) = default;
};

struct Size16 {
    int16_t W = 0, H = 0;
};
// Size in board pixels of each picture of the set; {0, 0} for None.
Size16 PictureSize(PictureRef p);

// Card picture indices: s * 13 + r for the normal face, (s + 4) * 13 + r marked.
inline int16_t FaceIndex(int16_t suit, int16_t rank) {
    return static_cast<int16_t>(suit * 13 + rank);
}
inline int16_t MarkedFaceIndex(int16_t suit, int16_t rank) {
    return static_cast<int16_t>((suit + 4) * 13 + rank);
}
constexpr int16_t FullBackIndex = 0;
constexpr int16_t FirstBackStripIndex = 105;
constexpr int16_t StackedBackStripIndex = 106;

// Left edge of a column on the board.
inline int16_t ColumnLeft(int col) {
    return static_cast<int16_t>(15 + 86 * (col - 1));
}

// Slot index <-> cell.
inline int16_t SlotIndex(int16_t col, int16_t row) {
    return static_cast<int16_t>(100 * (col - 1) + row);
}
inline int16_t SlotColumn(int16_t index) {
    return static_cast<int16_t>((index - 1) / 100 + 1);
}
inline int16_t SlotRow(int16_t index) {
    return static_cast<int16_t>((index - 1) % 100 + 1);
}

// Writes counted since the last Reset, and the region they changed on screen.
class ChangeLog {
public:
    static constexpr int MaxRects = 64;

    int PositionWrites = 0;    // left or top
    int SizeWrites = 0;        // width or height
    int VisibilityWrites = 0;  // shown or hidden
    int PictureWrites = 0;

    void AddDirty(Rect r);  // merges into a bounding rect once full
    int DirtyCount() const { return count_; }
    const Rect& Dirty(int i) const { return rects_[i]; }
    void ClearDirty() { count_ = 0; }
    void ResetCounters() { PositionWrites = SizeWrites = VisibilityWrites = PictureWrites = 0; }

private:
    Rect rects_[MaxRects];
    int count_ = 0;
};

enum class ElementRole : uint8_t { CardSlot, ColumnBase, StockPicture, ReadyPicture };

class Element {
public:
    int16_t Left() const { return rect_.X; }
    int16_t Top() const { return rect_.Y; }
    int16_t Width() const { return rect_.W; }
    int16_t Height() const { return rect_.H; }
    bool Visible() const { return visible_; }
    PictureRef Picture() const { return picture_; }
    Rect Bounds() const { return rect_; }
    ElementRole Role() const { return role_; }
    int16_t Index() const { return index_; }

    // Each setter counts one write, even when the value is the one already
    // held (comparing is the caller's job), and dirties only what changes on
    // screen: nothing for a hidden element or an unchanged value.
    void SetLeft(int16_t v);
    void SetTop(int16_t v);
    void SetWidth(int16_t v);
    void SetHeight(int16_t v);
    void SetVisible(bool v);
    // A completed-run picture takes the size of the picture put into it.
    void SetPicture(PictureRef p);

private:
    friend class BoardElements;
    void Init(ChangeLog* log, ElementRole role, int16_t index);
    void Move(Rect next);

    Rect rect_{};
    bool visible_ = false;
    PictureRef picture_{};
    ElementRole role_ = ElementRole::CardSlot;
    int16_t index_ = 0;
    ChangeLog* log_ = nullptr;
    Extent* reach_ = nullptr;  // card slots: where their column's shown slots can lie
};

struct Hit {
    enum Kind : uint8_t { Background, CardSlot, ColumnBase, StockPicture };
    Kind What = Background;
    int16_t Index = 0;  // slot 1..1000, column 1..10, or stock position 54..94
};

constexpr int16_t StockPositions[5] = {54, 64, 74, 84, 94};

class BoardElements {
public:
    BoardElements();
    BoardElements(const BoardElements&) = delete;
    BoardElements& operator=(const BoardElements&) = delete;

    OneBased<Element, 1000> Img;
    OneBased<Element, 10> lblZ;
    OneBased<Element, 8> ImgReady;
    Element& ImgRub(int16_t stockPos);  // 54, 64, 74, 84 or 94
    const Element& ImgRub(int16_t stockPos) const;

    ChangeLog Changes;

    // The frontmost shown element that takes input at (x, y), else background.
    Hit HitTest(int x, int y) const;

    // Shown elements, back to front, in the fixed order of the board.
    template <typename F>
    void ForEachShownBackToFront(F&& f) const {
        for (int i = 1; i <= 10; ++i) Visit(lblZ[i], f);
        for (int i = 1; i <= 300; ++i) Visit(Img[i], f);
        for (int i = 0; i < 5; ++i) Visit(stock_[i], f);
        for (int i = 301; i <= 1000; ++i) Visit(Img[i], f);
        for (int i = 1; i <= 8; ++i) Visit(ImgReady[i], f);
    }

private:
    template <typename F>
    static void Visit(const Element& e, F& f) {
        if (e.Visible()) f(e);
    }
    Element stock_[5];
    // Lets HitTest skip a column without looking at its 100 slots.
    OneBased<Extent, 10> columnReach_{};
};
