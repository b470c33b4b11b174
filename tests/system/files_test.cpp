// Files the programs write in a folder others may share: a name someone planted (a link, a
// named pipe, a folder, a second name of another file) is never written through and never
// waited on, and the reasons are given in Spanish.
#include "system/files.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "system/system_reason.h"
#include "support/temp_folder.h"

namespace platform {
namespace {

using testing_support::readWholeFile;
using testing_support::TempFolder;
using testing_support::writeWholeFile;

constexpr const char* kVictimText = "tesis de un alumno\n";

// A working folder and, beside it, a folder of someone else's with one file in it.
struct SharedFolder {
  TempFolder work;
  TempFolder elsewhere;
  std::string name = work.path() + "/TRANS";
  std::string victim = elsewhere.path() + "/thesis.txt";
  std::string linkTarget = elsewhere.path() + "/created.txt";

  SharedFolder() { writeWholeFile(victim, kVictimText); }

  // Nothing outside the working folder changed: the victim is intact, nothing was created.
  void expectOutsideUntouched() const {
    EXPECT_EQ(readWholeFile(victim), std::string(kVictimText));
    EXPECT_FALSE(std::filesystem::exists(linkTarget)) << "a dangling link's target was created";
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(elsewhere.path()), {}), 1);
  }
};

struct HostileShape {
  const char* what;
  std::function<void(const SharedFolder&)> plant;
  const char* reason;
};

const HostileShape kShapes[] = {
    {"link to a file elsewhere", [](const SharedFolder& f) { ::symlink(f.victim.c_str(), f.name.c_str()); },
     "es un enlace simbólico, que no se sigue"},
    {"dangling link", [](const SharedFolder& f) { ::symlink(f.linkTarget.c_str(), f.name.c_str()); },
     "es un enlace simbólico, que no se sigue"},
    {"named pipe", [](const SharedFolder& f) { ::mkfifo(f.name.c_str(), 0666); },
     "es una tubería con nombre (FIFO), que no se usa"},
    {"folder", [](const SharedFolder& f) { std::filesystem::create_directory(f.name); }, "es una carpeta"},
    {"second name of a file elsewhere", [](const SharedFolder& f) { ::link(f.victim.c_str(), f.name.c_str()); },
     "tiene más de un nombre (un enlace duro), y no se escribe a través de él"},
};

TEST(HostileNames, AppendingIsRefusedBeforeAByteIsWritten) {
  for (const HostileShape& shape : kShapes) {
    SCOPED_TRACE(shape.what);
    SharedFolder f;
    shape.plant(f);
    EXPECT_EQ(foreignFileReason(f.name), shape.reason);
    EXPECT_EQ(appendToFile(f.name, " 0            0\r\n"), shape.reason);
    f.expectOutsideUntouched();
  }
}

TEST(HostileNames, ReadingIsRefusedWithoutWaiting) {
  for (const HostileShape& shape : kShapes) {
    SCOPED_TRACE(shape.what);
    SharedFolder f;
    shape.plant(f);
    std::string contents = "antes";
    EXPECT_EQ(readFileStart(f.name, contents, 100), shape.reason);  // a pipe would block here
    EXPECT_EQ(contents, "");
    f.expectOutsideUntouched();
  }
}

// Taking refuses what is not a regular file of one name and moves nothing: the planted name
// still stands as it was.
TEST(HostileNames, TakingIsRefusedAndTheNameStays) {
  for (const HostileShape& shape : kShapes) {
    SCOPED_TRACE(shape.what);
    SharedFolder f;
    shape.plant(f);
    const ClaimedFile claimed = claimFile(f.name, 100);  // a pipe would block here
    EXPECT_EQ(claimed.refusal, shape.reason);
    EXPECT_FALSE(claimed.found);
    EXPECT_EQ(foreignFileReason(f.name), shape.reason);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(f.work.path()), {}), 1);
    f.expectOutsideUntouched();
  }
}

// Replacing puts a regular file of its own under the name: a link or a pipe there is
// replaced (its target untouched), a folder is refused.
TEST(HostileNames, ReplacingNeverWritesThroughWhatStoodThere) {
  for (const HostileShape& shape : kShapes) {
    SCOPED_TRACE(shape.what);
    SharedFolder f;
    shape.plant(f);
    const std::string why = replaceFile(f.name, " 7            1\r\n");
    f.expectOutsideUntouched();
    if (std::string(shape.what) == "folder") {
      EXPECT_EQ(why, "es una carpeta");
      EXPECT_TRUE(std::filesystem::is_directory(f.name));
    } else {
      EXPECT_EQ(why, "");
      EXPECT_EQ(foreignFileReason(f.name), "");
      EXPECT_EQ(readWholeFile(f.name), std::string(" 7            1\r\n"));
    }
    // The new file written before the rename never stays behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(f.work.path()), {}), 1);
  }
}

