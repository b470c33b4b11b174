/*
 * Copies an environment variable into an owned string.
 */
#include "system/environment.h"

#include <cstdlib>

namespace platform {

std::string environmentValue(const char* name) {
  const char* value = std::getenv(name);
  // A std::string can't be built from null.
  return value != nullptr ? value : "";
}

}  // namespace platform
