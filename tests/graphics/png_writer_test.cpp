// PNG files of the graphics screen: written exactly and read back pixel for pixel.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "graphics_test_scenes.h"
#include "graphics/palette.h"
#include "graphics/png_reader.h"
#include "graphics/png_writer.h"

namespace {

using platform::Framebuffer;
using platform::PngImage;

// Gives each test an empty directory to write in and removes it afterwards. The process id keeps
// test processes running at the same time apart. Tests need fresh names because writePng refuses a
// name that is already taken.
class PngFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    directory_ = std::filesystem::temp_directory_path() / ("graphics-png-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(directory_);
  }
  void TearDown() override { std::filesystem::remove_all(directory_); }
  std::string path(const std::string& name) const { return (directory_ / name).string(); }

  std::filesystem::path directory_;
};

// Compares size, palette, indices and resolved colours. The size checks come first because the
// loops index by 640 x 350. A failed ASSERT leaves only this helper, so the calling test carries
// on after it.
void expectSamePicture(const Framebuffer& fb, const PngImage& image) {
  ASSERT_EQ(image.width, 640);
  ASSERT_EQ(image.height, 350);
  ASSERT_EQ(image.palette.size(), 16u);
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(image.palette[i], platform::kPalette[i]) << i;
  }
  ASSERT_EQ(image.indices.size(), 640u * 350u);
  for (int y = 0; y < 350; ++y) {
    for (int x = 0; x < 640; ++x) {
      const int colour = fb.pixel(x, y);
      // Indices are stored row by row: pixel (3, 2) is entry 2 * 640 + 3 = 1283.
      ASSERT_EQ(image.indices[static_cast<std::size_t>(y) * 640 + x], colour) << x << "," << y;
      // Checks the reader's own lookup as well, from index through palette to colour.
      ASSERT_EQ(image.at(x, y), platform::kPalette[colour]) << x << "," << y;
    }
  }
}

TEST_F(PngFiles, RoundTripKeepsEveryPixelAndThePalette) {
  int n = 0;
  for (const Framebuffer& fb : {graphics_test::graphLikeScreen(), graphics_test::everyColourScreen()}) {
    // The counter gives graph-1.png and graph-2.png; reusing one name would make the second write
    // fail.
    const std::string file = path("graph-" + std::to_string(++n) + ".png");
    // An empty string means success; otherwise the result is the reason for the failure.
    ASSERT_EQ(platform::writePng(fb, file), "");
    PngImage image;
    ASSERT_EQ(platform::readPng(file, image), "");
    expectSamePicture(fb, image);
  }
}

