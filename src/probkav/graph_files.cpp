#include "probkav/graph_files.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>

#include <algorithm>
#include <array>

#include "probkav/graph_drawing.h"
#include "system/files.h"
#include "system/numbered_files.h"

namespace probkav {

namespace {

constexpr std::string_view kPrefix = "probabilidad-";
constexpr std::array<std::string_view, 3> kSuffixes = {".png", ".svg", ".pdf"};
constexpr int kTries = 100;

// Draws the graph on a vector surface made by `create` and gives back the bytes written.
template <class Create>
std::string vectorFile(const GraphScene& scene, Create create) {
  std::string bytes;
  cairo_surface_t* surface = create(appendBytes, &bytes, kFileVectorWidth, kFileVectorHeight);
  cairo_t* cr = cairo_create(surface);
  drawGraph(cr, scene, kFileVectorWidth, kFileVectorHeight);
  cairo_show_page(cr);
  cairo_destroy(cr);
  cairo_surface_finish(surface);
  const bool ok = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return ok ? bytes : std::string();
}

std::string pathOf(const std::string& folder, int n, std::string_view suffix) {
  std::string path = folder;
  if (!path.empty() && path.back() != '/') path += '/';
  return path + platform::numberedFileName({.prefix = kPrefix, .suffix = suffix}, n);
}

}  // namespace

std::string graphPng(const GraphScene& scene) { return renderGraph(scene, kFilePngWidth, kFilePngHeight, true).png; }

std::string graphSvg(const GraphScene& scene) { return vectorFile(scene, cairo_svg_surface_create_for_stream); }

std::string graphPdf(const GraphScene& scene) { return vectorFile(scene, cairo_pdf_surface_create_for_stream); }

SavedGraph saveGraphFiles(const GraphScene& scene, const std::string& folder, int atLeast) {
  int highest = 0;
  for (const std::string_view suffix : kSuffixes) {
    highest = std::max(highest, platform::highestNumberedFile(folder, {.prefix = kPrefix, .suffix = suffix}));
  }
  const std::array<std::string, 3> contents = {graphPng(scene), graphSvg(scene), graphPdf(scene)};
  SavedGraph saved;
  if (std::any_of(contents.begin(), contents.end(), [](const std::string& c) { return c.empty(); })) {
    saved.reason = "no se pudo dibujar la gráfica";
    return saved;
  }
  const int first = std::max(atLeast, highest + 1);
  for (int n = first; n < first + kTries; ++n) {
    std::array<std::string, 3> written;
    bool taken = false;
    saved.reason.clear();
    for (std::size_t k = 0; k < kSuffixes.size(); ++k) {
      const std::string path = pathOf(folder, n, kSuffixes[k]);
      if (k == 0) saved.pngPath = path;
      const std::string why = platform::writeNewFile(path, contents[k]);
      if (why.empty()) {
        written[k] = path;
        continue;
      }
      // A name taken by something else: the three go to the next number; any other failure
      // is told as it is.
      taken = !platform::nameIsFree(path);
      saved.reason = why;
      break;
    }
    if (saved.reason.empty()) return saved;
    for (const std::string& path : written) {
      if (!path.empty()) platform::removeFile(path);
    }
    if (!taken) break;
  }
  return saved;
}

std::string savedGraphLine(const SavedGraph& saved) {
  if (saved.reason.empty()) {
    std::string stem = saved.pngPath.substr(0, saved.pngPath.size() - 4);
    return "Gráfica guardada: " + stem + ".png, .svg y .pdf";
  }
  return "No se pudo guardar la gráfica en " + saved.pngPath + ": " + saved.reason;
}

}  // namespace probkav
