#pragma once

#include <string>

#include "graphics/framebuffer.h"

namespace grafkav {

// Name of the picture file of the n-th graph: graph-001.png, graph-002.png, ...
std::string graphPictureName(int n);

// The highest n of the graph-n.png files in the folder (any kind of entry counts, a link
// too), or 0 when there is none or the folder cannot be read.
int highestGraphPictureNumber(const std::string& folder);

// Writes a graph as a PNG into the folder under the next free number: at least `atLeast`
// (the graphs drawn so far in this run, this one included, so that one run numbers its
// graphs in order) and above every graph-n.png already there, so that a graph drawn in an
// earlier run is never replaced. The file is created new: a file or a link that appears
// under the name meanwhile is never written over or through; the next number is taken.
// Returns an empty string, or the notice for the text screen that names the file and the
// reason it could not be written.
std::string saveGraphPicture(const platform::Framebuffer& fb, const std::string& folder, int atLeast);

}  // namespace grafkav
