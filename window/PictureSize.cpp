/*
 * Works out a picture's width and height from its kind and index alone.
 */
#include "Elements.h"

Size16 PictureSize(PictureRef p) {
    switch (p.Kind) {
        case PictureRef::None: return {0, 0};
        case PictureRef::CnImg:
            if (p.Index == FirstBackStripIndex || p.Index == StackedBackStripIndex) return {71, 7};
            return {71, 96};
        case PictureRef::CnImgM: return {71, 28};
        // Integer division makes the width step by 12: Index 54 gives 50 / 10 - 1 = 4, so 71 + 48
        // = 119.
        case PictureRef::Stock: return {static_cast<int16_t>(71 + 12 * ((104 - p.Index) / 10 - 1)), 96};
    }
    return {0, 0};
}
