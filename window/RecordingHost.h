#pragma once

#include "GameWindow.h"
#include "WindowHost.h"

// A host for headless play: it records what a real window would do. Closing
// unloads the attached window, as closing a real one does.
class RecordingHost final : public WindowHost {
public:
    int Minimizes = 0;
    int Closes = 0;
    int Ends = 0;
    int BoardChanges = 0;
    int ItemChanges[MenuItemCount] = {};
    bool MinimizeSucceeds = true;
    GameWindow* Window = nullptr;

    bool Minimize() override {
        ++Minimizes;
        return MinimizeSucceeds;
    }
    void Close() override {
        ++Closes;
        if (Window) Window->frmMain_Unload();
    }
    void EndProgram() override { ++Ends; }
    void MenuItemChanged(MenuId id) override { ++ItemChanges[static_cast<int>(id)]; }
    void BoardChanged() override {
        ++BoardChanges;
        if (Window) Window->Elements.Changes.ClearDirty();
    }
    int Changes(MenuId id) const { return ItemChanges[static_cast<int>(id)]; }
};

// A window on a recording host, loaded at a fixed time of day.
struct HeadlessWindow {
    RecordingHost Host;
    GameWindow Window{Host};
    explicit HeadlessWindow(float seconds = 12345.5f) {
        Host.Window = &Window;
        Window.frmMain_Load(seconds);
    }
};
