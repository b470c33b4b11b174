#include "system/program_start.h"

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>

#include "system/system_reason.h"

namespace platform {

std::string executableFolder() {
  char buffer[PATH_MAX];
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

std::string replaceProcess(const std::string& path) {
  const auto slash = path.rfind('/');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  char* const argv[] = {name.data(), nullptr};
  ::execv(path.c_str(), argv);
  return systemReason(errno);
}

}  // namespace platform
