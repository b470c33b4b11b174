/*
 * Looks up the picture folder in the environment on each call.
 */
#include "dialogue/picture_folder.h"

#include "system/environment.h"

namespace dialogue {

std::string pictureFolderFromEnvironment() { return platform::environmentValue(kPictureFolderVariable); }

}  // namespace dialogue
