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

// Gives each of the standard descriptors 0, 1 and 2 that the process was started without
// (`KAV <&-`, a job launcher that closes them) the null device: closed input then reads as
// its end, output goes nowhere, and no descriptor the program opens later (a pipe, a file
// it saves) takes one of those numbers and is read as the keyboard or written as the screen.
// To be called before anything else is opened.
void openMissingStandardDescriptors();

// Replaces this process with the program at `path` (a full path, never looked up in PATH),
// with no arguments but its name. Returns only on failure, with the system's reason.
std::string replaceProcess(const std::string& path);

}  // namespace platform
