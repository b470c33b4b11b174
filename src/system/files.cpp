#include "system/files.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "system/system_reason.h"

namespace platform {

namespace {

constexpr int kNoFollow = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;

std::string reason() { return systemReason(errno); }

// Why a file of this kind is not written or read as the program's own file; empty for a
// regular file with one name.
std::string refusalOf(const struct stat& info) {
  if (S_ISLNK(info.st_mode)) return "es un enlace simbólico, que no se sigue";
  if (S_ISFIFO(info.st_mode)) return "es una tubería con nombre (FIFO), que no se usa";
  if (S_ISDIR(info.st_mode)) return "es una carpeta";
  if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode)) return "es un dispositivo, que no se usa";
  if (S_ISSOCK(info.st_mode)) return "es un socket, que no se usa";
  if (!S_ISREG(info.st_mode)) return "no es un archivo común";
  if (info.st_nlink > 1) return "tiene más de un nombre (un enlace duro), y no se escribe a través de él";
  return {};
}

}  // namespace

std::string foreignFileReason(const std::string& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) return {};
  return refusalOf(info);
}

namespace {

// The same check on what was opened, in case the name changed in between.
std::string refusalOfOpened(int fd) {
  struct stat info {};
  if (::fstat(fd, &info) != 0) return reason();
  return refusalOf(info);
}

int writeAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return 0;
}

// Opens a regular file of one name without following a link and without waiting on it.
int openRegular(const std::string& path, int flags, std::string& why) {
  if (why = foreignFileReason(path); !why.empty()) return -1;
  const int fd = ::open(path.c_str(), flags | kNoFollow, 0666);
  if (fd < 0) {
    why = reason();
    return -1;
  }
  if (why = refusalOfOpened(fd); !why.empty()) {
    ::close(fd);
    return -1;
  }
  // Reads and writes of a regular file do not block; they need no O_NONBLOCK.
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

}  // namespace

std::string appendToFile(const std::string& path, std::string_view bytes) {
  std::string why;
  const int fd = openRegular(path, O_WRONLY | O_APPEND | O_CREAT, why);
  if (fd < 0) return why;
  const int error = writeAll(fd, bytes.data(), bytes.size());
  if (::close(fd) != 0 && error == 0) return reason();
  return error == 0 ? std::string() : systemReason(error);
}

int replaceFileRaw(const char* path, const char* newPath, const char* data, std::size_t size) {
  const int fd = ::open(newPath, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) return errno;
  int error = writeAll(fd, data, size);
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && ::rename(newPath, path) != 0) error = errno;
  if (error != 0) ::unlink(newPath);
  return error;
}

std::string hiddenBeside(const std::string& path, std::string_view suffix) {
  const auto slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  return folder + "." + name + std::string(suffix);
}

std::string replacementName(const std::string& path, std::string_view tag) {
  return hiddenBeside(path, "-" + std::to_string(::getpid()) + "-" + std::string(tag) + ".nuevo");
}

std::string replaceFile(const std::string& path, std::string_view bytes) {
  // A replacement name left behind by a process that had this number can stand in the
  // way: the next tag is tried.
  constexpr int kTries = 16;
  int error = 0;
  for (int attempt = 0; attempt < kTries; ++attempt) {
    const std::string newPath = replacementName(path, std::to_string(attempt));
    error = replaceFileRaw(path.c_str(), newPath.c_str(), bytes.data(), bytes.size());
    if (error != EEXIST) break;
  }
  return error == 0 ? std::string() : systemReason(error);
}

namespace {

// Reads at most `limit` bytes from the descriptor; 0 or the errno of the read that failed.
int readUpTo(int fd, std::string& contents, std::size_t limit) {
  char buffer[4096];
  while (contents.size() < limit) {
    const std::size_t want = std::min(sizeof buffer, limit - contents.size());
    const ssize_t n = ::read(fd, buffer, want);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (n == 0) break;
    contents.append(buffer, static_cast<std::size_t>(n));
  }
  return 0;
}

// Puts a file taken under a private name back where it was, unless something new stands
// there by now.
void putBack(const std::string& taken, const std::string& path) {
  ::renameat2(AT_FDCWD, taken.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE);
}

}  // namespace

std::string readFileStart(const std::string& path, std::string& contents, std::size_t limit) {
  contents.clear();
  std::string why;
  const int fd = openRegular(path, O_RDONLY, why);
  if (fd < 0) return why;
  const int error = readUpTo(fd, contents, limit);
  ::close(fd);
  return error == 0 ? std::string() : systemReason(error);
}

ClaimedFile claimFile(const std::string& path, std::size_t limit) {
  using Step = ClaimedFile::Step;
  ClaimedFile claimed;
  const auto fail = [&claimed](Step step, const std::string& why) {
    claimed.failedStep = step;
    claimed.failure = why;
    return claimed;
  };
  if (claimed.refusal = foreignFileReason(path); !claimed.refusal.empty()) return claimed;

  // The private name is this process's; a folder left under it by a process that had this
  // number is stepped over.
  constexpr int kTries = 16;
  std::string taken;
  int error = 0;
  for (int attempt = 0; attempt < kTries; ++attempt) {
    taken = replacementName(path, "toma" + std::to_string(attempt));
    error = ::rename(path.c_str(), taken.c_str()) == 0 ? 0 : errno;
    if (error != EISDIR && error != ENOTEMPTY && error != EEXIST) break;
  }
  if (error == ENOENT) return claimed;  // nothing there, or another process took it first
  if (error != 0) return fail(Step::Take, systemReason(error));
  claimed.found = true;

  std::string why;
  const int fd = openRegular(taken, O_RDONLY, why);
  if (fd < 0) {
    // The name was swapped for something else between the look and the rename: it goes
    // back untouched.
    const std::string refusal = foreignFileReason(taken);
    putBack(taken, path);
    claimed.found = false;
    if (!refusal.empty()) {
      claimed.refusal = refusal;
      return claimed;
    }
    return fail(Step::Read, why);
  }
  error = readUpTo(fd, claimed.contents, limit);
  ::close(fd);
  if (error != 0) {
    putBack(taken, path);
    claimed.found = false;
    claimed.contents.clear();
    return fail(Step::Read, systemReason(error));
  }
  if (::unlink(taken.c_str()) != 0) return fail(Step::Remove, reason());
  return claimed;
}

bool nameIsFree(const std::string& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) != 0 && errno == ENOENT;
}

bool nameIsTaken(const std::string& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0;
}

std::string removeFile(const std::string& path) {
  if (::unlink(path.c_str()) != 0) return reason();
  return {};
}

int createNewFile(const std::string& path, int& error) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  error = fd < 0 ? errno : 0;
  return fd;
}

std::string writeNewFile(const std::string& path, std::string_view bytes) {
  int error = 0;
  const int fd = createNewFile(path, error);
  if (fd < 0) return systemReason(error);
  error = writeAll(fd, bytes.data(), bytes.size());
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0) return {};
  ::unlink(path.c_str());
  return systemReason(error);
}

std::string folderWritable(const std::string& folder) {
  const std::string base = folder.empty() ? std::string(".") : folder;
  constexpr int kTries = 16;
  for (int attempt = 0; attempt < kTries; ++attempt) {
    const std::string probe = replacementName(base + "/prueba", std::to_string(attempt));
    int error = 0;
    const int fd = createNewFile(probe, error);
    if (fd >= 0) {
      ::close(fd);
      ::unlink(probe.c_str());
      return {};
    }
    if (error != EEXIST) return systemReason(error);
  }
  return systemReason(EEXIST);
}

}  // namespace platform
