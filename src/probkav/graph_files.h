#pragma once

#include <string>

#include "probkav/graph_scene.h"

namespace probkav {

// The sizes of the saved graph: the PNG in pixels, the SVG and the PDF in points (a page
// a handout can hold at its width).
inline constexpr int kFilePngWidth = 1200;
inline constexpr int kFilePngHeight = 750;
inline constexpr double kFileVectorWidth = 720.0;
inline constexpr double kFileVectorHeight = 450.0;

// The graph encoded as each kind of file, by the one drawing function.
std::string graphPng(const GraphScene& scene);
std::string graphSvg(const GraphScene& scene);
std::string graphPdf(const GraphScene& scene);

// What saving a graph came to: the names written (probabilidad-007.png, .svg, .pdf) or why
// they could not be.
struct SavedGraph {
  std::string pngPath;
  std::string reason;
};

// Saves the graph into the folder as probabilidad-NNN.png, .svg and .pdf, one number for the
// three: after the highest number any of the three kinds already has there (and at least
// `atLeast`), each file created new, never over or through what stands under its name (a
// name taken meanwhile moves all three to the next number).
SavedGraph saveGraphFiles(const GraphScene& scene, const std::string& folder, int atLeast);

// The line the screen shows after saving: where the three files went, or why they did not.
std::string savedGraphLine(const SavedGraph& saved);

}  // namespace probkav
