#include "dialogue/picture_folder.h"

#include <cstdlib>

namespace dialogue {

std::string pictureFolderFromEnvironment() {
  const char* folder = std::getenv("GRAFKAV_PNG_DIR");
  return folder != nullptr ? folder : "";
}

}  // namespace dialogue
