// Turns bytes into a player's events on the window logic and checks the board
// and what is drawn after every one of them.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "Consistency.h"
#include "DrawingCheck.h"
#include "GameWindow.h"
#include "RecordingHost.h"

namespace {

// Reads the input a byte at a time; past its end it gives zeros.
class ByteReader {
public:
    ByteReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    bool Done() const { return pos_ >= size_; }
    uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }
    uint16_t Word() { return static_cast<uint16_t>(Byte() | Byte() << 8); }

private:
    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
};

constexpr MenuId Commands[] = {
    MenuId::mnuNew,         MenuId::mnuMast4,         MenuId::mnuMast2,  MenuId::mnuMast1,
    MenuId::mnuRndA,        MenuId::mnuRndB,          MenuId::mnuRndC,   MenuId::mnuESC0,
    MenuId::mnuESC1,        MenuId::mnuESC2,          MenuId::mnuBack,   MenuId::mnuHelpSteps,
    MenuId::mnuHelpOneMast, MenuId::mnuHelpStepsAuto, MenuId::mnuSelect, MenuId::mnuOnRight,
    MenuId::mnuFulLine,
};

// A window larger than the board, so long columns can be reached too.
constexpr int ReachX = 1100;
constexpr int ReachY = 1200;

MouseButton Button(uint8_t b) {
    return b % 3 == 0 ? MouseButton::Left : MouseButton::Other;
}

// Points that land on something: a card of some column, the stock, a base.
void AimedPoint(ByteReader& in, const GameWindow& w, int& x, int& y) {
    const int col = in.Byte() % 10 + 1;
    x = ColumnLeft(col) + in.Byte() % 71;
    const int len = w.Game.State.ColLen[col];
    const int row = len == 0 ? 1 : in.Byte() % len + 1;
    const Element& slot = w.Elements.Img[SlotIndex(col, row)];
    y = slot.Visible() ? slot.Top() + in.Byte() % slot.Height() : 15 + in.Byte() % 96;
}

void Fail(const char* what, const std::string& detail) {
    std::fprintf(stderr, "%s: %s\n", what, detail.c_str());
    std::abort();
}

struct Session {
    RecordingHost Host;
    std::unique_ptr<GameWindow> Window;

    void Start(float seconds) {
        Window = std::make_unique<GameWindow>(Host);
        Host.Window = Window.get();
        Window->frmMain_Load(seconds);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ByteReader in(data, size);
    static Session session;
    // One window lives across inputs, as the program's does. Each input puts
    // the menus back to their defaults and loads at a seed of its own, so a
    // finding replays alone.
    if (!session.Window) session.Start(1.0f);
    GameWindow* w = session.Window.get();
    for (MenuId id : {MenuId::mnuHelpOneMast, MenuId::mnuHelpStepsAuto, MenuId::mnuSelect, MenuId::mnuOnRight,
                      MenuId::mnuFulLine})
        if (w->Menus().Checked(id) != MenuItem(id).CheckedAtStart) w->MenuClick(id);
    w->MenuClick(MenuId::mnuESC0);
    w->MenuClick(MenuId::mnuMast1);
    w->MenuClick(MenuId::mnuRndA);
    w->frmMain_Load(static_cast<float>(in.Word()));

    int events = 0;
    while (!in.Done() && events < 1000) {
        ++events;
        const int endsBefore = session.Host.Ends;
        const uint8_t op = in.Byte();
        int x = 0, y = 0;
        switch (op % 8) {
            case 0:
            case 1: {  // a press with any button where a card is
                AimedPoint(in, *w, x, y);
                const MouseButton b = Button(in.Byte());
                w->MousePress(x, y, b);
                w->MouseRelease(x, y, b);
                break;
            }
            case 2: {  // a press anywhere
                x = in.Word() % ReachX;
                y = in.Word() % ReachY;
                const MouseButton b = Button(in.Byte());
                w->MousePress(x, y, b);
                w->MouseRelease(x, y, b);
                break;
            }
            case 3: {  // press here, release there
                x = in.Word() % ReachX;
                y = in.Word() % ReachY;
                w->MousePress(x, y, Button(in.Byte()));
                w->MouseRelease(in.Word() % ReachX, in.Word() % ReachY, Button(in.Byte()));
                break;
            }
            case 4:  // the stock
                w->MousePress(900, 50, MouseButton::Left);
                w->MouseRelease(900, 50, MouseButton::Left);
                break;
            case 5:  // a column base, by its own click
                w->lblZ_Click(static_cast<int16_t>(in.Byte() % 10 + 1));
                break;
            case 6:
                w->MenuClick(Commands[in.Byte() % (sizeof Commands / sizeof Commands[0])]);
                break;
            case 7:  // keys, Esc among them
                w->frmMain_KeyDown(in.Byte() % 2 ? 27 : static_cast<int16_t>(in.Byte()));
                break;
        }
        if (session.Host.Ends != endsBefore) {
            // Esc closed the program: start it again, as the player would.
            session.Start(static_cast<float>(in.Word()));
            w = session.Window.get();
            continue;
        }
        if (const std::string broken = CheckBoard(w->Game.State, w->Game.Options); !broken.empty())
            Fail("board", broken);
        if (const std::string broken = CheckDrawing(w->Game.State, w->Elements); !broken.empty())
            Fail("drawing", broken);
    }
    return 0;
}
