#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

// Files a program saves into a folder under numbered names, prefix + three or more digits +
// suffix (graph-001.png, tabla-001.csv, ...): each one numbered after the highest file of its
// kind already there, so that nothing saved earlier, by this run or another, is replaced.
struct NumberedName {
  std::string_view prefix;
  std::string_view suffix;
};

// The name of the n-th file: prefix, n with at least three digits, suffix.
std::string numberedFileName(const NumberedName& name, int n);

// The highest n of the files named so in the folder (any kind of entry counts, a link too),
// or 0 when there is none or the folder cannot be read.
int highestNumberedFile(const std::string& folder, const NumberedName& name);

// What saving a numbered file came to: the path of the file written (or of the last one
// tried), and an empty reason or the reason it could not be written, in Spanish.
struct SavedFile {
  std::string path;
  std::string reason;
};

// Writes a new file into the folder under the next free number: at least `atLeast` and above
// every file of its kind already there. `write` creates the file at the path it is given as a
// new file, never over or through what stands there (an existing file or link makes it fail
// with the name still taken); the next number is then tried, a bounded number of times. Any
// other failure is given back as it is.
SavedFile saveNumberedFile(const std::string& folder, const NumberedName& name, int atLeast,
                           const std::function<std::string(const std::string& path)>& write);

}  // namespace platform
