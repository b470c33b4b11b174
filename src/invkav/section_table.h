#pragma once

#include <span>

#include "shell/dispatch.h"

namespace invkav {

// The distribution sections of the inverse calculator, by code.
std::span<const shell::SectionEntry> sectionTable();

}  // namespace invkav
