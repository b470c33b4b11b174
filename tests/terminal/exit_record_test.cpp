// The record a process leaves when a signal ends it.
#include "system/exit_record.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>

#include "terminal/terminal_session.h"
#include "support/temp_folder.h"

namespace platform {
namespace {

using testing_support::readWholeFile;
using testing_support::TempFolder;
using testing_support::writeWholeFile;

class ExitRecord : public ::testing::Test {
 protected:
  void TearDown() override { disarmExitRecord(); }
  TempFolder folder;
  std::string name = folder.path() + "/TRANS";
};

TEST_F(ExitRecord, WritesTheArmedBytesOnce) {
  ASSERT_TRUE(armExitRecord(name, " 7            1\r\n"));
  EXPECT_TRUE(exitRecordArmed());
  writeExitRecord();
  EXPECT_EQ(readWholeFile(name), std::string(" 7            1\r\n"));
  EXPECT_FALSE(exitRecordArmed());
  std::filesystem::remove(name);
  writeExitRecord();
  EXPECT_FALSE(std::filesystem::exists(name));
}

TEST_F(ExitRecord, ArmingAgainReplacesAndDisarmingForgets) {
  ASSERT_TRUE(armExitRecord(name, " 7            1\r\n"));
  ASSERT_TRUE(armExitRecord(name, " 15           0\r\n"));
  writeExitRecord();
  EXPECT_EQ(readWholeFile(name), std::string(" 15           0\r\n"));
  std::filesystem::remove(name);
  ASSERT_TRUE(armExitRecord(name, " 9            1\r\n"));
  disarmExitRecord();
  writeExitRecord();
  EXPECT_FALSE(std::filesystem::exists(name));
}

TEST_F(ExitRecord, ALinkPlantedMeanwhileIsReplacedNotWrittenThrough) {
  TempFolder elsewhere;
  const std::string victim = elsewhere.path() + "/thesis.txt";
  writeWholeFile(victim, "tesis");
  ASSERT_EQ(::symlink(victim.c_str(), name.c_str()), 0);
  ASSERT_TRUE(armExitRecord(name, " 7            1\r\n"));
  writeExitRecord();
  EXPECT_EQ(readWholeFile(victim), std::string("tesis"));
  EXPECT_FALSE(std::filesystem::is_symlink(name));
  EXPECT_EQ(readWholeFile(name), std::string(" 7            1\r\n"));
}

TEST_F(ExitRecord, TooLongARecordIsNotArmed) {
  EXPECT_FALSE(armExitRecord(name, std::string(4096, 'x')));
  EXPECT_FALSE(exitRecordArmed());
}

// A child process that takes the terminal session, arms the record and is ended by a
// signal: INT, QUIT, TERM and HUP leave the record, a signal ignored from the start is not
// acted on at all, and a crash signal leaves none.
int endChildWith(int sig, bool ignoredAtStart, const std::string& name) {
  const pid_t child = ::fork();
  if (child == 0) {
    const rlimit noCore{0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);
    if (ignoredAtStart) ::signal(sig, SIG_IGN);
    terminal_session::acquire(STDIN_FILENO, STDOUT_FILENO);
    armExitRecord(name, " 21           1\r\n");
    ::raise(sig);
    ::_exit(42);  // reached only when the signal did not end the process
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFSIGNALED(status) ? -WTERMSIG(status) : WEXITSTATUS(status);
}

TEST_F(ExitRecord, SignalsThatEndTheProgramLeaveIt) {
  for (const int sig : {SIGINT, SIGQUIT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(sig);
    std::filesystem::remove(name);
    EXPECT_EQ(endChildWith(sig, false, name), -sig);
    EXPECT_EQ(readWholeFile(name), std::string(" 21           1\r\n"));
  }
}

TEST_F(ExitRecord, AnIgnoredSignalStaysIgnoredAndWritesNothing) {
  for (const int sig : {SIGINT, SIGQUIT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(sig);
    std::filesystem::remove(name);
    EXPECT_EQ(endChildWith(sig, true, name), 42);
    EXPECT_FALSE(std::filesystem::exists(name));
  }
}

// (How the crash then ends the child is the sanitizer's business in a sanitizer build.)
TEST_F(ExitRecord, ACrashLeavesNoRecord) {
  EXPECT_NE(endChildWith(SIGABRT, false, name), 42);
  EXPECT_FALSE(std::filesystem::exists(name));
}

}  // namespace
}  // namespace platform
