#pragma once

// Where the window opens, in the screen's logical pixels. The frame is what
// the window manager draws around the client area (caption, borders); with no
// window manager its margins are zero.

struct ScreenArea {
    int X = 0, Y = 0, W = 0, H = 0;
};

struct FrameMargins {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
};

struct ScreenPoint {
    int X = 0, Y = 0;
    friend bool operator==(const ScreenPoint&, const ScreenPoint&) = default;
};

// The frame's top-left corner: the whole frame centred in the available area.
// A frame larger than the area keeps its top-left corner at the area's, so the
// caption, the menu bar and the first column stay on the screen; the window
// keeps its size and runs off the right or bottom edge instead.
ScreenPoint FramePosition(ScreenArea available, FrameMargins frame, int clientW, int clientH);
