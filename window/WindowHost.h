#pragma once

#include "Menus.h"

// What the window logic needs of the real window. The Qt layer implements it;
// headless tests and tools record the calls instead.
class WindowHost {
public:
    // False when the window could not be minimised; callers ignore it.
    virtual bool Minimize() = 0;
    // Closes the window, which unloads it (GameWindow::frmMain_Unload).
    virtual void Close() = 0;
    // Ends the program at once; nothing is saved.
    virtual void EndProgram() = 0;
    // The caption or check mark of the item changed in the menu model.
    virtual void MenuItemChanged(MenuId id) = 0;
    // The elements' change log holds regions to repaint; the host repaints
    // them and clears the log.
    virtual void BoardChanged() = 0;

protected:
    ~WindowHost() = default;
};
