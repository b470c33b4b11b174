#include "system/exit_record.h"

#include <climits>
#include <csignal>
#include <cstring>

#include "system/files.h"

namespace platform {

namespace {

// Process-wide by necessity: a signal handler reads it. It is written with every signal
// blocked, so a handler never sees half of it.
struct ExitRecord {
  volatile std::sig_atomic_t armed = 0;
  char path[PATH_MAX] = {};
  char newPath[PATH_MAX] = {};
  char bytes[512] = {};
  std::size_t size = 0;
};

ExitRecord& record() {
  static ExitRecord r;
  return r;
}

class SignalsBlocked {
 public:
  SignalsBlocked() {
    sigset_t all;
    sigfillset(&all);
    ::sigprocmask(SIG_BLOCK, &all, &saved_);
  }
  ~SignalsBlocked() { ::sigprocmask(SIG_SETMASK, &saved_, nullptr); }
  SignalsBlocked(const SignalsBlocked&) = delete;
  SignalsBlocked& operator=(const SignalsBlocked&) = delete;

 private:
  sigset_t saved_;
};

}  // namespace

bool armExitRecord(const std::string& path, std::string_view bytes) {
  const std::string newPath = replacementName(path, "senal");
  ExitRecord& r = record();
  if (newPath.size() >= sizeof r.newPath || bytes.size() > sizeof r.bytes) return false;
  SignalsBlocked blocked;
  std::memcpy(r.path, path.c_str(), path.size() + 1);
  std::memcpy(r.newPath, newPath.c_str(), newPath.size() + 1);
  std::memcpy(r.bytes, bytes.data(), bytes.size());
  r.size = bytes.size();
  r.armed = 1;
  return true;
}

void disarmExitRecord() {
  SignalsBlocked blocked;
  record().armed = 0;
}

bool exitRecordArmed() { return record().armed != 0; }

void writeExitRecord() {
  ExitRecord& r = record();
  if (r.armed == 0) return;
  r.armed = 0;  // once, even when a second signal comes
  replaceFileRaw(r.path, r.newPath, r.bytes, r.size);
}

}  // namespace platform
