#pragma once

#include <string>

namespace platform {

// The folder that holds the running executable (from /proc/self/exe), without a trailing
// slash; empty when it cannot be found.
std::string executableFolder();

// The full path of the program `name` beside the running executable, in the folder that
// holds it (never looked up in PATH or the current folder); empty when that folder cannot
// be found.
std::string programBeside(const std::string& name);

// Replaces this process with the program at `path` (a full path, never looked up in PATH),
// with no arguments but its name. Returns only on failure, with the system's reason.
std::string replaceProcess(const std::string& path);

}  // namespace platform
