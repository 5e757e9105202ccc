/*
 * Finds the stored picture whose rows a board picture shows, and names stored pictures by scale,
 * kind and index.
 */
#include "StoredPictures.h"

PictureRef StoredSource(PictureRef p) {
    // The index carries over: CnImgM 12 shows CnImg 12.
    if (p.Kind == PictureRef::CnImgM) return {PictureRef::CnImg, p.Index};
    if (p.Kind == PictureRef::CnImg && p.Index == StackedBackStripIndex)
        return {PictureRef::CnImg, FullBackIndex};
    return p;
}

std::string StoredPictureName(PictureRef p, int scale) {
    const std::string dir = scale == 2 ? "2x/" : "1x/";
    const std::string kind = p.Kind == PictureRef::Stock ? "stock" : "cnImg";
    return dir + kind + std::to_string(p.Index);
}
