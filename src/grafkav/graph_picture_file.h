#pragma once

#include <string>

#include "platform/framebuffer.h"

namespace grafkav {

// Name of the picture file of the n-th graph drawn: graph-001.png, graph-002.png, ...
std::string graphPictureName(int n);

// Writes the n-th graph as a PNG into the folder. Returns an empty string, or the notice
// for the text screen that names the file and the system's reason it could not be written.
std::string saveGraphPicture(const platform::Framebuffer& fb, const std::string& folder, int n);

}  // namespace grafkav
