#pragma once

#include <span>

#include "shell/dispatch.h"

namespace grafkav {

// The distribution sections of the density plotter, by code.
std::span<const shell::SectionEntry> sectionTable();

// Codes of distributions the plotter has no graph for: it stops instead of returning.
bool hasNoGraph(float code);

}  // namespace grafkav
