#pragma once

#include <cstdint>

// The darkening that turns a normal face into a marked one. Each colour is
// cut to 5-6-5 levels with a 4 x 4 ordered dither scaled so that white lands
// on a mid grey: the result depends only on the colour and on (x mod 4,
// y mod 4), and black stays black.

// 0xAARRGGBB; the alpha byte is kept.
uint32_t DarkenPixel(uint32_t argb, int x, int y);

// Darkens a picture of 32-bit 0xAARRGGBB pixels in place; stride in pixels.
void DarkenPixels(uint32_t* pixels, int width, int height, int stride);
