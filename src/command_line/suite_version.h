#pragma once

#include <string_view>

namespace command_line {

// The suite's version, as the build's project declares it (for example "1.0.0").
std::string_view suiteVersion();

}  // namespace command_line
