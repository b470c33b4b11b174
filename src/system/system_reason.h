#pragma once

#include <string>

namespace platform {

// The reason for a failed system call, in Spanish, for the messages the programs show: the
// common ones by name (permission, no space, not found, a folder, a read-only file system,
// a symbolic link, ...), any other by its number.
std::string systemReason(int error);

}  // namespace platform
