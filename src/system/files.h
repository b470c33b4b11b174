#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// Files of the current directory, handled so that a name someone else planted (a symbolic
// link, a named pipe, a device, a folder, or a second name of another file) is never
// written through and never waited on. Each operation returns an empty string on success,
// otherwise the reason, in Spanish.

// Appends to a regular file, creating it when missing. Anything else under the name is
// refused before a byte is written.
std::string appendToFile(const std::string& path, std::string_view bytes);

// Gives the name a new file with these bytes: a new file is written beside it and renamed
// into place, so whatever stood under the name (a link included) is replaced, never written
// through; a folder under the name is refused.
std::string replaceFile(const std::string& path, std::string_view bytes);

// What taking a file for this process alone came to (claimFile).
struct ClaimedFile {
  // The steps that can fail, for the message that names the one that did.
  enum class Step { None, Take, Read, Remove };
  // Something stood under the name and was taken (its contents are read).
  bool found = false;
  std::string contents;
  // Set when the name holds anything but a regular file of one name: it is left where it
  // stands (put back, when it was swapped in while it was being taken).
  std::string refusal;
  // Set, with the step, when a step failed: the reason.
  std::string failure;
  Step failedStep = Step::None;
};

// Takes the regular file under `path` for this process alone, reads at most `limit` bytes of
// it and deletes it. The name is first renamed to a private one beside it, so that of several
// processes that try at once exactly one gets the file, and one that deletes the name
// meanwhile takes nothing from the process that holds it; only then is it read. A free name
// gives found = false and nothing else. A name that holds anything but a regular file of one
// name is refused before it is moved (a named pipe is never waited on).
ClaimedFile claimFile(const std::string& path, std::size_t limit);

// Reads at most `limit` bytes from the start of a regular file into `contents`. Anything
// else under the name is refused without waiting on it (a named pipe never blocks).
std::string readFileStart(const std::string& path, std::string& contents, std::size_t limit);

// Why the name cannot be taken as a file of the program's own, checked before anything is
// opened (so that a device or a pipe is not even opened): a symbolic link, a named pipe, a
// folder, a device, a socket, or a file with a second name. Empty when the name is free or
// holds a regular file of one name.
std::string foreignFileReason(const std::string& path);

// True when nothing at all stands under the name (not even a dangling link).
bool nameIsFree(const std::string& path);

// True when something stands under the name (a dangling link too). A name that cannot be
// looked at (a missing folder, a path through a file, no permission) is neither free nor
// taken.
bool nameIsTaken(const std::string& path);

std::string removeFile(const std::string& path);

// Creates `path` as a new file for writing; an existing file or link under the name is left
// alone (EEXIST). Returns the open descriptor, or -1 with `error` set to the errno.
int createNewFile(const std::string& path, int& error);

// Writes the bytes into `path` as a new file: an existing file or link under the name is left
// alone and the call fails ("ya existe"); a file that cannot be written whole is removed again.
std::string writeNewFile(const std::string& path, std::string_view bytes);

// Whether a new file can be made in the folder: creates and removes a probe file there.
// Empty when it can, otherwise the reason.
std::string folderWritable(const std::string& folder);

// The hidden name beside `path`: in its folder, "." + its name + `suffix` ("dir/TRANS" with
// ".x" gives "dir/.TRANS.x").
std::string hiddenBeside(const std::string& path, std::string_view suffix);

// The name of the file replaceFile writes before renaming it: beside `path`, hidden, told
// apart by the process and `tag`.
std::string replacementName(const std::string& path, std::string_view tag);

// The core of replaceFile without allocation, for a signal handler: writes the bytes into
// the new file `newPath` (which must not exist) and renames it to `path`. Returns 0 or the
// errno of the step that failed; the new file does not outlive a failure.
int replaceFileRaw(const char* path, const char* newPath, const char* data, std::size_t size);

}  // namespace platform
