/*
 * Derives the path of a suite's own hand-off file from the shared path and an identifier kept in
 * the environment. A valid inherited identifier is reused; otherwise a fresh one is set, so the
 * setting has to precede the start of child programs. A leftover record is moved back to the
 * shared path by renaming.
 */
#include "dialogue/suite_handoff.h"

#include <stdlib.h>
#include <sys/random.h>
#include <time.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string_view>

#include "system/files.h"

namespace dialogue {

namespace {

constexpr std::size_t kLongestIdentifier = 32;

bool validIdentifier(std::string_view id) {
  if (id.empty() || id.size() > kLongestIdentifier) return false;
  for (const char c : id) {
    const bool letterOrDigit = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (!letterOrDigit) return false;
  }
  return true;
}

// 64 random bits in hexadecimal; where the system has no random source, the process number
// and the clock, which tell apart the suites of one machine.
std::string newIdentifier() {
  std::uint64_t bits = 0;
  if (::getrandom(&bits, sizeof bits, 0) != static_cast<ssize_t>(sizeof bits)) {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    // The process number starts at bit 40, clear of the nanoseconds, which need only 30 bits.
    bits = (static_cast<std::uint64_t>(::getpid()) << 40) ^ static_cast<std::uint64_t>(now.tv_sec) * 1000000007u ^
           static_cast<std::uint64_t>(now.tv_nsec);
  }
  // Sixteen hexadecimal digits and the terminating null; the result also passes validIdentifier,
  // so child programs accept it.
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(bits));
  return text;
}

}  // namespace

std::string suiteHandoffPath(const std::string& sharedPath) {
  const char* id = std::getenv(kSuiteVariable);
  if (id == nullptr || !validIdentifier(id)) return {};
  return platform::hiddenBeside(sharedPath, "." + std::string(id));
}

std::string joinOrStartSuite(const std::string& sharedPath) {
  // An invalid identifier gives an empty path too, and is then overwritten by the new one.
  if (std::string path = suiteHandoffPath(sharedPath); !path.empty()) return path;
  const std::string id = newIdentifier();
  ::setenv(kSuiteVariable, id.c_str(), 1);
  return platform::hiddenBeside(sharedPath, "." + std::string(id));
}

void leaveRecordForNextSuite(const std::string& suitePath, const std::string& sharedPath) {
  // Without a suite file of its own there is nothing to move.
  if (suitePath.empty() || suitePath == sharedPath) return;
  // Replaces a record already at the shared path; if the rename fails, that record stays.
  std::rename(suitePath.c_str(), sharedPath.c_str());
}

}  // namespace dialogue
