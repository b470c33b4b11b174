// PNG files of the graphics screen: written exactly and read back pixel for pixel.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "graphics_test_scenes.h"
#include "platform/palette.h"
#include "platform/png_reader.h"
#include "platform/png_writer.h"

namespace {

using platform::Framebuffer;
using platform::PngImage;

// Gives each test an empty directory of its own. The process id in its name keeps test processes
// running at the same time from overwriting or removing each other's files.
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

// A failed ASSERT leaves only this function, so the calling test goes on. The size checks come
// first because the loops below index the palette and the pixels without further checks.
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
      // Pixels lie row by row: (5, 2) is at 2·640 + 5 = 1285. The stored index and the colour it
      // resolves to are checked separately, so an error in either shows.
      ASSERT_EQ(image.indices[static_cast<std::size_t>(y) * 640 + x], colour) << x << "," << y;
      ASSERT_EQ(image.at(x, y), platform::kPalette[colour]) << x << "," << y;
    }
  }
}

TEST_F(PngFiles, RoundTripKeepsEveryPixelAndThePalette) {
  for (const Framebuffer& fb : {graphics_test::graphLikeScreen(), graphics_test::everyColourScreen()}) {
    // Both scenes go to the same name, so the second pass also writes over the first picture.
    const std::string file = path("graph.png");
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
  // Colours are written out here because expectSamePicture compares with kPalette itself and would
  // accept a changed palette.
  EXPECT_EQ(image.at(0, 0), (platform::Rgb{0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(image.at(50, 100), (platform::Rgb{0xAA, 0x00, 0x00}));   // vertical axis
  EXPECT_EQ(image.at(300, 150), (platform::Rgb{0xAA, 0x00, 0x00}));  // horizontal axis
}

TEST_F(PngFiles, InMemoryBytesAreTheSameAsTheFile) {
  const Framebuffer fb = graphics_test::graphLikeScreen();
  std::string bytes;
  ASSERT_EQ(platform::encodePng(fb, bytes), "");
  ASSERT_GT(bytes.size(), 8u);
  // These are the eight signature bytes that begin every PNG file.
  EXPECT_EQ(bytes.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
  ASSERT_EQ(platform::writePng(fb, path("m.png")), "");
  std::FILE* file = std::fopen(path("m.png").c_str(), "rb");
  ASSERT_NE(file, nullptr);
  // The buffer is 16 bytes longer than the expected data, so surplus bytes at the end of the file
  // are read too and make the comparison fail. Cutting it to the count from fread shows a short
  // file as well.
  std::string onDisk(bytes.size() + 16, '\0');
  onDisk.resize(std::fread(onDisk.data(), 1, onDisk.size(), file));
  std::fclose(file);
  EXPECT_EQ(onDisk, bytes);
  PngImage image;
  ASSERT_EQ(platform::decodePng(bytes, image), "");
  expectSamePicture(fb, image);
}

TEST_F(PngFiles, ReplacesAnExistingFile) {
  const std::string file = path("again.png");
  ASSERT_EQ(platform::writePng(graphics_test::everyColourScreen(), file), "");
  const Framebuffer second = graphics_test::graphLikeScreen();
  ASSERT_EQ(platform::writePng(second, file), "");
  PngImage image;
  // Both pictures have the same size and palette, so it is the pixels that tell whether the second
  // one replaced the first.
  ASSERT_EQ(platform::readPng(file, image), "");
  expectSamePicture(second, image);
}

TEST_F(PngFiles, FailuresReturnTheSystemsReason) {
  const Framebuffer fb = graphics_test::graphLikeScreen();
  // The expected texts are the system's own error messages, so they depend on its C library and
  // language.
  EXPECT_EQ(platform::writePng(fb, path("missing/graph.png")), "No such file or directory");
  EXPECT_EQ(platform::writePng(fb, directory_.string()), "Is a directory");
  // The failed write must not have created the missing parent directory.
  EXPECT_FALSE(std::filesystem::exists(path("missing")));
  // A device that is always full: the failure shows, and the device is left alone.
  if (std::filesystem::exists("/dev/full")) {
    // With buffered output this error may appear only at the flush or close, so those results
    // count as well as the writes.
    EXPECT_EQ(platform::writePng(fb, "/dev/full"), "No space left on device");
    EXPECT_TRUE(std::filesystem::exists("/dev/full"));
  }
  PngImage image;
  EXPECT_EQ(platform::readPng(path("none.png"), image), "No such file or directory");
}

TEST(PngDecoding, RejectsDataThatIsNotAWholePng) {
  std::string bytes;
  ASSERT_EQ(platform::encodePng(graphics_test::graphLikeScreen(), bytes), "");
  PngImage image;
  EXPECT_NE(platform::decodePng("not a png at all", image), "");
  // Half of the data still begins with a valid signature, so the refusal has to come from what
  // follows it.
  EXPECT_NE(platform::decodePng(std::string_view(bytes).substr(0, bytes.size() / 2), image), "");
  // After two refused inputs the image must hold no part of a picture.
  EXPECT_EQ(image.width, 0);
  EXPECT_TRUE(image.pixels.empty());
  EXPECT_NE(platform::decodePng("", image), "");
}

}  // namespace
