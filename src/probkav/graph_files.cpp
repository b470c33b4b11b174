/*
 * Turns one scene into three files, a PNG picture and the SVG and PDF drawings, and words the
 * outcome for the screen. All three are held in memory first, so a drawing that comes out empty
 * stops the saving before any file is made.
 */
#include "probkav/graph_files.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>
#include <cairo.h>

#include <algorithm>
#include <array>

#include "probkav/graph_drawing.h"
#include "system/files.h"
#include "system/numbered_files.h"
#include "system/utf8.h"

namespace probkav {

namespace {

constexpr std::string_view kPrefix = "probabilidad-";
// The order must match that of `contents` in saveGraphFiles, where the index k picks the bytes for
// each path.
constexpr std::array<std::string_view, 3> kSuffixes = {".png", ".svg", ".pdf"};

// Draws the graph on a vector surface made by `create` and gives back the bytes written.
template <class Create>
std::string vectorFile(const GraphScene& scene, Create create) {
  std::string bytes;
  cairo_surface_t* surface = create(appendBytes, &bytes, kFileVectorWidth, kFileVectorHeight);
  cairo_t* cr = cairo_create(surface);
  drawGraph(cr, scene, kFileVectorWidth, kFileVectorHeight);
  cairo_show_page(cr);
  cairo_destroy(cr);
  // Finishing makes the surface write what remains of the file into `bytes`; only after that does
  // its status tell whether the whole file came through.
  cairo_surface_finish(surface);
  const bool ok = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return ok ? bytes : std::string();
}

}  // namespace

std::string graphPng(const GraphScene& scene) { return renderGraph(scene, kFilePngWidth, kFilePngHeight).png; }

std::string graphSvg(const GraphScene& scene) { return vectorFile(scene, cairo_svg_surface_create_for_stream); }

std::string graphPdf(const GraphScene& scene) { return vectorFile(scene, cairo_pdf_surface_create_for_stream); }

SavedGraph saveGraphFiles(const GraphScene& scene, const std::string& folder, int atLeast) {
  const std::array<std::string, 3> contents = {graphPng(scene), graphSvg(scene), graphPdf(scene)};
  // An empty string is how vectorFile reports a failure.
  if (std::any_of(contents.begin(), contents.end(), [](const std::string& c) { return c.empty(); })) {
    return {.pngPath = {}, .reason = "no se pudo dibujar la gráfica"};
  }
  const platform::SavedFile saved =
      platform::saveNumberedFiles(folder, kPrefix, kSuffixes, atLeast, [&contents](const std::string& path, std::size_t k) {
        return platform::writeNewFile(path, contents[k]);
      });
  return {.pngPath = saved.path, .reason = saved.reason};
}

std::string savedGraphLine(const SavedGraph& saved) {
  if (saved.reason.empty()) {
    // Drops the four characters of ".png" to name the three files by their common stem.
    const std::string stem = saved.pngPath.substr(0, saved.pngPath.size() - 4);
    return "Gráfica guardada: " + platform::visibleText(stem) + ".png, .svg y .pdf";
  }
  return "No se pudo guardar la gráfica en " + platform::visibleText(saved.pngPath) + ": " + saved.reason;
}

}  // namespace probkav
