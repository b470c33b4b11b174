// The files the plotter saves its graphs to: numbered after every graph already in the
// folder, and never written over or through what stands there.
#include "grafkav/graph_picture_file.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "graphics/png_reader.h"
#include "support/scripted_session.h"

namespace grafkav {
namespace {

using testing_support::readWholeFile;
using testing_support::TempFolder;
using testing_support::writeWholeFile;

platform::Framebuffer graph() {
  platform::Framebuffer fb;
  fb.setBackgroundColour(15);
  fb.setDrawColour(4);
  fb.clear();
  fb.line(50, 150, 600, 150);
  return fb;
}

bool isPicture(const std::string& path) {
  platform::PngImage image;
  return platform::readPng(path, image).empty() && image.width == 640 && image.height == 350;
}

TEST(GraphPictureNumbers, HighestOfTheGraphFilesThere) {
  TempFolder folder;
  EXPECT_EQ(highestGraphPictureNumber(folder.path()), 0);
  EXPECT_EQ(highestGraphPictureNumber(folder.path() + "/gone"), 0);
  for (const char* name : {"graph-001.png", "graph-007.png", "graph-12.png", "graph-x.png", "graph-.png",
                           "graph-099.png.bak", "mygraph-500.png", "graph-0300.jpg", "graph-1234567890.png"}) {
    writeWholeFile(folder.path() + "/" + name, "");
  }
  EXPECT_EQ(highestGraphPictureNumber(folder.path()), 12);
  writeWholeFile(folder.path() + "/graph-1000.png", "");
  EXPECT_EQ(highestGraphPictureNumber(folder.path()), 1000);
}

// What an earlier run of the plotter left: graph-001 to graph-003. The next graph of a new
// run is graph-004, and the files there are kept as they were.
TEST(SavedGraphs, ANewRunNumbersAfterTheGraphsAlreadyThere) {
  TempFolder folder;
  for (int n = 1; n <= 3; ++n)
    writeWholeFile(folder.path() + "/" + graphPictureName(n), "earlier " + std::to_string(n));
  EXPECT_EQ(saveGraphPicture(graph(), folder.path(), 1), "");
  EXPECT_EQ(saveGraphPicture(graph(), folder.path(), 2), "");
  for (int n = 1; n <= 3; ++n) {
    EXPECT_EQ(readWholeFile(folder.path() + "/" + graphPictureName(n)), "earlier " + std::to_string(n));
  }
  EXPECT_TRUE(isPicture(folder.path() + "/graph-004.png"));
  EXPECT_TRUE(isPicture(folder.path() + "/graph-005.png"));
  EXPECT_FALSE(std::filesystem::exists(folder.path() + "/graph-006.png"));
}

TEST(SavedGraphs, ARunKeepsItsOwnOrderAfterAGap) {
  TempFolder folder;
  // The fifth graph of a run whose first four could not be saved (a full disk, say).
  EXPECT_EQ(saveGraphPicture(graph(), folder.path() + "/", 5), "");
  EXPECT_TRUE(isPicture(folder.path() + "/graph-005.png"));
}

// Links planted under the next names: a link to a file elsewhere and a dangling one count as
// taken, so neither their targets are written nor created.
TEST(SavedGraphs, LinksUnderTheNextNamesAreNeverWrittenThrough) {
  TempFolder folder;
  TempFolder elsewhere;
  const std::string victim = elsewhere.path() + "/thesis.txt";
  writeWholeFile(victim, "tesis");
  ASSERT_EQ(::symlink(victim.c_str(), (folder.path() + "/graph-001.png").c_str()), 0);
  ASSERT_EQ(::symlink((elsewhere.path() + "/new.png").c_str(), (folder.path() + "/graph-002.png").c_str()), 0);
  EXPECT_EQ(saveGraphPicture(graph(), folder.path(), 1), "");
  EXPECT_EQ(readWholeFile(victim), std::string("tesis"));
  EXPECT_FALSE(std::filesystem::exists(elsewhere.path() + "/new.png"));
  EXPECT_TRUE(isPicture(folder.path() + "/graph-003.png"));
}

TEST(SavedGraphs, AFolderThatCannotTakeTheFileIsReportedInSpanish) {
  TempFolder folder;
  EXPECT_EQ(saveGraphPicture(graph(), folder.path() + "/gone", 3), "No se pudo guardar la gráfica en " + folder.path() +
                                                                       "/gone/graph-003.png: no existe el archivo o la "
                                                                       "carpeta");
}

}  // namespace
}  // namespace grafkav
