#pragma once
// The two sprite sheets: every frame of the catalogue's list drawn into one picture, and the property
// list (format 2) that names each frame's place in it.

#include <string>
#include <vector>

#include "util/CSpriteNames.h"

namespace artgen {

struct Placed {
    const sprite::Frame* frame;
    int x, y;
};

// Shelf packing of the frames into rows of at most `width` pixels; `height` receives the picture height.
std::vector<Placed> Pack(const std::vector<sprite::Frame>& frames, int width, int& height);
// The property list text for the packed frames of a picture named `pictureName`.
std::string PropertyList(const std::vector<Placed>& placed, const std::string& pictureName, int width,
                         int height);

// Writes `sheet` (its .plist path below `root`) and its picture; false on a failed write.
class Output;
bool WriteSheet(const std::string& sheet, const std::vector<sprite::Frame>& frames, Output& out);

}  // namespace artgen
