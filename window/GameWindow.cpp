/*
 * Starts the game from a time of day, passes drawing requests on to the elements and tells the
 * host when a menu item or the board has changed. HandlerDone belongs at the end of a handler,
 * once its changes are in the log.
 */
#include "GameWindow.h"

#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "../engine/Consistency.h"
#include "DrawBoard.h"

float SeedSeconds(int64_t msecsSinceMidnight) {
    constexpr float Day = 86400.0f;
    const float seconds = static_cast<float>(msecsSinceMidnight) / 1000.0f;
    if (seconds < 0.0f) return 0.0f;
    // Near 86400 a float steps by 1/128, so 86399999 ms rounds up to the full day and comes back
    // as 86399.9921875.
    if (seconds >= Day) return std::nextafter(Day, 0.0f);
    return seconds;
}

GameWindow::GameWindow(WindowHost& host) : host_(host), Game(*this, random_) {
    // The toggles start as their menu items are ticked.
    GameOptions& o = Game.Options;
    o.OneSuitHints = menus_.Checked(MenuId::mnuHelpOneMast);
    o.AutoHints = menus_.Checked(MenuId::mnuHelpStepsAuto);
    o.SelectAfterMove = menus_.Checked(MenuId::mnuSelect);
    o.RightClickMove = menus_.Checked(MenuId::mnuOnRight);
    o.DealNeedsFullColumns = menus_.Checked(MenuId::mnuFulLine);
}

void GameWindow::frmMain_Load(float secondsSinceMidnight) {
    // The seed is the bit pattern of the time of day, so distinct times give
    // distinct games; splitmix spreads even close patterns well.
    random_.Seed(std::bit_cast<uint32_t>(secondsSinceMidnight));
    Game.Options.SuitCount = 1;
    PlaceStockPictures(Elements);
    Game.mnuNew_Click();
    HandlerDone();
}

void GameWindow::frmMain_Unload() {
    host_.EndProgram();
}

void GameWindow::DrawBoard() {
    ++drawCount_;
    ::DrawBoard(Game.State, Elements);
}

void GameWindow::SetUndoCaption(std::string_view caption) {
    if (menus_.SetCaption(MenuId::mnuBack, caption)) host_.MenuItemChanged(MenuId::mnuBack);
}

void GameWindow::SetCheck(MenuId id, bool on) {
    if (menus_.SetChecked(id, on)) host_.MenuItemChanged(id);
}

void GameWindow::HandlerDone() {
#ifndef NDEBUG
    if (boardCheck_) {
        const std::string broken = CheckBoard(Game.State, Game.Options);
        if (!broken.empty()) {
            std::fprintf(stderr, "board check failed: %s\n", broken.c_str());
            std::abort();
        }
    }
#endif
    // The rects are not cleared here, so until something calls ClearDirty each later handler
    // notifies the host again.
    if (Elements.Changes.DirtyCount() > 0) host_.BoardChanged();
}
