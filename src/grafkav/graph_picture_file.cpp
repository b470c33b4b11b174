#include "grafkav/graph_picture_file.h"

#include <dirent.h>

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "platform/files.h"
#include "platform/png_writer.h"

namespace grafkav {

namespace {

// Numbers of more digits than this are not taken as graph numbers, so that the next
// number always fits.
constexpr std::size_t kLongestNumber = 9;
// Files that appear under the chosen name while it is being created are stepped over this
// many times at most.
constexpr int kTries = 100;

// The n of a name graph-n.png, or 0.
int graphNumberOf(std::string_view name) {
  constexpr std::string_view kPrefix = "graph-";
  constexpr std::string_view kSuffix = ".png";
  if (name.size() <= kPrefix.size() + kSuffix.size() || !name.starts_with(kPrefix) || !name.ends_with(kSuffix)) {
    return 0;
  }
  const std::string_view digits = name.substr(kPrefix.size(), name.size() - kPrefix.size() - kSuffix.size());
  if (digits.size() > kLongestNumber) return 0;
  int n = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return 0;
    n = n * 10 + (c - '0');
  }
  return n;
}

std::string pathIn(const std::string& folder, int n) {
  std::string path = folder;
  if (!path.empty() && path.back() != '/') path += '/';
  return path + graphPictureName(n);
}

}  // namespace

std::string graphPictureName(int n) {
  char name[32];
  std::snprintf(name, sizeof name, "graph-%03d.png", n);
  return name;
}

int highestGraphPictureNumber(const std::string& folder) {
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return 0;
  int highest = 0;
  while (const dirent* entry = ::readdir(dir)) highest = std::max(highest, graphNumberOf(entry->d_name));
  ::closedir(dir);
  return highest;
}

std::string saveGraphPicture(const platform::Framebuffer& fb, const std::string& folder, int atLeast) {
  const int first = std::max(atLeast, highestGraphPictureNumber(folder) + 1);
  std::string path;
  std::string reason;
  for (int n = first; n < first + kTries; ++n) {
    path = pathIn(folder, n);
    reason = platform::writePng(fb, path);
    if (reason.empty()) return {};
    // Something took the name first: the next number. Any other failure is reported.
    if (platform::nameIsFree(path)) break;
  }
  return "No se pudo guardar la gráfica en " + path + ": " + reason;
}

}  // namespace grafkav
