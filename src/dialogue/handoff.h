#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "dialogue/handoff_record.h"
#include "dialogue/session.h"
#include "system/files.h"

namespace dialogue {

// How much of a hand-off file is read: enough for any record this suite writes; what lies
// beyond is not part of the first record's code or option.
inline constexpr std::size_t kRecordReadLimit = 64 * 1024;

// What was left for a process at its start, taken so that no other process gets it.
struct LeftRecord {
  // The first record; the guard record's code 0 and option "0" when the file was missing or
  // empty (as if the guard record had been appended to whatever the file held).
  HandoffRecord record;
  // The file looked at last, and how taking it went.
  std::string path;
  platform::ClaimedFile file;
};

// Takes the record left for this process (platform::claimFile): from the suite's own
// hand-off file when the process runs in a suite and that file is there, otherwise from the
// shared one (what a program started on its own, a stand-in menu program or a signal
// left). Nothing is written.
LeftRecord takeLeftRecord(const std::string& sharedPath, const std::string& suitePath);

// Start of every program: colours 7 on 1 (the screen is not cleared), the record left for it
// taken into the session (takeLeftRecord), the file deleted. A missing or empty file gives
// code 0, which the dispatch sends straight back. Throws HandoffError when a step on the file
// fails, and when the name holds anything but a regular file of one name (a symbolic link,
// a named pipe, a folder, ...), which is never read through nor waited on; the file is left
// as it was. Afterwards the record of an orderly exit (the code read, option "1") is armed as
// the exit record, written into the shared file should a signal end the program.
void startSequence(Session& session);

// End of every program: writes the record (the code as read, the option) into a new
// hand-off file, renamed into place so that whatever stood under the name is replaced and
// never written through, and starts the menu program. The file is the suite's own when the
// program runs in a suite and starts the suite's menu program, otherwise the shared one.
// Does not come back; throws HandoffError when the file cannot be written or the menu
// program cannot be started (the record then stays in the shared file).
[[noreturn]] void returnToMenu(Session& session, std::string_view option);

// For a program that ends without a hand-off record (the plotter's stop): from here a
// signal that ends the program leaves no record either.
void endWithoutRecord();

}  // namespace dialogue
