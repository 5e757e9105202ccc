#include "Placement.h"

#include <algorithm>

namespace {

// Each middle rounds down on its own, which is where the window has always
// opened on a screen that holds it.
int CentredStart(int areaStart, int areaLength, int frameLength) {
    return areaStart + std::max(0, areaLength / 2 - frameLength / 2);
}

}  // namespace

ScreenPoint FramePosition(ScreenArea available, FrameMargins frame, int clientW, int clientH) {
    return {CentredStart(available.X, available.W, frame.Left + clientW + frame.Right),
            CentredStart(available.Y, available.H, frame.Top + clientH + frame.Bottom)};
}
