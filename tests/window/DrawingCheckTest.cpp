/*
 * Checks that CheckDrawing returns an empty text for elements freshly drawn from a state, and the
 * right message once either side is changed. Board draws one fixed position and each test starts
 * from it; after a change of state DrawBoard has to run again for the two to agree.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "DrawBoard.h"
#include "DrawingCheck.h"
#include "TestSupport.h"

namespace {

struct Board {
    GameState s{};
    std::unique_ptr<BoardElements> e = std::make_unique<BoardElements>();
    Board() {
        PlaceStockPictures(*e);
        // Column 1 fills Img 1 to 4, column 2 is empty and the king in column 3 is Img 201; the
        // messages below name these slots.
        SetColumns(s, {"d d 9S 8S*", "", "KH"});
        s.StockPos = 74;
        s.DoneCount = 2;
        s.DoneSuit[1] = Clubs;
        s.DoneSuit[2] = Hearts;
        DrawBoard(s, *e);
    }
};

TEST(CheckDrawing, PassesAfterADrawing) {
    Board b;
    EXPECT_EQ(CheckDrawing(b.s, *b.e), "");
    TestEngine t;
    for (int16_t mode : {Hard, Rest}) {
        t.Game.Options.DealMode = mode;
        t.Game.mnuNew_Click();
        // These two describe what the elements show, so they outlive the replaced state.
        const int16_t drawnStock = b.s.DrawnStockPos, drawnDone = b.s.DrawnDoneCount;
        b.s = t.Game.State;
        b.s.DrawnStockPos = drawnStock;
        b.s.DrawnDoneCount = drawnDone;
        DrawBoard(b.s, *b.e);
        EXPECT_EQ(CheckDrawing(b.s, *b.e), "") << mode;
    }
}

TEST(CheckDrawing, NamesTheFirstMismatch) {
    struct Case {
        const char* what;
        // Changes the elements or the state after the drawing, without drawing again.
        std::function<void(Board&)> spoil;
        const char* expected;
    } cases[] = {
        {"slot moved", [](Board& b) { b.e->Img[2].SetTop(23); },
         "Img(2) at (15, 23) 71x7, expected (15, 22) 71x7"},
        {"wrong strip",
         [](Board& b) {
             b.e->Img[3].SetPicture({PictureRef::CnImg, 9});
         },
         "Img(3) shows cnImg(9), expected cnImgM(9)"},
        {"unmarked top",
         [](Board& b) {
             b.e->Img[4].SetPicture({PictureRef::CnImg, 8});
         },
         "Img(4) shows cnImg(8), expected cnImg(60)"},
        {"card hidden", [](Board& b) { b.e->Img[201].SetVisible(false); }, "Img(201) hidden, expected shown"},
        {"slot above the top", [](Board& b) { b.e->Img[5].SetVisible(true); },
         "Img(5) shown above the top card"},
        {"state changed", [](Board& b) { b.s.CellFace[1][4] = FaceUp; },
         "Img(4) shows cnImg(60), expected cnImg(8)"},
        {"base moved", [](Board& b) { b.e->lblZ[2].SetLeft(100); },
         "lblZ(2) at (100, 15) 71x96, expected (101, 15) 71x96"},
        {"two stock pictures", [](Board& b) { b.e->ImgRub(54).SetVisible(true); },
         "ImgRub(54) shown at stock position 74"},
        {"stock not redrawn", [](Board& b) { b.s.StockPos = 104; }, "ImgRub(74) shown at stock position 104"},
        {"pile not redrawn", [](Board& b) { b.s.DoneCount = 3; },
         "ImgReady(2) at (938, 154) 71x96, expected (938, 154) 71x28"},
        {"pile shrunk", [](Board& b) { b.s.DoneCount = 1; },
         "ImgReady(1) at (938, 126) 71x28, expected (938, 126) 71x96"},
    };
    for (const Case& c : cases) {
        // A new Board for each case keeps one change from showing up in the next. With three runs
        // done instead of two, the second king is no longer the latest and should be 28 high, so
        // ImgReady(2) is named before the missing third.
        Board b;
        c.spoil(b);
        EXPECT_EQ(CheckDrawing(b.s, *b.e), c.expected) << c.what;
    }
}

}  // namespace
