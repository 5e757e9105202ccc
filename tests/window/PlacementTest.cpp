/*
 * Checks FramePosition against a table of areas, frames and client sizes, each with the position
 * expected. One parameterless test walks the whole table, and the cases cover centring, rounding,
 * areas that are too small and areas that do not start at the origin.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "Placement.h"

void PrintTo(const ScreenPoint& p, std::ostream* os) {
    *os << "(" << p.X << ", " << p.Y << ")";
}

namespace {

struct PlacementCase {
    const char* Name;
    ScreenArea Available;
    FrameMargins Frame;
    int ClientW, ClientH;
    // Each middle is halved on its own before subtracting: 1280 / 2 - 1033 / 2 = 640 - 516 = 124,
    // where halving the difference would give 123. An axis that doesn't fit starts at the area's
    // own edge.
    ScreenPoint Want;
};

// The board with its menu bar is 1025 x 553 here, about 560 elsewhere; a
// typical frame adds a 4-pixel border and a 20-pixel caption.
const PlacementCase Cases[] = {
    {"fits, no frame", {0, 0, 1280, 800}, {}, 1025, 560, {128, 120}},
    {"fits, the frame is centred, not the client", {0, 0, 1280, 800}, {4, 24, 4, 4}, 1025, 560, {124, 106}},
    {"odd sizes: both middles round down", {0, 0, 1280, 800}, {}, 1025, 553, {128, 124}},
    {"odd area, even window", {0, 0, 1279, 799}, {}, 1024, 552, {127, 123}},
    {"fits exactly", {0, 0, 1033, 588}, {4, 24, 4, 4}, 1025, 560, {0, 0}},
    {"too wide", {0, 0, 1000, 800}, {4, 24, 4, 4}, 1025, 560, {0, 106}},
    {"too tall", {0, 0, 1280, 500}, {4, 24, 4, 4}, 1025, 560, {124, 0}},
    {"too tall only with the frame", {0, 0, 1280, 570}, {4, 24, 4, 4}, 1025, 560, {124, 0}},
    {"800 x 600", {0, 0, 800, 600}, {}, 1025, 553, {0, 24}},
    {"1366 x 768 at scale 1.5", {0, 0, 911, 512}, {}, 1025, 553, {0, 0}},
    {"a panel at the top and left, fits", {48, 30, 1232, 770}, {4, 24, 4, 4}, 1025, 560, {148, 121}},
    {"a panel at the top and left, too small", {48, 30, 752, 570}, {4, 24, 4, 4}, 1025, 560, {48, 30}},
    {"a second screen to the left, too small", {-800, 0, 800, 600}, {}, 1025, 560, {-800, 20}},
};

TEST(PlacementTest, FramePosition) {
    for (const PlacementCase& c : Cases) {
        // The name tells which row failed, as a failed EXPECT_EQ does not stop the loop.
        EXPECT_EQ(FramePosition(c.Available, c.Frame, c.ClientW, c.ClientH), c.Want) << c.Name;
    }
}

}  // namespace
