/*
 * Runs a window over a recording host, with no screen, and checks its life from load to unload:
 * the first deal, the seeding, the repaint requests and the undo caption. A test calls the
 * window's event handlers and then reads the game state, the picture elements and the host's
 * counters. Loading has already dealt and drawn once, so counts of later work are taken against a
 * value saved beforehand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "RecordingHost.h"
#include "TestSupport.h"

TEST(GameWindow, LoadDealsAOneSuitHardGameAndDrawsIt) {
    HeadlessWindow w;
    const GameWindow& g = w.Window;
    const GameState& s = g.Game.State;
    EXPECT_EQ(g.Game.Options.SuitCount, 1);
    EXPECT_EQ(g.Game.Options.DealMode, Hard);
    EXPECT_EQ(g.Game.Options.EscAction, 0);
    EXPECT_EQ(s.StockPos, 54);
    EXPECT_EQ(g.DrawCount(), 1);
    EXPECT_GE(w.Host.BoardChanges, 1);
    for (int c = 1; c <= ColumnCount; ++c) {
        // Four columns of six and six of five make 24 + 30 = 54 cards, which is why the stock
        // starts at 54.
        EXPECT_EQ(s.ColLen[c], c <= 4 ? 6 : 5);
        EXPECT_EQ(s.CellFace[c][s.ColLen[c]], FaceUp);
        EXPECT_TRUE(g.Elements.Img[SlotIndex(c, s.ColLen[c])].Visible());
    }
    for (int n = 1; n <= DeckSize; ++n) EXPECT_EQ(s.DeckSuit[n], Spades);
    // The stock pictures are in place; the full stock's is shown.
    const int16_t lefts[5] = {890, 902, 914, 926, 938};
    for (int i = 0; i < 5; ++i) {
        const Element& e = g.Elements.ImgRub(StockPositions[i]);
        EXPECT_EQ(e.Left(), lefts[i]);
        EXPECT_EQ(e.Top(), 15);
        EXPECT_EQ(e.Visible(), i == 0);
    }
    EXPECT_EQ(std::string(g.Menus().Caption(MenuId::mnuBack)), "Отменить ход");
    EXPECT_EQ(w.Host.Ends, 0);
}

TEST(GameWindow, TheSeedDecidesTheGameAndNewGamesContinueTheSequence) {
    HeadlessWindow a(30000.25f), b(30000.25f), c(30000.5f);
    EXPECT_TRUE(a.Window.Game.State == b.Window.Game.State);
    EXPECT_FALSE(a.Window.Game.State.DeckRank == c.Window.Game.State.DeckRank);

    // A copy, because the new game overwrites the deck it is compared with.
    const auto first = a.Window.Game.State.DeckRank;
    a.Window.MenuClick(MenuId::mnuNew);
    EXPECT_FALSE(a.Window.Game.State.DeckRank == first) << "not seeded again";
    b.Window.MenuClick(MenuId::mnuNew);
    EXPECT_TRUE(a.Window.Game.State.DeckRank == b.Window.Game.State.DeckRank);
}

TEST(GameWindow, SeedSecondsStaysInsideTheDay) {
    EXPECT_EQ(SeedSeconds(0), 0.0f);
    EXPECT_EQ(SeedSeconds(1500), 1.5f);
    EXPECT_FLOAT_EQ(SeedSeconds(43200123), 43200.123f);
    // Rounding to single precision would reach 86400 here.
    EXPECT_LT(SeedSeconds(86399999), 86400.0f);
    // At this size single precision steps by 1/128 second, so 86399.999 lies nearest to 86400. The
    // largest value below that is 86399.9921875, which passes both bounds.
    EXPECT_GT(SeedSeconds(86399999), 86399.9f);
    EXPECT_LT(SeedSeconds(86400000), 86400.0f);
}

TEST(GameWindow, UnloadEndsTheProgram) {
    HeadlessWindow w;
    w.Window.frmMain_Unload();
    EXPECT_EQ(w.Host.Ends, 1);
}

TEST(GameWindow, OnlyDrawingHandlersAskForARepaint) {
    HeadlessWindow w;
    const int before = w.Host.BoardChanges;
    w.Window.MenuClick(MenuId::mnuSelect);
    w.Window.MenuClick(MenuId::mnuESC1);
    w.Window.MenuClick(MenuId::mnuBack);  // empty history: nothing
    w.Window.frmMain_KeyDown(65);
    EXPECT_EQ(w.Host.BoardChanges, before);
    // A drawing that changes nothing on screen asks for nothing either.
    w.Window.frmMain_Click();
    EXPECT_EQ(w.Host.BoardChanges, before);
    w.Window.MenuClick(MenuId::mnuHelpStepsAuto);
    // The marks must change the picture to be reported, so this needs a deal with at least one
    // card to mark.
    EXPECT_EQ(w.Host.BoardChanges, before + 1);
    EXPECT_EQ(w.Window.Elements.Changes.DirtyCount(), 0) << "the host took the regions";
}

TEST(GameWindow, UndoCaptionReachesTheMenu) {
    HeadlessWindow w;
    w.Window.ImgRub_Click(54);
    w.Window.ImgRub_Click(64);
    EXPECT_EQ(std::string(w.Window.Menus().Caption(MenuId::mnuBack)), "Отменить ход (всего 2)");
    // One notice for each deal, as each changes the number in the caption.
    EXPECT_EQ(w.Host.Changes(MenuId::mnuBack), 2);
    w.Window.MenuClick(MenuId::mnuBack);
    EXPECT_EQ(std::string(w.Window.Menus().Caption(MenuId::mnuBack)), "Отменить ход (всего 1)");
    w.Window.MenuClick(MenuId::mnuNew);
    EXPECT_EQ(std::string(w.Window.Menus().Caption(MenuId::mnuBack)), "Отменить ход");
}

#ifndef NDEBUG
TEST(GameWindowDeathTest, BrokenBoardStopsADebugBuild) {
    // The block runs in a child process, so the abort does not end the test run. The window is
    // made inside it, and emptying column 1 loses six of the 104 cards before the click draws.
    EXPECT_DEATH(
        {
            HeadlessWindow w;
            w.Window.Game.State.ColLen[1] = 0;  // cards lost
            w.Window.frmMain_Click();
        },
        "board check failed");
}
#endif
