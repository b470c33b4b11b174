#pragma once

#include <string_view>

#include "shell/session.h"

namespace shell {

// Start of both programs: colours 7 on 1 (the screen is not cleared), the guard record
// appended to the hand-off file, its first record read into the session, the file deleted.
// Throws HandoffError when a step on the file fails.
void startSequence(Session& session);

// End of both programs: writes the record (the code as read, the option) into a new
// hand-off file and starts the menu program. Does not come back; throws HandoffError when
// the file cannot be written or the menu program cannot be started.
[[noreturn]] void returnToMenu(Session& session, std::string_view option);

}  // namespace shell