TEST(RegularFiles, AppendReadReplaceAndRemove) {
  TempFolder folder;
  const std::string name = folder.path() + "/TRANS";
  EXPECT_TRUE(nameIsFree(name));
  EXPECT_EQ(appendToFile(name, "uno\r\n"), "");
  EXPECT_EQ(appendToFile(name, "dos\r\n"), "");
  EXPECT_FALSE(nameIsFree(name));
  std::string contents;
  EXPECT_EQ(readFileStart(name, contents, 1000), "");
  EXPECT_EQ(contents, "uno\r\ndos\r\n");
  EXPECT_EQ(readFileStart(name, contents, 4), "");
  EXPECT_EQ(contents, "uno\r");
  EXPECT_EQ(replaceFile(name, "tres"), "");
  EXPECT_EQ(readWholeFile(name), std::string("tres"));
  EXPECT_EQ(removeFile(name), "");
  EXPECT_TRUE(nameIsFree(name));
  EXPECT_EQ(removeFile(name), "no existe el archivo o la carpeta");
  EXPECT_EQ(readFileStart(name, contents, 10), "no existe el archivo o la carpeta");
}

TEST(RegularFiles, ADanglingLinkIsNotAFreeName) {
  TempFolder folder;
  const std::string name = folder.path() + "/graph-001.png";
  ASSERT_EQ(::symlink((folder.path() + "/nowhere").c_str(), name.c_str()), 0);
  EXPECT_FALSE(nameIsFree(name));
}

TEST(RegularFiles, ANewFileIsNeverOneThatExists) {
  TempFolder folder;
  const std::string name = folder.path() + "/new.png";
  int error = 0;
  const int fd = createNewFile(name, error);
  ASSERT_GE(fd, 0);
  EXPECT_EQ(error, 0);
  ::close(fd);
  EXPECT_EQ(createNewFile(name, error), -1);
  EXPECT_EQ(error, EEXIST);
  const std::string link = folder.path() + "/link.png";
  ASSERT_EQ(::symlink((folder.path() + "/target").c_str(), link.c_str()), 0);
  EXPECT_EQ(createNewFile(link, error), -1);
  EXPECT_EQ(error, EEXIST);
  EXPECT_FALSE(std::filesystem::exists(folder.path() + "/target"));
}

TEST(RegularFiles, ReplacingStepsOverALeftoverNewFile) {
  TempFolder folder;
  const std::string name = folder.path() + "/TRANS";
  // What a process with this number may have left behind when it was killed mid-write.
  writeWholeFile(replacementName(name, "0"), "resto");
  EXPECT_EQ(replaceFile(name, " 9            1\r\n"), "");
  EXPECT_EQ(readWholeFile(name), std::string(" 9            1\r\n"));
  EXPECT_EQ(readWholeFile(replacementName(name, "0")), std::string("resto"));
}

TEST(RegularFiles, TheReplacementNameIsHiddenBesideTheFile) {
  const std::string pid = std::to_string(::getpid());
  EXPECT_EQ(replacementName("TRANS", "0"), ".TRANS-" + pid + "-0.nuevo");
  EXPECT_EQ(replacementName("/a/b/TRANS", "senal"), "/a/b/.TRANS-" + pid + "-senal.nuevo");
}

TEST(RegularFiles, ReplacingInAMissingFolderFailsAndLeavesNothing) {
  TempFolder folder;
  EXPECT_EQ(replaceFile(folder.path() + "/gone/TRANS", "x"), "no existe el archivo o la carpeta");
}

TEST(TakingAFile, ReadsAndDeletesItAndAFreeNameIsNotFound) {
  TempFolder folder;
  const std::string name = folder.path() + "/TRANS";
  writeWholeFile(name, " 9            1\r\n");
  ClaimedFile claimed = claimFile(name, 4);
  EXPECT_TRUE(claimed.found);
  EXPECT_EQ(claimed.contents, " 9  ");
  EXPECT_EQ(claimed.failure, "");
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
  claimed = claimFile(name, 100);
  EXPECT_FALSE(claimed.found);
  EXPECT_EQ(claimed.failure, "");
  EXPECT_EQ(claimed.refusal, "");
}

