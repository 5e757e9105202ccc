#pragma once

#include <cstdint>
#include <string_view>

// Every item of the menu bar, in menu order, separators included.
enum class MenuId : uint8_t {
    mnuNew,
    r1,
    mnuMast4,
    mnuMast2,
    mnuMast1,
    r2,
    mnuRndA,
    mnuRndB,
    mnuRndC,
    mnuESC0,
    r3,
    mnuESC1,
    mnuESC2,
    mnuBack,
    r4,
    mnuHelpSteps,
    mnuHelpOneMast,
    mnuHelpStepsAuto,
    r5,
    mnuSelect,
    mnuOnRight,
    mnuFulLine,
};

constexpr int MenuItemCount = 22;

// The three menus, left to right.
enum class MenuBarId : uint8_t { mnuGame, mnuESC, mnuHelp };
constexpr int MenuBarCount = 3;

struct MenuDef {
    MenuBarId Id;
    const char* Title;  // UTF-8
};

struct MenuItemDef {
    MenuId Id;
    MenuBarId Menu;
    const char* Caption;   // UTF-8, no access-key letters; nullptr for a separator
    const char* Shortcut;  // portable key text ("Ctrl+Z", "F1"); "" for none
    bool Checkable;        // a choice or a toggle
    bool CheckedAtStart;
};

extern const MenuDef MenuBarTable[MenuBarCount];
extern const MenuItemDef MenuTable[MenuItemCount];  // in menu order

inline const MenuItemDef& MenuItem(MenuId id) {
    return MenuTable[static_cast<int>(id)];
}
inline bool IsSeparator(MenuId id) {
    return MenuItem(id).Caption == nullptr;
}

// What the menus show now: captions and check marks. Only the caption of
// mnuBack ever changes, so it alone has storage of its own; it is fixed in
// size so that setting it during play allocates nothing.
class MenuModel {
public:
    MenuModel();

    bool Checked(MenuId id) const { return checked_[static_cast<int>(id)]; }
    std::string_view Caption(MenuId id) const;

    // Each returns whether the value changed.
    bool SetChecked(MenuId id, bool on);
    bool SetCaption(MenuId id, std::string_view caption);  // mnuBack only

private:
    bool checked_[MenuItemCount];
    char back_[128];
    uint8_t backLength_ = 0;
};
