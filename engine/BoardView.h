#pragma once

#include <string_view>

// What the engine needs of the window: drawing the board from the state, and
// the caption of the Undo menu item. Tests pass a recording view.
class BoardView {
public:
    virtual void DrawBoard() = 0;
    // UTF-8; valid only for the duration of the call.
    virtual void SetUndoCaption(std::string_view caption) = 0;

protected:
    ~BoardView() = default;
};
