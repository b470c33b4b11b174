/*
 * Wraps the POSIX file calls so that failures come back as text instead of errno. Both writers
 * share one path that opens, writes everything and closes; they differ only in the flag that
 * appends or truncates.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {

namespace {

std::string reason() { return std::strerror(errno); }

// Takes over fd and closes it on success and on failure. A write may accept only part of the
// bytes, hence the loop.
std::string writeAllAndClose(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      // Taken before close, which may overwrite errno.
      const std::string why = reason();
      ::close(fd);
      return why;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  if (::close(fd) != 0) return reason();
  return {};
}

std::string openAndWrite(const std::string& path, int flags, std::string_view bytes) {
  const int fd = ::open(path.c_str(), flags | O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) return reason();
  return writeAllAndClose(fd, bytes);
}

}  // namespace

std::string appendToFile(const std::string& path, std::string_view bytes) {
  return openAndWrite(path, O_APPEND, bytes);
}

// O_TRUNC empties an existing file on opening, before the first byte is written.
std::string writeFile(const std::string& path, std::string_view bytes) { return openAndWrite(path, O_TRUNC, bytes); }

std::string readFileStart(const std::string& path, std::string& contents, std::size_t limit) {
  contents.clear();
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return reason();
  char buffer[4096];
  while (contents.size() < limit) {
    // With a limit of 5000 the first read asks for at most 4096 bytes and, if that is filled, the
    // next for 904.
    const std::size_t want = std::min(sizeof buffer, limit - contents.size());
    const ssize_t n = ::read(fd, buffer, want);
    if (n < 0) {
      if (errno == EINTR) continue;
      const std::string why = reason();
      ::close(fd);
      return why;
    }
    if (n == 0) break;
    contents.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return {};
}

std::string removeFile(const std::string& path) {
  if (::unlink(path.c_str()) != 0) return reason();
  return {};
}

}  // namespace platform
