#pragma once

#include <string>

#include "graphics/framebuffer.h"
#include "graphics/png_reader.h"  // readPng, to compare a written file pixel for pixel

namespace platform {

// Writes the framebuffer as a 640 x 350 PNG with a 16-colour palette (the standard palette,
// each pixel its palette number) to `path`, as a new file: a file or a link already under
// the name is never written over or through (the call fails with the reason "ya existe").
// Returns an empty string on success, otherwise the reason (in Spanish) the system or the
// PNG library gave; the file is removed again when writing fails.
std::string writePng(const Framebuffer& framebuffer, const std::string& path);

// The same PNG written to an open descriptor, which stays open.
std::string writePngTo(const Framebuffer& framebuffer, int fd);

// The same PNG in memory: fills `bytes` and returns an empty string, or returns the reason
// it failed.
std::string encodePng(const Framebuffer& framebuffer, std::string& bytes);

}  // namespace platform
