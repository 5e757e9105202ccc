/*
 * Checks DarkenPixel against a table of colours and places, counts its results over one 4 x 4
 * pattern, and then checks that DarkenPixels gives the same colours across a picture. The last
 * test takes DarkenPixel as its reference, so it rests on the first two.
 */
#include "Darken.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Opaque pixel with red above green above blue. Each channel must be 0 to 255, or it spills into
// the one above.
constexpr uint32_t Rgb(uint32_t r, uint32_t g, uint32_t b) {
    return 0xFF000000u | r << 16 | g << 8 | b;
}

constexpr uint32_t kWhite = Rgb(255, 255, 255);
constexpr uint32_t kRed = Rgb(255, 0, 0);
constexpr uint32_t kBlack = Rgb(0, 0, 0);

struct Case {
    uint32_t in;
    int x, y;
    uint32_t out;
};

// Places named by their threshold in the 4 x 4 pattern: 12 at (0, 1), 13 at
// (2, 3), 14 at (2, 1), 15 at (0, 3); the rest lie below 12.
TEST(Darken, MarkedColoursAtTheirPlaces) {
    const Case cases[] = {
        {kWhite, 0, 0, Rgb(156, 154, 156)},
        {kWhite, 1, 1, Rgb(156, 154, 156)},
        {kWhite, 3, 2, Rgb(156, 154, 156)},
        {kWhite, 0, 1, Rgb(156, 158, 156)},
        {kWhite, 2, 3, Rgb(156, 158, 156)},
        {kWhite, 2, 1, Rgb(165, 158, 165)},
        {kWhite, 0, 3, Rgb(165, 158, 165)},
        {kWhite, 4, 5, Rgb(156, 158, 156)},    // the pattern repeats every 4 pixels
        {kWhite, 70, 95, Rgb(156, 158, 156)},  // (2, 3) of the pattern
        {kRed, 0, 0, Rgb(156, 0, 0)},
        {kRed, 0, 1, Rgb(156, 0, 0)},
        {kRed, 2, 1, Rgb(165, 0, 0)},
        {kRed, 0, 3, Rgb(165, 0, 0)},
        {Rgb(255, 255, 0), 1, 0, Rgb(156, 154, 0)},
        {Rgb(0, 128, 0), 0, 0, Rgb(0, 77, 0)},
        {kBlack, 2, 1, kBlack},
        {kBlack, 0, 3, kBlack},
        {0x00FFFFFFu, 0, 0, 0x009C9A9Cu},  // alpha is left alone
    };
    for (const Case& c : cases)
        EXPECT_EQ(DarkenPixel(c.in, c.x, c.y), c.out)
            << std::hex << c.in << " at " << std::dec << c.x << "," << c.y;
}

// White changes from threshold 12 on, which leaves 12 places. Red changes only from 14 on, as the
// step at 12 shows in green alone and red has none. Black stays black at all 16.
TEST(Darken, WhiteIsGreyAtTwelvePlacesRedAtFourteenBlackEverywhere) {
    int grey = 0, darkRed = 0, black = 0;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            grey += DarkenPixel(kWhite, x, y) == Rgb(156, 154, 156);
            darkRed += DarkenPixel(kRed, x, y) == Rgb(156, 0, 0);
            black += DarkenPixel(kBlack, x, y) == kBlack;
        }
    EXPECT_EQ(grey, 12);
    EXPECT_EQ(darkRed, 14);
    EXPECT_EQ(black, 16);
}

TEST(Darken, PicturePlacesThePatternByPixelAndKeepsTheRowPadding) {
    // Five pixels each way go one past the pattern's width, and the stride of 7 leaves two padding
    // pixels a row that must stay white.
    const int w = 5, h = 5, stride = 7;
    std::vector<uint32_t> px(stride * h, kWhite);
    DarkenPixels(px.data(), w, h, stride);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) EXPECT_EQ(px[y * stride + x], DarkenPixel(kWhite, x, y)) << x << "," << y;
        for (int x = w; x < stride; ++x) EXPECT_EQ(px[y * stride + x], kWhite) << x << "," << y;
    }
}

}  // namespace
