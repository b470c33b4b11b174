#pragma once

#include <string>
#include <string_view>

namespace platform {

// A file that the process writes when SIGINT, SIGQUIT, SIGTERM or SIGHUP ends it, so that
// ending a program that way does not lose what it would have left behind on an orderly exit
// (the hand-off record). The signal handlers of terminal_session call writeExitRecord(); the
// path and bytes are copied into process-wide storage here, since a signal handler can
// reach nothing else, and the write allocates nothing.
//
// Arming again replaces the path and bytes; disarming forgets them. Bytes beyond a few
// hundred and paths beyond PATH_MAX are not armed (armExitRecord returns false).
bool armExitRecord(const std::string& path, std::string_view bytes);
void disarmExitRecord();
bool exitRecordArmed();

// Writes the armed bytes to the armed path as replaceFile does (a new file renamed into
// place, never through a link). Async-signal-safe. Does nothing when nothing is armed.
void writeExitRecord();

}  // namespace platform
