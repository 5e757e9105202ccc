/*
 * Holds the menu contents and carries out menu choices. MenuModel starts from the table and then
 * keeps the check marks and the one caption that changes. MenuClick sends an item either to its
 * own handler or straight to Game; the handlers use Choose for one-of-three groups and Toggle for
 * on/off items, which change the mark and the matching field of Game.Options together. A changed
 * suit count or deal mode also calls mnuNew_Click, and each path but a separator's ends in
 * HandlerDone.
 */
#include "Menus.h"

#include <cassert>
#include <cstring>

#include "GameWindow.h"

const MenuDef MenuBarTable[MenuBarCount] = {
    {MenuBarId::mnuGame, "Игра"},
    {MenuBarId::mnuESC, "ESC"},
    {MenuBarId::mnuHelp, "Разное"},
};

// MenuItem uses the id as the index, so rows must stand in MenuId order. CheckedAtStart has to
// match the starting Game.Options: choosing the value in force returns early from Choose and would
// leave a wrong mark as it is.
const MenuItemDef MenuTable[MenuItemCount] = {
    {MenuId::mnuNew, MenuBarId::mnuGame, "Заново", "", false, false},
    {MenuId::r1, MenuBarId::mnuGame, nullptr, "", false, false},
    {MenuId::mnuMast4, MenuBarId::mnuGame, "4 масти (пики, червы, трефы, бубны)", "", true, false},
    {MenuId::mnuMast2, MenuBarId::mnuGame, "2 масти (пики, червы)", "", true, false},
    {MenuId::mnuMast1, MenuBarId::mnuGame, "1 масть (пики)", "", true, true},
    {MenuId::r2, MenuBarId::mnuGame, nullptr, "", false, false},
    {MenuId::mnuRndA, MenuBarId::mnuGame, "Сложно (все карты перемешаны)", "", true, true},
    {MenuId::mnuRndB, MenuBarId::mnuGame, "Легко (перемешанные колоды выложены по очереди)", "", true, false},
    {MenuId::mnuRndC, MenuBarId::mnuGame, "Отдых (карты выложены в нужном порядке)", "", true, false},
    {MenuId::mnuESC0, MenuBarId::mnuESC, "Не назначено", "", true, true},
    {MenuId::r3, MenuBarId::mnuESC, nullptr, "", false, false},
    {MenuId::mnuESC1, MenuBarId::mnuESC, "Свернуть", "", true, false},
    {MenuId::mnuESC2, MenuBarId::mnuESC, "Закрыть", "", true, false},
    {MenuId::mnuBack, MenuBarId::mnuHelp, "Отменить ход", "Ctrl+Z", false, false},
    {MenuId::r4, MenuBarId::mnuHelp, nullptr, "", false, false},
    {MenuId::mnuHelpSteps, MenuBarId::mnuHelp, "Выделить карты, которые можно перенести", "F1", false, false},
    {MenuId::mnuHelpOneMast, MenuBarId::mnuHelp, "Для выделения учитывать только одномастные карты", "F2",
     true, false},
    {MenuId::mnuHelpStepsAuto, MenuBarId::mnuHelp,
     "После каждого хода выделять карты, которые можно перенести", "F3", true, false},
    {MenuId::r5, MenuBarId::mnuHelp, nullptr, "", false, false},
    {MenuId::mnuSelect, MenuBarId::mnuHelp, "Переложенная карта выделит одинаковые возрастающие масти", "",
     true, true},
    {MenuId::mnuOnRight, MenuBarId::mnuHelp, "Щелчок правой кнопкой мышки перенесет карты", "", true, true},
    {MenuId::mnuFulLine, MenuBarId::mnuHelp, "Раскладывать новые карты если ряды заполнены", "", true, false},
};

