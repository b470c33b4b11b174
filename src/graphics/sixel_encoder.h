#pragma once

#include <string>

#include "graphics/framebuffer.h"

namespace platform {

// The framebuffer as one sixel image: DCS, raster attributes 1:1 and 640 x 350, the 16
// palette colours as colour registers 0 to 15, then the picture band by band (six pixel rows
// each, one pass per colour present in the band, runs of equal sixels compressed with "!"),
// and ST. Every pixel of the image is painted; nothing is painted below it.
std::string encodeSixel(const Framebuffer& framebuffer);

}  // namespace platform
