/*
 * Locates programs through the link /proc/self/exe, replaces the running process, and fills gaps
 * among descriptors 0 to 2. An unknown folder travels on as an empty path.
 */
#include "system/program_start.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>

#include "system/system_reason.h"

namespace platform {

std::string executableFolder() {
  char buffer[PATH_MAX];
  // readlink writes no terminating null, so the string is built from the returned length.
  const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n <= 0) return {};
  std::string path(buffer, static_cast<std::size_t>(n));
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return {};
  return path.substr(0, slash);
}

std::string programBeside(const std::string& name) {
  const std::string folder = executableFolder();
  if (folder.empty()) return {};
  return folder + "/" + name;
}

void openMissingStandardDescriptors() {
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    // The lowest free number is this one: the lower ones are open by now.
    const int opened = ::open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
    // Keeps a descriptor only if it landed on the number being filled.
    if (opened >= 0 && opened != fd) ::close(opened);
  }
}

std::string replaceProcess(const std::string& path) {
  const auto slash = path.rfind('/');
  // A non-const copy, since execv takes mutable argument pointers; "/opt/x/calc" passes "calc" as
  // argv[0].
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  char* const argv[] = {name.data(), nullptr};
  ::execv(path.c_str(), argv);
  return systemReason(errno);
}

}  // namespace platform
