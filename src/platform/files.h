#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// Files of the current directory. Each operation returns an empty string on success,
// otherwise the system's reason (strerror text).
std::string appendToFile(const std::string& path, std::string_view bytes);
std::string writeFile(const std::string& path, std::string_view bytes);
// Reads at most `limit` bytes from the start of the file into `contents`.
std::string readFileStart(const std::string& path, std::string& contents, std::size_t limit);
std::string removeFile(const std::string& path);

}  // namespace platform