TEST_F(PngFiles, GraphColoursAreRedOnWhite) {
  const Framebuffer fb = graphics_test::graphLikeScreen();
  ASSERT_EQ(platform::writePng(fb, path("g.png")), "");
  PngImage image;
  ASSERT_EQ(platform::readPng(path("g.png"), image), "");
  // Nothing is drawn at the corner, so it shows background colour 15. The other two points lie on
  // the axes, drawn with colour 4 from (50, 10) to (50, 150) and from there to (600, 150).
  EXPECT_EQ(image.at(0, 0), (platform::Rgb{0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(image.at(50, 100), (platform::Rgb{0xAA, 0x00, 0x00}));   // vertical axis
  EXPECT_EQ(image.at(300, 150), (platform::Rgb{0xAA, 0x00, 0x00}));  // horizontal axis
}

TEST_F(PngFiles, InMemoryBytesAreTheSameAsTheFile) {
  const Framebuffer fb = graphics_test::graphLikeScreen();
  std::string bytes;
  ASSERT_EQ(platform::encodePng(fb, bytes), "");
  ASSERT_GT(bytes.size(), 8u);
  EXPECT_EQ(bytes.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
  ASSERT_EQ(platform::writePng(fb, path("m.png")), "");
  std::FILE* file = std::fopen(path("m.png").c_str(), "rb");
  ASSERT_NE(file, nullptr);
  // The 16 spare bytes let a file that is too long show up: with a buffer of the exact size, extra
  // bytes at its end would go unread and the comparison would still pass.
  std::string onDisk(bytes.size() + 16, '\0');
  onDisk.resize(std::fread(onDisk.data(), 1, onDisk.size(), file));
  std::fclose(file);
  EXPECT_EQ(onDisk, bytes);
  PngImage image;
  ASSERT_EQ(platform::decodePng(bytes, image), "");
  expectSamePicture(fb, image);
}

std::string fileBytes(const std::string& file) {
  std::FILE* f = std::fopen(file.c_str(), "rb");
  if (f == nullptr) return "<none>";
  std::string bytes(1 << 20, '\0');
  bytes.resize(std::fread(bytes.data(), 1, bytes.size(), f));
  std::fclose(f);
  return bytes;
}

// Whatever stands under the name is left exactly as it was: a file, a link to a file
// elsewhere, a dangling link (whose target is not created).
TEST_F(PngFiles, NeverWritesOverOrThroughWhatIsThere) {
  const Framebuffer fb = graphics_test::graphLikeScreen();
  const std::string victim = path("victim.txt");
  {
    std::FILE* f = std::fopen(victim.c_str(), "wb");
    std::fputs("trabajo de un alumno", f);
    std::fclose(f);
  }
  ASSERT_EQ(::symlink(victim.c_str(), path("link.png").c_str()), 0);
  ASSERT_EQ(::symlink(path("created-through-link").c_str(), path("dangling.png").c_str()), 0);
  // Holds a different picture from fb, so that overwriting it would change its bytes.
  ASSERT_EQ(platform::writePng(graphics_test::everyColourScreen(), path("first.png")), "");
  const std::string first = fileBytes(path("first.png"));

  for (const char* name : {"first.png", "link.png", "dangling.png"}) {
    // The dangling link is refused too: what counts is that the name is taken, not that its target
    // exists.
    EXPECT_EQ(platform::writePng(fb, path(name)), "ya existe") << name;
  }
  EXPECT_EQ(fileBytes(path("first.png")), first);
  EXPECT_EQ(fileBytes(victim), "trabajo de un alumno");
  // Looks at the target's own path, which would exist if the write had followed the dangling link.
  EXPECT_FALSE(std::filesystem::exists(path("created-through-link")));
  // is_symlink does not follow the link, so this also fails if the link was replaced by a regular
  // file.
  EXPECT_TRUE(std::filesystem::is_symlink(path("link.png")));
}

TEST_F(PngFiles, FailuresReturnTheSystemsReasonInSpanish) {
  const Framebuffer fb = graphics_test::graphLikeScreen();
  // The parent folder is missing, and the check below makes sure that the failed write did not
  // create it.
  EXPECT_EQ(platform::writePng(fb, path("missing/graph.png")), "no existe el archivo o la carpeta");
  // A directory takes up the name just as a file does.
  EXPECT_EQ(platform::writePng(fb, directory_.string()), "ya existe");
  EXPECT_FALSE(std::filesystem::exists(path("missing")));
  // A device that is always full: the failure shows, and the device is left alone.
  if (std::filesystem::exists("/dev/full")) {
    std::FILE* full = std::fopen("/dev/full", "wb");
    ASSERT_NE(full, nullptr);
    // Writes to a descriptor that is already open, so no name is checked. The test still owns the
    // stream and closes it itself.
    EXPECT_EQ(platform::writePngTo(fb, ::fileno(full)), "no queda espacio en el disco");
    std::fclose(full);
    // Cleaning up after a failed write must not remove what the descriptor refers to.
    EXPECT_TRUE(std::filesystem::exists("/dev/full"));
  }
  PngImage image;
  EXPECT_EQ(platform::readPng(path("none.png"), image), "no existe el archivo o la carpeta");
}

TEST(PngDecoding, RejectsDataThatIsNotAWholePng) {
  std::string bytes;
  ASSERT_EQ(platform::encodePng(graphics_test::graphLikeScreen(), bytes), "");
  PngImage image;
  EXPECT_NE(platform::decodePng("not a png at all", image), "");
  // Half of a real PNG has a valid signature, so this gets further than the text above before it
  // fails. The image must still come back empty, with no partly decoded rows.
  EXPECT_NE(platform::decodePng(std::string_view(bytes).substr(0, bytes.size() / 2), image), "");
  EXPECT_EQ(image.width, 0);
  EXPECT_TRUE(image.pixels.empty());
  EXPECT_NE(platform::decodePng("", image), "");
}

}  // namespace
