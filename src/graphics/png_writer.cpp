/*
 * Writes the framebuffer as a 16-colour palette PNG, either into a string or to a file descriptor.
 * The pixels are first packed two to a byte, then libpng encodes the rows and hands its output to
 * writeData, which chooses the destination from the shared Target. Errors are recorded in that
 * Target and jump back into encodeTo, and the public functions turn them into a reason, with an
 * empty string for success.
 */
#include "graphics/png_writer.h"

#include <png.h>
#include <unistd.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <vector>

#include "system/files.h"
#include "graphics/palette.h"
#include "system/system_reason.h"

namespace platform {

namespace {

// Where the PNG bytes go, and what went wrong. libpng reports errors by calling onError,
// which jumps back into encodeTo; nothing with a destructor lives in the frames it skips.
struct Target {
  // When this is set the bytes are appended here and fd is ignored.
  std::string* memory = nullptr;
  int fd = -1;
  int systemError = 0;
  char message[256] = {};
};

// Must not return to libpng, so it jumps to the setjmp in encodeTo after copying the message, cut
// to 255 characters if longer.
void onError(png_structp png, png_const_charp message) {
  auto* target = static_cast<Target*>(png_get_error_ptr(png));
  std::snprintf(target->message, sizeof target->message, "%s", message);
  png_longjmp(png, 1);
}

void onWarning(png_structp, png_const_charp) {}

void writeData(png_structp png, png_bytep data, png_size_t length) {
  auto* target = static_cast<Target*>(png_get_io_ptr(png));
  if (target->memory != nullptr) {
    target->memory->append(reinterpret_cast<const char*>(data), length);
    return;
  }
  // write may accept only part of the data, so the loop goes on with the rest. A call interrupted
  // by a signal before writing anything is simply repeated.
  while (length > 0) {
    const ssize_t n = ::write(target->fd, data, length);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A result of 0 sets no errno, so EIO stands in. This also keeps the loop from spinning
      // without progress.
      target->systemError = n < 0 ? errno : EIO;
      png_error(png, "write failed");
    }
    data += n;
    length -= static_cast<png_size_t>(n);
  }
}

// writeData buffers nothing, so there is nothing to flush. With a null pointer libpng would use
// its own flush, which takes the io pointer for a FILE.
void flushData(png_structp) {}

std::string reasonOf(const Target& target) {
  // The system error comes first because it is more precise than the plain "write failed" that
  // accompanies it.
  if (target.systemError != 0) return systemReason(target.systemError);
  return std::string("error de la biblioteca PNG") + (target.message[0] != '\0' ? ": " : "") + target.message;
}

// Packs two pixels per byte (4-bit palette numbers, the left pixel in the high half).
std::vector<png_byte> packedRows(const Framebuffer& framebuffer) {
  constexpr int kRowBytes = Framebuffer::kWidth / 2;
  std::vector<png_byte> packed(static_cast<std::size_t>(kRowBytes) * Framebuffer::kHeight);
  for (int y = 0; y < Framebuffer::kHeight; ++y) {
    // Reads pixel x + 1 for each even x, so the width must be even.
    for (int x = 0; x < Framebuffer::kWidth; x += 2) {
      const int left = framebuffer.pixel(x, y);
      const int right = framebuffer.pixel(x + 1, y);
      // Left colour 4 and right colour 15 give the byte 0x4F. Both must lie in 0..15, or the
      // halves would mix.
      packed[static_cast<std::size_t>(y) * kRowBytes + x / 2] = static_cast<png_byte>((left << 4) | right);
    }
  }
  return packed;
}

bool encodeTo(Target& target, png_bytep* rows) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &target, onError, onWarning);
  if (png == nullptr) {
    std::snprintf(target.message, sizeof target.message, "%s", "no se pudo iniciar");
    return false;
  }
  png_infop info = png_create_info_struct(png);
  if (info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    std::snprintf(target.message, sizeof target.message, "%s", "no se pudo iniciar");
    return false;
  }
  // Errors in the libpng calls below come back here with a nonzero value, and the structures are
  // released on this path too.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, &target, writeData, flushData);
  // The bit depth of 4 must agree with the packing in packedRows and with a palette of 16 entries.
  png_set_IHDR(png, info, Framebuffer::kWidth, Framebuffer::kHeight, 4, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_color palette[kPaletteSize];
  for (int i = 0; i < kPaletteSize; ++i) {
    palette[i] = png_color{kPalette[i].r, kPalette[i].g, kPalette[i].b};
  }
  png_set_PLTE(png, info, palette, kPaletteSize);
  png_write_info(png, info);
  png_write_image(png, rows);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

bool encode(const Framebuffer& framebuffer, Target& target) {
  // Both vectors live in this frame, outside the ones an error jumps over, so they are destroyed
  // normally on success and on failure.
  std::vector<png_byte> packed = packedRows(framebuffer);
  std::vector<png_bytep> rows(Framebuffer::kHeight);
  for (int y = 0; y < Framebuffer::kHeight; ++y) {
    rows[y] = packed.data() + static_cast<std::size_t>(y) * (Framebuffer::kWidth / 2);
  }
  return encodeTo(target, rows.data());
}

}  // namespace

std::string encodePng(const Framebuffer& framebuffer, std::string& bytes) {
  bytes.clear();
  Target target;
  target.memory = &bytes;
  if (!encode(framebuffer, target)) {
    // Discards the part of the PNG that was written before the error.
    bytes.clear();
    return reasonOf(target);
  }
  return {};
}

// Leaves fd open for the caller to close. After a failure, bytes already written stay in the file.
std::string writePngTo(const Framebuffer& framebuffer, int fd) {
  Target target;
  target.fd = fd;
  if (!encode(framebuffer, target)) return reasonOf(target);
  return {};
}

std::string writePng(const Framebuffer& framebuffer, const std::string& path) {
  int error = 0;
  const int fd = createNewFile(path, error);
  if (fd < 0) return systemReason(error);
  std::string why = writePngTo(framebuffer, fd);
  // close can report a write error that was delayed until then. An earlier reason is kept, as it
  // came first.
  if (::close(fd) != 0 && why.empty()) why = systemReason(errno);
  // Removes the incomplete file, so a failed call leaves no broken PNG at the path.
  if (!why.empty()) ::unlink(path.c_str());
  return why;
}

}  // namespace platform
