#pragma once

#include <functional>
#include <span>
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

// The same for a set of files under one number, prefix + n + each suffix (probabilidad-007.png,
// .svg, .pdf): the number is above every file of any of the suffixes, `write` is given each
// path with the index of its suffix, and a name taken moves the whole set to the next number,
// the files already written of it removed again (so too when any other failure ends the
// saving). The path given back is that of the first suffix.
SavedFile saveNumberedFiles(const std::string& folder, std::string_view prefix,
                            std::span<const std::string_view> suffixes, int atLeast,
                            const std::function<std::string(const std::string& path, std::size_t suffix)>& write);

}  // namespace platform
