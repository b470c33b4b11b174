#include "system/numbered_files.h"

#include <dirent.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "system/files.h"

namespace platform {

namespace {

// Numbers of more digits than this are not taken as file numbers, so that the next number
// always fits.
constexpr std::size_t kLongestNumber = 9;
// Files that appear under the chosen name while it is being created are stepped over this
// many times at most.
constexpr int kTries = 100;

// The n of a name prefix + n + suffix, or 0.
int numberOf(std::string_view entry, const NumberedName& name) {
  if (entry.size() <= name.prefix.size() + name.suffix.size() || !entry.starts_with(name.prefix) ||
      !entry.ends_with(name.suffix)) {
    return 0;
  }
  const std::string_view digits =
      entry.substr(name.prefix.size(), entry.size() - name.prefix.size() - name.suffix.size());
  if (digits.size() > kLongestNumber) return 0;
  int n = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return 0;
    n = n * 10 + (c - '0');
  }
  return n;
}

std::string pathIn(const std::string& folder, const NumberedName& name, int n) {
  std::string path = folder;
  if (!path.empty() && path.back() != '/') path += '/';
  return path + numberedFileName(name, n);
}

}  // namespace

std::string numberedFileName(const NumberedName& name, int n) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%03d", n);
  return std::string(name.prefix) + digits + std::string(name.suffix);
}

int highestNumberedFile(const std::string& folder, const NumberedName& name) {
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return 0;
  int highest = 0;
  while (const dirent* entry = ::readdir(dir)) highest = std::max(highest, numberOf(entry->d_name, name));
  ::closedir(dir);
  return highest;
}

SavedFile saveNumberedFile(const std::string& folder, const NumberedName& name, int atLeast,
                           const std::function<std::string(const std::string& path)>& write) {
  const std::string_view suffixes[] = {name.suffix};
  return saveNumberedFiles(folder, name.prefix, suffixes, atLeast,
                           [&write](const std::string& path, std::size_t) { return write(path); });
}

SavedFile saveNumberedFiles(const std::string& folder, std::string_view prefix,
                            std::span<const std::string_view> suffixes, int atLeast,
                            const std::function<std::string(const std::string& path, std::size_t suffix)>& write) {
  int highest = 0;
  for (const std::string_view suffix : suffixes) {
    highest = std::max(highest, highestNumberedFile(folder, {.prefix = prefix, .suffix = suffix}));
  }
  const int first = std::max(atLeast, highest + 1);
  SavedFile saved;
  for (int n = first; n < first + kTries; ++n) {
    saved.path = pathIn(folder, {.prefix = prefix, .suffix = suffixes.front()}, n);
    std::vector<std::string> written;
    bool taken = false;
    for (std::size_t k = 0; k < suffixes.size(); ++k) {
      const std::string path = pathIn(folder, {.prefix = prefix, .suffix = suffixes[k]}, n);
      saved.reason = write(path, k);
      if (!saved.reason.empty()) {
        taken = nameIsTaken(path);
        break;
      }
      written.push_back(path);
    }
    if (saved.reason.empty()) return saved;
    for (const std::string& path : written) removeFile(path);
    // Something took a name first: the next number. Any other failure (a folder that is
    // gone, full or closed to this user) is the same for every number: reported as it is,
    // with the name that was tried.
    if (!taken) break;
  }
  return saved;
}

}  // namespace platform
