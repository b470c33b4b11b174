/*
 * Decodes a PNG from memory or from a file into RGB pixels, keeping the palette and the index of
 * each pixel when the image has one. A file is read whole and then takes the same path as bytes in
 * memory. libpng pulls its input through readData and reports errors through onError, which stores
 * the message in the shared Source and jumps back into decodeInto. On failure the caller gets an
 * empty image and a reason.
 */
#include "graphics/png_reader.h"

#include <png.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>

#include "system/system_reason.h"

namespace platform {

namespace {

// The bytes being read and the buffers filled while decoding. It is set up before the
// jump point, so an error that jumps back skips no constructor or destructor.
struct Source {
  // A view of the caller's bytes, not a copy, so they must stay alive until decoding ends.
  std::string_view bytes;
  std::size_t offset = 0;
  std::vector<png_byte> data;
  std::vector<png_bytep> rows;
  char message[256] = {};
};

// libpng requires that an error handler does not return, hence the jump. The message is copied
// first, cut to 255 characters if longer.
void onError(png_structp png, png_const_charp message) {
  auto* source = static_cast<Source*>(png_get_error_ptr(png));
  std::snprintf(source->message, sizeof source->message, "%s", message);
  png_longjmp(png, 1);
}

// Without a handler of its own, libpng would print warnings to stderr.
void onWarning(png_structp, png_const_charp) {}

void readData(png_structp png, png_bytep data, png_size_t length) {
  auto* source = static_cast<Source*>(png_get_io_ptr(png));
  // The offset never passes the size, so the subtraction cannot wrap, whereas offset + length
  // could.
  if (length > source->bytes.size() - source->offset) {
    png_error(png, "PNG data ends early");
  }
  std::memcpy(data, source->bytes.data() + source->offset, length);
  source->offset += length;
}

bool decodeInto(Source& source, PngImage& image) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &source, onError, onWarning);
  if (png == nullptr) {
    std::snprintf(source.message, sizeof source.message, "%s", "cannot start the PNG library");
    return false;
  }
  png_infop info = png_create_info_struct(png);
  if (info == nullptr) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    std::snprintf(source.message, sizeof source.message, "%s", "cannot start the PNG library");
    return false;
  }
  // An error in any libpng call below returns here a second time with a nonzero value. The jump
  // buffer must be set before the first of those calls.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  png_set_read_fn(png, &source, readData);
  png_read_info(png, info);
  const png_uint_32 width = png_get_image_width(png, info);
  const png_uint_32 height = png_get_image_height(png, info);
  // The limit keeps the largest RGB buffer at 16384 * 16384 * 3 = 805306368 bytes and lets both
  // sides fit an int.
  if (width > 16384 || height > 16384) {
    png_error(png, "image too large");
  }
  const int colourType = png_get_color_type(png, info);
  const bool paletted = colourType == PNG_COLOR_TYPE_PALETTE;
  image.palette.clear();
  if (paletted) {
    png_colorp palette = nullptr;
    int entries = 0;
    png_get_PLTE(png, info, &palette, &entries);
    for (int i = 0; i < entries; ++i) {
      image.palette.push_back(Rgb{palette[i].red, palette[i].green, palette[i].blue});
    }
    // Spreads indices of 1, 2 or 4 bits to one byte each, so a row is exactly width bytes and can
    // be copied straight into the indices.
    png_set_packing(png);
  } else {
    // Together these conversions bring grey, 16-bit and alpha images to three bytes per pixel, the
    // layout that the final loop reads.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_strip_alpha(png);
    png_set_gray_to_rgb(png);
  }
  // Must follow the conversions, because only then does the row size describe the converted rows.
  png_read_update_info(png, info);
  const std::size_t rowBytes = png_get_rowbytes(png, info);
  source.data.assign(rowBytes * height, 0);
  source.rows.resize(height);
  for (png_uint_32 y = 0; y < height; ++y) {
    // The row pointers lead into one block, so data must not be resized after this.
    source.rows[y] = source.data.data() + y * rowBytes;
  }
  png_read_image(png, source.rows.data());
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);

  image.width = static_cast<int>(width);
  image.height = static_cast<int>(height);
  const std::size_t count = static_cast<std::size_t>(width) * height;
  image.pixels.assign(count, Rgb{});
  image.indices.clear();
  if (paletted) {
    image.indices.assign(source.data.begin(), source.data.begin() + static_cast<std::ptrdiff_t>(count));
    for (std::size_t i = 0; i < count; ++i) {
      const std::uint8_t index = image.indices[i];
      // An index beyond the palette's end becomes black.
      image.pixels[i] = index < image.palette.size() ? image.palette[index] : Rgb{};
    }
  } else {
    for (std::size_t i = 0; i < count; ++i) {
      image.pixels[i] = Rgb{source.data[3 * i], source.data[3 * i + 1], source.data[3 * i + 2]};
    }
  }
  return true;
}

}  // namespace

std::string decodePng(std::string_view bytes, PngImage& image) {
  image = PngImage{};
  Source source;
  source.bytes = bytes;
  if (!decodeInto(source, image)) {
    // Decoding may have filled the palette before it failed; the reset leaves no partial image.
    image = PngImage{};
    return source.message[0] != '\0' ? std::string(source.message) : std::string("PNG error");
  }
  return {};
}

std::string readPng(const std::string& path, PngImage& image) {
  image = PngImage{};
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) {
    return systemReason(errno);
  }
  std::string bytes;
  char buffer[65536];
  std::size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
    bytes.append(buffer, got);
  }
  const bool failed = std::ferror(file) != 0;
  // Saved at once, since fclose may change errno.
  const int error = errno;
  std::fclose(file);
  if (failed) {
    return systemReason(error);
  }
  return decodePng(bytes, image);
}

}  // namespace platform
