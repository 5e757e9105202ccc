#pragma once

#include <string>

// Where the build put the rendered face of card picture index 1..52
// (suit * 13 + rank) at scale 1 or 2, as a Qt resource path.
std::string FaceResourcePath(int index, int scale);
