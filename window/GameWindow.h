#pragma once

#include <cstdint>
#include <string_view>

#include "../engine/BoardView.h"
#include "../engine/Engine.h"
#include "../engine/RandomSource.h"
#include "Elements.h"
#include "Menus.h"
#include "WindowHost.h"

enum class MouseButton : uint8_t { Left, Other };

// The seed value from the time of day: seconds since midnight in single
// precision, kept below 86400 even where rounding would reach it.
float SeedSeconds(int64_t msecsSinceMidnight);

// The game window without a toolkit: it owns the one engine, the board's
// elements and the menu model, and turns the window's events into engine
// operations. The host does what only a real window can.
class GameWindow final : public BoardView {
public:
    explicit GameWindow(WindowHost& host);
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // Start-up and shut-down. The single-copy rule is settled before the
    // window exists, so loading starts at the seed.
    void frmMain_Load(float secondsSinceMidnight);
    void frmMain_Unload();

    // Input.
    void Img_MouseDown(int16_t index, MouseButton button);
    void frmMain_Click();
    void frmMain_KeyDown(int16_t keyCode);
    void lblZ_Click(int16_t column);
    void ImgRub_Click(int16_t index);

    // Mouse routing as the board does it, in board pixels: a card slot acts
    // on the press; the stock, a column base and the background act on a
    // left click, a press and a release on the same element.
    void MousePress(int x, int y, MouseButton button);
    void MouseRelease(int x, int y, MouseButton button);

    // Menus: every item's Click goes through here.
    void MenuClick(MenuId id);
    void mnuMast4_Click();
    void mnuMast2_Click();
    void mnuMast1_Click();
    void mnuRndA_Click();
    void mnuRndB_Click();
    void mnuRndC_Click();
    void mnuESC0_Click();
    void mnuESC1_Click();
    void mnuESC2_Click();
    void mnuHelpOneMast_Click();
    void mnuHelpStepsAuto_Click();
    void mnuSelect_Click();
    void mnuOnRight_Click();
    void mnuFulLine_Click();

    // BoardView.
    void DrawBoard() override;
    void SetUndoCaption(std::string_view caption) override;

    const MenuModel& Menus() const { return menus_; }
    // Drawings since the window was made; lets a test see "draws nothing".
    int DrawCount() const { return drawCount_; }
    // Debug builds check the board after every handler. Tests of hand-made
    // boards, which need not hold all 104 cards, turn that off.
    void SetBoardCheck(bool on) { boardCheck_ = on; }

private:
    bool Choose(MenuId item, int16_t& value, int16_t to, MenuId other1, MenuId other2);
    bool Toggle(MenuId item, bool& option);
    void SetCheck(MenuId id, bool on);
    void HandlerDone();

    WindowHost& host_;
    SplitMixSource random_;
    MenuModel menus_;
    int drawCount_ = 0;
    bool boardCheck_ = true;
    Hit pressed_{};
    bool pressPending_ = false;

public:
    // Declared last: the engine is made with the view and source above.
    BoardElements Elements;
    Engine Game;
};