MenuModel::MenuModel() {
    for (int i = 0; i < MenuItemCount; ++i) {
        // A forgotten row is caught too: the array's tail would be zero-filled, and its Id 0
        // differs from its position.
        assert(static_cast<int>(MenuTable[i].Id) == i);
        checked_[i] = MenuTable[i].CheckedAtStart;
    }
    // SetCaption first compares with the current caption; backLength_ is still 0 here, so nothing
    // is read from the unset back_.
    SetCaption(MenuId::mnuBack, MenuItem(MenuId::mnuBack).Caption);
}

std::string_view MenuModel::Caption(MenuId id) const {
    // back_ holds no closing zero, so only backLength_ marks the end.
    if (id == MenuId::mnuBack) return std::string_view(back_, backLength_);
    const char* caption = MenuItem(id).Caption;
    return caption ? std::string_view(caption) : std::string_view();
}

bool MenuModel::SetChecked(MenuId id, bool on) {
    bool& mark = checked_[static_cast<int>(id)];
    if (mark == on) return false;
    mark = on;
    return true;
}

bool MenuModel::SetCaption(MenuId id, std::string_view caption) {
    assert(id == MenuId::mnuBack);
    // The asserts vanish under NDEBUG, so the same conditions are tested again and refused with
    // false.
    if (id != MenuId::mnuBack) return false;
    // The longest undo caption is far shorter; a longer one is not shown.
    assert(caption.size() < sizeof back_);
    // The limit counts bytes, not letters: Cyrillic takes two each in UTF-8, so the 12-character
    // start caption fills 23. At most 127 pass, which also fits backLength_.
    if (caption.size() >= sizeof back_) return false;
    if (caption == Caption(id)) return false;
    std::memcpy(back_, caption.data(), caption.size());
    backLength_ = static_cast<uint8_t>(caption.size());
    return true;
}

// A choice compares the value in force, not the check mark: choosing it again
// changes nothing and draws nothing.
bool GameWindow::Choose(MenuId item, int16_t& value, int16_t to, MenuId other1, MenuId other2) {
    if (value == to) return false;
    value = to;
    // Both others are cleared, so the previous value need not be known, and the new mark is set
    // last so that two never show at once.
    SetCheck(other1, false);
    SetCheck(other2, false);
    SetCheck(item, true);
    return true;
}

bool GameWindow::Toggle(MenuId item, bool& option) {
    // The new state comes from the model's mark, not from the option or from Qt's action, which
    // has already flipped itself; the option is then set to match.
    const bool on = !menus_.Checked(item);
    SetCheck(item, on);
    option = on;
    return on;
}

void GameWindow::mnuMast4_Click() {
    // Going from 1 suit to 4 sets SuitCount, moves the mark and calls mnuNew_Click; picking 4
    // again leaves the current game alone.
    if (Choose(MenuId::mnuMast4, Game.Options.SuitCount, 4, MenuId::mnuMast2, MenuId::mnuMast1))
        Game.mnuNew_Click();
    HandlerDone();
}

void GameWindow::mnuMast2_Click() {
    if (Choose(MenuId::mnuMast2, Game.Options.SuitCount, 2, MenuId::mnuMast4, MenuId::mnuMast1))
        Game.mnuNew_Click();
    HandlerDone();
}

void GameWindow::mnuMast1_Click() {
    if (Choose(MenuId::mnuMast1, Game.Options.SuitCount, 1, MenuId::mnuMast4, MenuId::mnuMast2))
        Game.mnuNew_Click();
    HandlerDone();
}

void GameWindow::mnuRndA_Click() {
    if (Choose(MenuId::mnuRndA, Game.Options.DealMode, Hard, MenuId::mnuRndB, MenuId::mnuRndC))
        Game.mnuNew_Click();
    HandlerDone();
}

void GameWindow::mnuRndB_Click() {
    if (Choose(MenuId::mnuRndB, Game.Options.DealMode, Easy, MenuId::mnuRndA, MenuId::mnuRndC))
        Game.mnuNew_Click();
    HandlerDone();
}

