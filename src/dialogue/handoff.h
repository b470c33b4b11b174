#pragma once

#include <string_view>

#include "dialogue/session.h"

namespace dialogue {

// Start of both programs: colours 7 on 1 (the screen is not cleared), the guard record
// appended to the hand-off file, its first record read into the session, the file deleted.
// Throws HandoffError when a step on the file fails, and when the name holds anything but
// a regular file of one name (a symbolic link, a named pipe, a folder, ...), which is never
// written through nor waited on. Afterwards the record of an orderly exit (the code read,
// option "1") is armed as the exit record, written should a signal end the program.
void startSequence(Session& session);

// End of both programs: writes the record (the code as read, the option) into a new
// hand-off file, renamed into place so that whatever stood under the name is replaced and
// never written through, and starts the menu program. Does not come back; throws
// HandoffError when the file cannot be written or the menu program cannot be started.
[[noreturn]] void returnToMenu(Session& session, std::string_view option);

// For a program that ends without a hand-off record (the plotter's stop): from here a
// signal that ends the program leaves no record either.
void endWithoutRecord();

}  // namespace dialogue
