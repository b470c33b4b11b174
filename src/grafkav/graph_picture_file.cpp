/*
 * Names, finds and saves the numbered PNG pictures of graphs, all through one name pattern, so
 * that searching and saving agree on which files count.
 */
#include "grafkav/graph_picture_file.h"

#include "system/numbered_files.h"
#include "system/utf8.h"
#include "graphics/png_writer.h"

namespace grafkav {

namespace {

constexpr platform::NumberedName kGraphFiles = {.prefix = "graph-", .suffix = ".png"};

}  // namespace

std::string graphPictureName(int n) { return platform::numberedFileName(kGraphFiles, n); }

int highestGraphPictureNumber(const std::string& folder) { return platform::highestNumberedFile(folder, kGraphFiles); }

std::string saveGraphPicture(const platform::Framebuffer& fb, const std::string& folder, int atLeast) {
  const platform::SavedFile saved = platform::saveNumberedFile(
      folder, kGraphFiles, atLeast, [&fb](const std::string& path) { return platform::writePng(fb, path); });
  // An empty reason means success, passed on as an empty string; otherwise the caller gets a line
  // to show, with path and reason.
  if (saved.reason.empty()) return {};
  return "No se pudo guardar la gráfica en " + platform::visibleText(saved.path) + ": " + saved.reason;
}

}  // namespace grafkav