void GameWindow::mnuRndC_Click() {
    if (Choose(MenuId::mnuRndC, Game.Options.DealMode, Rest, MenuId::mnuRndA, MenuId::mnuRndB))
        Game.mnuNew_Click();
    HandlerDone();
}

void GameWindow::mnuESC0_Click() {
    // The result is not needed: frmMain_KeyDown reads EscAction at the next Esc, and the game in
    // play goes on. With 0, Esc still clears the marks.
    Choose(MenuId::mnuESC0, Game.Options.EscAction, 0, MenuId::mnuESC1, MenuId::mnuESC2);
    HandlerDone();
}

void GameWindow::mnuESC1_Click() {
    Choose(MenuId::mnuESC1, Game.Options.EscAction, 1, MenuId::mnuESC0, MenuId::mnuESC2);
    HandlerDone();
}

void GameWindow::mnuESC2_Click() {
    Choose(MenuId::mnuESC2, Game.Options.EscAction, 2, MenuId::mnuESC0, MenuId::mnuESC1);
    HandlerDone();
}

// Marks made under the old rule stay until the next marking, unless the
// marking runs after every move anyway.
void GameWindow::mnuHelpOneMast_Click() {
    Toggle(MenuId::mnuHelpOneMast, Game.Options.OneSuitHints);
    if (Game.Options.AutoHints) Game.mnuHelpSteps_Click();
    HandlerDone();
}

void GameWindow::mnuHelpStepsAuto_Click() {
    if (Toggle(MenuId::mnuHelpStepsAuto, Game.Options.AutoHints)) {
        // The marking draws the board itself, so only the other branch calls DrawBoard.
        Game.mnuHelpSteps_Click();
    } else {
        Game.ClearMarks();
        DrawBoard();
    }
    HandlerDone();
}

void GameWindow::mnuSelect_Click() {
    Toggle(MenuId::mnuSelect, Game.Options.SelectAfterMove);
    HandlerDone();
}

void GameWindow::mnuOnRight_Click() {
    Toggle(MenuId::mnuOnRight, Game.Options.RightClickMove);
    HandlerDone();
}

void GameWindow::mnuFulLine_Click() {
    Toggle(MenuId::mnuFulLine, Game.Options.DealNeedsFullColumns);
    HandlerDone();
}

void GameWindow::MenuClick(MenuId id) {
    // Cases that return reach HandlerDone inside their own handler; those that break call Game
    // directly and share the call at the end, so it runs once either way.
    switch (id) {
        case MenuId::mnuNew:
            Game.mnuNew_Click();
            break;
        case MenuId::mnuMast4:
            return mnuMast4_Click();
        case MenuId::mnuMast2:
            return mnuMast2_Click();
        case MenuId::mnuMast1:
            return mnuMast1_Click();
        case MenuId::mnuRndA:
            return mnuRndA_Click();
        case MenuId::mnuRndB:
            return mnuRndB_Click();
        case MenuId::mnuRndC:
            return mnuRndC_Click();
        case MenuId::mnuESC0:
            return mnuESC0_Click();
        case MenuId::mnuESC1:
            return mnuESC1_Click();
        case MenuId::mnuESC2:
            return mnuESC2_Click();
        case MenuId::mnuBack:
            Game.mnuBack_Click();
            break;
        case MenuId::mnuHelpSteps:
            Game.mnuHelpSteps_Click();
            break;
        case MenuId::mnuHelpOneMast:
            return mnuHelpOneMast_Click();
        case MenuId::mnuHelpStepsAuto:
            return mnuHelpStepsAuto_Click();
        case MenuId::mnuSelect:
            return mnuSelect_Click();
        case MenuId::mnuOnRight:
            return mnuOnRight_Click();
        case MenuId::mnuFulLine:
            return mnuFulLine_Click();
        // Naming the separators instead of using default lets the compiler warn when a new MenuId
        // has no case.
        case MenuId::r1:
        case MenuId::r2:
        case MenuId::r3:
        case MenuId::r4:
        case MenuId::r5:
            return;
    }
    HandlerDone();
}
