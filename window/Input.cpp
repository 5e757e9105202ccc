/*
 * Turns mouse and key events into game actions. A press on a card slot acts at once, while a left
 * press elsewhere is only remembered and becomes a click when the button is released over the same
 * element. Each click and key handler ends in HandlerDone, on early exits too.
 */
#include "GameWindow.h"

constexpr int16_t EscKey = 27;

void GameWindow::Img_MouseDown(int16_t index, MouseButton button) {
    GameState& s = Game.State;
    s.ClickCol = SlotColumn(index);
    s.ClickRow = SlotRow(index);
    if (s.CellFace[s.ClickCol][s.ClickRow] == FaceDown) return HandlerDone();

    if (button == MouseButton::Left) {
        // A selection already made is moved; without one (SelCol 0) the press starts a new one,
        // dropping the old marks first.
        if (s.SelCol != 0) {
            Game.MoveSelection();
        } else {
            Game.ClearMarks();
            Game.SelectRun();
        }
        s.ClickCol = 0;
        s.ClickRow = 0;
        Game.RemoveCompletedRuns();
        DrawBoard();
    } else if (!Game.Options.RightClickMove) {
        Game.RemoveCompletedRuns();
        DrawBoard();
    } else {
        Game.AutoMoveRun();
        Game.RemoveCompletedRuns();
        // The marking draws the board itself.
        if (Game.Options.AutoHints)
            Game.mnuHelpSteps_Click();
        else
            DrawBoard();
    }
    HandlerDone();
}

void GameWindow::frmMain_Click() {
    Game.ClearMarks();
    DrawBoard();
    HandlerDone();
}

void GameWindow::frmMain_KeyDown(int16_t keyCode) {
    if (keyCode == EscKey) {
        switch (Game.Options.EscAction) {
            case 0:
                Game.ClearMarks();
                DrawBoard();
                break;
            case 1:
                // A window that cannot be minimised stays as it is.
                static_cast<void>(host_.Minimize());
                break;
            case 2:
                host_.Close();
                break;
        }
    }
    HandlerDone();
}

void GameWindow::lblZ_Click(int16_t column) {
    Game.lblZ_Click(column);
    HandlerDone();
}

void GameWindow::ImgRub_Click(int16_t index) {
    Game.ImgRub_Click(index);
    HandlerDone();
}

void GameWindow::MousePress(int x, int y, MouseButton button) {
    const Hit hit = Elements.HitTest(x, y);
    // Any new press drops the remembered one first: left down on the background, right down, left
    // up gives no click.
    pressPending_ = false;
    if (hit.What == Hit::CardSlot) return Img_MouseDown(hit.Index, button);
    if (button != MouseButton::Left) return;
    pressed_ = hit;
    pressPending_ = true;
}

void GameWindow::MouseRelease(int x, int y, MouseButton button) {
    if (button != MouseButton::Left || !pressPending_) return;
    pressPending_ = false;
    const Hit hit = Elements.HitTest(x, y);
    // The index counts too: pressing column base 3 and releasing over 4 does nothing.
    if (hit.What != pressed_.What || hit.Index != pressed_.Index) return;
    switch (hit.What) {
        case Hit::Background:
            return frmMain_Click();
        case Hit::ColumnBase:
            return lblZ_Click(hit.Index);
        case Hit::StockPicture:
            return ImgRub_Click(hit.Index);
        // MousePress handles card slots itself and never stores one in pressed_, so this only
        // completes the switch.
        case Hit::CardSlot:
            return;
    }
}
