#include "dialogue/handoff.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <optional>

#include <gtest/gtest.h>

#include "system/exit_record.h"
#include "system/files.h"
#include "support/scripted_session.h"

namespace dialogue {
namespace {

using testing_support::Ending;
using testing_support::ScriptedSession;

TEST(StartSequence, ReadsTheMenuRecordAndDeletesTheFile) {
  ScriptedSession s;
  s.writeHandoffFile(" 9            1\r\n");
  startSequence(s.session);
  EXPECT_EQ(s.session.code, 9.0f);
  EXPECT_EQ(s.session.optionRead, "1");
  EXPECT_FALSE(s.handoffFile().has_value());
}

TEST(StartSequence, MissingFileReadsTheGuardRecord) {
  ScriptedSession s;
  startSequence(s.session);
  EXPECT_EQ(s.session.code, 0.0f);
  EXPECT_EQ(s.session.optionRead, "0");
  EXPECT_FALSE(s.handoffFile().has_value());
}

TEST(StartSequence, EmptyFileReadsTheGuardRecord) {
  ScriptedSession s;
  s.writeHandoffFile("");
  startSequence(s.session);
  EXPECT_EQ(s.session.code, 0.0f);
}

TEST(StartSequence, OnlyTheFirstOfTwoRecordsCounts) {
  ScriptedSession s;
  s.writeHandoffFile(" 5            1\r\n 9            1\r\n");
  startSequence(s.session);
  EXPECT_EQ(s.session.code, 5.0f);
  EXPECT_FALSE(s.handoffFile().has_value());
}

TEST(StartSequence, SetsColoursWithoutClearingOrWriting) {
  ScriptedSession s;
  startSequence(s.session);
  EXPECT_EQ(s.console.screen().foreground(), 7);
  EXPECT_EQ(s.console.screen().background(), 1);
  EXPECT_EQ(s.console.transcript(), "");
  EXPECT_EQ(s.console.screen().at(1, 1).bg, 0);  // not cleared
}

TEST(StartSequence, GarbageInTheFileReadsAsCodeZero) {
  ScriptedSession s;
  s.writeHandoffFile(std::string("\x00\xff\x01garbage", 10) + std::string(100000, 'x'));
  startSequence(s.session);
  EXPECT_EQ(s.session.code, 0.0f);
}

// The start writes nothing: in a folder that is gone the record is missing, and the return
// sequence is where writing fails.
TEST(StartSequence, AMissingFolderIsAMissingRecord) {
  ScriptedSession s;
  s.session.handoffPath = s.folder.path() + "/no/such/folder/TRANS";
  startSequence(s.session);
  EXPECT_EQ(s.session.code, 0.0f);
  EXPECT_FALSE(std::filesystem::exists(s.folder.path() + "/no"));
}

TEST(StartSequence, NothingIsWrittenIntoTheFolder) {
  for (const char* left : {"", " 9            1\r\n"}) {
    SCOPED_TRACE(left);
    ScriptedSession s;
    if (*left != '\0') s.writeHandoffFile(left);
    startSequence(s.session);
    EXPECT_TRUE(std::filesystem::is_empty(s.folder.path()));
  }
}

// A start that cannot take the record away (here a folder the user may not write in) is
// refused and leaves the file exactly as it was. Root writes anywhere: the start runs in a
// child that has become an ordinary user.
TEST(StartSequence, ARefusedStartLeavesTheFileAsItWas) {
  ScriptedSession s;
  s.writeHandoffFile(" 9            1\r\n");
  ::chmod(s.handoffPath().c_str(), 0666);
  ::chmod(s.folder.path().c_str(), 0555);
  const pid_t child = ::fork();
  if (child == 0) {
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(2);
    try {
      startSequence(s.session);
    } catch (const HandoffError& error) {
      const bool said = std::string(error.what()) ==
                        "no se pudo borrar el archivo de intercambio " + s.handoffPath() + ": permiso denegado";
      ::_exit(said ? 0 : 3);
    }
    ::_exit(1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(s.handoffFile(), std::string(" 9            1\r\n"));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(s.folder.path()), {}), 1);
}

// A program of a suite takes the record of its own suite and leaves the shared file (the
// record of another program or a mark a signal left) alone; without its own file it takes
// the shared one, as a program started on its own does.
TEST(StartSequence, ASuiteProgramTakesItsOwnRecord) {
  ScriptedSession s;
  s.joinSuite();
  s.writeHandoffFile(" 5            1\r\n");
  testing_support::writeWholeFile(s.session.suiteHandoffPath, " 9            1\r\n");
  startSequence(s.session);
  EXPECT_EQ(s.session.code, 9.0f);
  EXPECT_FALSE(s.suiteHandoffFile().has_value());
  EXPECT_EQ(s.handoffFile(), std::string(" 5            1\r\n"));

  startSequence(s.session);
  EXPECT_EQ(s.session.code, 5.0f);
  EXPECT_FALSE(s.handoffFile().has_value());

  startSequence(s.session);
  EXPECT_EQ(s.session.code, 0.0f);
}

// What someone may plant under the name TRANS in a shared folder, pointing outside it.
struct PlantedName {
  const char* what;
  void (*plant)(const std::string& name, const std::string& outside);
  const char* reason;
};

const PlantedName kPlanted[] = {
    {"link to a file outside",
     [](const std::string& n, const std::string& o) { ::symlink((o + "/thesis.txt").c_str(), n.c_str()); },
     "es un enlace simbólico, que no se sigue"},
    {"dangling link",
     [](const std::string& n, const std::string& o) { ::symlink((o + "/new.txt").c_str(), n.c_str()); },
     "es un enlace simbólico, que no se sigue"},
    {"named pipe", [](const std::string& n, const std::string&) { ::mkfifo(n.c_str(), 0666); },
     "es una tubería con nombre (FIFO), que no se usa"},
    {"folder", [](const std::string& n, const std::string&) { ::mkdir(n.c_str(), 0777); }, "es una carpeta"},
};

struct Outside {
  testing_support::TempFolder folder;
  Outside() { testing_support::writeWholeFile(folder.path() + "/thesis.txt", " 5            1\r\n tesis"); }
  void expectUntouched() const {
    EXPECT_EQ(testing_support::readWholeFile(folder.path() + "/thesis.txt"), std::string(" 5            1\r\n tesis"));
    EXPECT_FALSE(testing_support::readWholeFile(folder.path() + "/new.txt").has_value());
  }
};

TEST(StartSequence, APlantedNameIsRefusedAndNothingOutsideChanges) {
  for (const PlantedName& planted : kPlanted) {
    SCOPED_TRACE(planted.what);
    ScriptedSession s;
    Outside outside;
    planted.plant(s.handoffPath(), outside.folder.path());
    try {
      startSequence(s.session);  // a named pipe would block here
      ADD_FAILURE() << "no error";
    } catch (const HandoffError& error) {
      EXPECT_EQ(std::string(error.what()),
                "no se pudo abrir el archivo de intercambio " + s.handoffPath() + ": " + planted.reason);
    }
    outside.expectUntouched();
    EXPECT_FALSE(platform::exitRecordArmed());
  }
}

TEST(StartSequence, ASecondNameOfAFileOutsideIsRefused) {
  ScriptedSession s;
  Outside outside;
  ASSERT_EQ(::link((outside.folder.path() + "/thesis.txt").c_str(), s.handoffPath().c_str()), 0);
  EXPECT_THROW(startSequence(s.session), HandoffError);
  outside.expectUntouched();
}

TEST(StartSequence, ArmsTheRecordOfAnOrderlyExitForSignals) {
  ScriptedSession s;
  s.writeHandoffFile(" 7            0\r\n");
  startSequence(s.session);
  EXPECT_TRUE(platform::exitRecordArmed());
  platform::writeExitRecord();  // what SIGINT, SIGTERM or SIGHUP do
  EXPECT_EQ(s.handoffFile(), std::string(" 7            1\r\n"));
}

TEST(ReturnToMenu, APlantedLinkOrPipeIsReplacedAndAFolderRefused) {
  for (const PlantedName& planted : kPlanted) {
    SCOPED_TRACE(planted.what);
    ScriptedSession s;
    Outside outside;
    s.session.code = 9;
    planted.plant(s.handoffPath(), outside.folder.path());
    const bool folder = std::string(planted.what) == "folder";
    if (folder) {
      EXPECT_THROW(s.run([](Session& session) { returnToMenu(session, "1"); }), HandoffError);
      EXPECT_EQ(s.menu.starts, 0);
    } else {
      EXPECT_EQ(s.run([](Session& session) { returnToMenu(session, "1"); }), Ending::MenuStarted);
      EXPECT_EQ(platform::foreignFileReason(s.handoffPath()), "");
      EXPECT_EQ(s.handoffFile(), std::string(" 9            1\r\n"));
    }
    outside.expectUntouched();
  }
}

TEST(ReturnToMenu, WritesTheRecordByteExactAndStartsTheMenu) {
  ScriptedSession s;
  s.session.code = 7;
  EXPECT_EQ(s.run([](Session& session) { returnToMenu(session, "1"); }), Ending::MenuStarted);
  const auto file = s.handoffFile();
  ASSERT_TRUE(file.has_value());
  EXPECT_EQ(*file, " 7            1\r\n");
  EXPECT_EQ(file->size(), 17u);
  EXPECT_EQ(s.menu.starts, 1);
  // A signal before the new program takes over leaves the same record.
  std::filesystem::remove(s.handoffPath());
  platform::writeExitRecord();
  EXPECT_EQ(s.handoffFile(), std::string(" 7            1\r\n"));
}

TEST(ReturnToMenu, TruncatesAnOlderFileAndKeepsTheCodeAsRead) {
  ScriptedSession s;
  s.writeHandoffFile(std::string(500, 'z'));
  s.session.code = -3;
  s.run([](Session& session) { returnToMenu(session, "0"); });
  EXPECT_EQ(s.handoffFile(), std::string("-3            0\r\n"));
}

TEST(ReturnToMenu, UnwritableFileIsAHandoffErrorAndNoMenuStart) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  ScriptedSession s;
  ::chmod(s.folder.path().c_str(), 0500);
  EXPECT_THROW(s.run([](Session& session) { returnToMenu(session, "1"); }), HandoffError);
  EXPECT_EQ(s.menu.starts, 0);
}

TEST(ReturnToMenu, MissingFolderIsAHandoffErrorAndNoMenuStart) {
  ScriptedSession s;
  s.session.handoffPath = s.folder.path() + "/gone/TRANS";
  EXPECT_THROW(s.run([](Session& session) { returnToMenu(session, "1"); }), HandoffError);
  EXPECT_EQ(s.menu.starts, 0);
}

// Within a suite the record goes to the suite's own file for the suite's menu program, and
// to the shared one for a stand-in, which knows only that one; the shared file a program of
// another suite or a signal left is not touched on the way.
TEST(ReturnToMenu, ASuiteProgramHandsOnThroughItsOwnFile) {
  struct Case {
    bool suiteMenu;
    std::optional<std::string> suiteFile;
    std::optional<std::string> sharedFile;
  };
  const Case cases[] = {
      {true, " 7            1\r\n", " 5            1\r\n"},
      {false, std::nullopt, " 7            1\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.suiteMenu);
    ScriptedSession s;
    s.joinSuite();
    s.menu.suiteMenu = c.suiteMenu;
    s.writeHandoffFile(" 5            1\r\n");
    s.session.code = 7;
    EXPECT_EQ(s.run([](Session& session) { returnToMenu(session, "1"); }), Ending::MenuStarted);
    EXPECT_EQ(s.suiteHandoffFile(), c.suiteFile);
    EXPECT_EQ(s.handoffFile(), c.sharedFile);
  }
}

// A menu program that cannot be started leaves the suite: its record goes to the shared
// file, where the next menu program finds it, as it would outside a suite.
TEST(ReturnToMenu, AMenuThatCannotStartLeavesTheRecordInTheSharedFile) {
  ScriptedSession s;
  s.joinSuite();
  s.menu.fails = true;
  s.session.code = 12;
  EXPECT_THROW(s.run([](Session& session) { returnToMenu(session, "1"); }), HandoffError);
  EXPECT_FALSE(s.suiteHandoffFile().has_value());
  EXPECT_EQ(s.handoffFile(), std::string(" 12           1\r\n"));
}

}  // namespace
}  // namespace dialogue
