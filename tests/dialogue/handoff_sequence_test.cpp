#include "dialogue/handoff.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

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

TEST(StartSequence, UnusableFolderIsAHandoffError) {
  ScriptedSession s;
  s.session.handoffPath = s.folder.path() + "/no/such/folder/TRANS";
  try {
    startSequence(s.session);
    FAIL() << "no error";
  } catch (const HandoffError& error) {
    const std::string message = error.what();
    EXPECT_NE(message.find("TRANS"), std::string::npos) << message;
    EXPECT_NE(message.find("no existe el archivo o la carpeta"), std::string::npos) << message;
  }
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

}  // namespace
}  // namespace dialogue
