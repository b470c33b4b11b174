#include "grafkav/graph_picture_file.h"

#include <cstdio>

#include "platform/png_writer.h"

namespace grafkav {

std::string graphPictureName(int n) {
  char name[32];
  std::snprintf(name, sizeof name, "graph-%03d.png", n);
  return name;
}

std::string saveGraphPicture(const platform::Framebuffer& fb, const std::string& folder, int n) {
  std::string path = folder;
  if (!path.empty() && path.back() != '/') path += '/';
  path += graphPictureName(n);
  const std::string reason = platform::writePng(fb, path);
  if (reason.empty()) return {};
  return "No se pudo guardar la gráfica en " + path + ": " + reason;
}

}  // namespace grafkav
