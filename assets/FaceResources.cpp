#include "FaceResources.h"

// The file names follow the face package: rank then suit, ten as T.
std::string FaceResourcePath(int index, int scale) {
    static constexpr char kRanks[] = "A23456789TJQK";
    static constexpr char kSuits[] = "SHCD";
    const int suit = (index - 1) / 13;
    const int rank = (index - 1) % 13;
    std::string path = scale == 2 ? ":/faces/2x/" : ":/faces/1x/";
    path += kRanks[rank];
    path += kSuits[suit];
    path += ".png";
    return path;
}
