#pragma once

#include <string>

namespace dialogue {

// Two suites started in one folder (two terminals in a shared home folder) must not take
// each other's records. The menu program starts a suite under an identifier of its own,
// which it puts into its environment as KAV_SUITE; every program it starts inherits it and
// hands it back when it starts the menu program again. The suite's programs hand on to each
// other through a file of the suite's own beside the shared TRANS (".TRANS.<identifier>"),
// with the record's bytes unchanged; TRANS itself is what a program started on its own
// reads, what a stand-in menu program is handed and what a signal that ends the suite
// leaves, as before.
inline constexpr const char* kSuiteVariable = "KAV_SUITE";

// The hand-off file beside `sharedPath` of the suite the environment names; empty when it
// names none. An identifier that is not 1 to 32 letters and digits is taken as none, so
// that what comes from outside never changes the folder or the shape of the name.
std::string suiteHandoffPath(const std::string& sharedPath);

// For the menu program: the hand-off file of the suite the environment names, or of a new
// one, whose fresh identifier is put into the environment for the programs started next.
std::string joinOrStartSuite(const std::string& sharedPath);

// A record left in the suite's own file that no program of the suite will take (the program
// could not be started) goes to the shared file, where the next menu program finds it.
void leaveRecordForNextSuite(const std::string& suitePath, const std::string& sharedPath);

}  // namespace dialogue
