/*
 * Returns the version text that the build supplies as the macro KAV_SUITE_VERSION.
 */
#include "command_line/suite_version.h"

namespace command_line {

std::string_view suiteVersion() { return KAV_SUITE_VERSION; }

}  // namespace command_line
