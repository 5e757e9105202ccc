/*
 * Darkens pixels in integer arithmetic: the position picks a dither threshold, each colour goes
 * through Level5 or Level6, and the results are packed again under the old alpha.
 */
#include "Darken.h"

namespace {

constexpr int kDither[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

// c / 255 * 19.125 + b / 16, floored, expanded back to 8 bits.
uint32_t Level5(uint32_t c, int b) {
    // Both terms are scaled by 4080 = 255 * 16. White gives 19, or 20 from b = 14 up; black stays
    // 0, since 255 * 15 < 4080.
    const uint32_t v = (306 * c + 255 * static_cast<uint32_t>(b)) / 4080;
    return v << 3 | v >> 2;
}

// c / 255 * 38.25 + b / 16, floored, expanded back to 8 bits.
uint32_t Level6(uint32_t c, int b) {
    const uint32_t v = (612 * c + 255 * static_cast<uint32_t>(b)) / 4080;
    return v << 2 | v >> 4;
}

}  // namespace

uint32_t DarkenPixel(uint32_t argb, int x, int y) {
    const int b = kDither[y & 3][x & 3];
    const uint32_t r = Level5(argb >> 16 & 0xFF, b);
    const uint32_t g = Level6(argb >> 8 & 0xFF, b);
    const uint32_t bl = Level5(argb & 0xFF, b);
    return (argb & 0xFF000000u) | r << 16 | g << 8 | bl;
}

void DarkenPixels(uint32_t* pixels, int width, int height, int stride) {
    for (int y = 0; y < height; ++y) {
        uint32_t* row = pixels + static_cast<long>(y) * stride;
        for (int x = 0; x < width; ++x) row[x] = DarkenPixel(row[x], x, y);
    }
}