// Processes that start at once in one folder: of those that try to take one file, exactly one
// gets it, and none fails.
TEST(TakingAFile, OfManyAtOnceExactlyOneGetsIt) {
  constexpr int kRounds = 40;
  constexpr int kTakers = 6;
  TempFolder folder;
  const std::string name = folder.path() + "/TRANS";
  for (int round = 0; round < kRounds; ++round) {
    writeWholeFile(name, " 7            1\r\n");
    int gate[2];
    ASSERT_EQ(::pipe(gate), 0);
    std::vector<pid_t> takers;
    for (int i = 0; i < kTakers; ++i) {
      const pid_t child = ::fork();
      if (child == 0) {
        ::close(gate[1]);
        char byte;
        [[maybe_unused]] const ssize_t ignored = ::read(gate[0], &byte, 1);  // all start when it closes
        const ClaimedFile claimed = claimFile(name, 100);
        if (!claimed.failure.empty() || !claimed.refusal.empty()) ::_exit(3);
        if (!claimed.found) ::_exit(0);
        ::_exit(claimed.contents == " 7            1\r\n" ? 1 : 4);
      }
      takers.push_back(child);
    }
    ::close(gate[0]);
    ::close(gate[1]);
    int got = 0;
    for (const pid_t child : takers) {
      int status = 0;
      ::waitpid(child, &status, 0);
      ASSERT_TRUE(WIFEXITED(status));
      ASSERT_LE(WEXITSTATUS(status), 1) << "a taker failed or read something else";
      got += WEXITSTATUS(status);
    }
    EXPECT_EQ(got, 1) << "round " << round;
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
  }
}

// Another process that deletes the name over and over (a second suite's menu program, a
// script): taking either gets the whole file or finds none, and never fails.
TEST(TakingAFile, ANameDeletedMeanwhileIsFoundOrNotButNeverAFailure) {
  TempFolder folder;
  const std::string name = folder.path() + "/TRANS";
  const pid_t remover = ::fork();
  if (remover == 0) {
    for (;;) ::unlink(name.c_str());
  }
  // Until the remover has come in between a number of times, and missed a number of times
  // (both happen soon; which one comes first depends on how the two processes are scheduled).
  int found = 0;
  int lost = 0;
  for (int i = 0; i < 200000 && (lost < 20 || found < 20); ++i) {
    writeWholeFile(name, " 7            1\r\n");
    const ClaimedFile claimed = claimFile(name, 100);
    ASSERT_EQ(claimed.failure, "") << "try " << i;
    ASSERT_EQ(claimed.refusal, "") << "try " << i;
    if (claimed.found) {
      ++found;
      ASSERT_EQ(claimed.contents, " 7            1\r\n");
    } else {
      ++lost;
    }
  }
  ::kill(remover, SIGKILL);
  ::waitpid(remover, nullptr, 0);
  EXPECT_GT(found, 0);
  EXPECT_GT(lost, 0);
}

TEST(Folders, WritableFolderAndTheProbeLeavesNothing) {
  TempFolder folder;
  EXPECT_EQ(folderWritable(folder.path()), "");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 0);
  EXPECT_EQ(folderWritable(folder.path() + "/gone"), "no existe el archivo o la carpeta");
}

// Root writes into read-only folders: as root, the check runs in a child that has become
// an ordinary user.
TEST(Folders, ReadOnlyFolderIsSaid) {
  TempFolder folder;
  ::chmod(folder.path().c_str(), 0555);
  const auto check = [&] { return folderWritable(folder.path()); };
  if (::geteuid() != 0) {
    EXPECT_EQ(check(), "permiso denegado");
    return;
  }
  const pid_t child = ::fork();
  if (child == 0) {
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(2);
    ::_exit(check() == "permiso denegado" ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(SystemReason, CommonReasonsInSpanishOthersByNumber) {
  const std::pair<int, const char*> cases[] = {
      {EACCES, "permiso denegado"},
      {EPERM, "permiso denegado"},
      {ENOSPC, "no queda espacio en el disco"},
      {ENOENT, "no existe el archivo o la carpeta"},
      {EISDIR, "es una carpeta"},
      {EROFS, "el sistema de archivos es de solo lectura"},
      {ELOOP, "es un enlace simbólico, que no se sigue"},
      {ENOTDIR, "una parte de la ruta no es una carpeta"},
  };
  for (const auto& [error, text] : cases) EXPECT_EQ(systemReason(error), text) << error;
  EXPECT_EQ(systemReason(EHWPOISON), "error del sistema número " + std::to_string(EHWPOISON));
}

}  // namespace
}  // namespace platform
