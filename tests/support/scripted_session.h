#pragma once

// A session on the scripted console for tests: the hand-off file lives in a fresh
// temporary folder, and starting the menu program is recorded instead of done.

#include <functional>
#include <optional>
#include <string>

#include "terminal/end_of_input.h"
#include "system/exit_record.h"
#include "terminal/scripted_console.h"
#include "dialogue/session.h"
#include "support/temp_folder.h"

namespace testing_support {

struct MenuStarted {};

class RecordingMenuStarter : public dialogue::MenuStarter {
 public:
  [[noreturn]] void startMenu(platform::Console&) override {
    if (fails) throw dialogue::HandoffError("no se pudo iniciar el programa del menú");
    ++starts;
    throw MenuStarted{};
  }
  bool startsSuiteMenu() const override { return suiteMenu; }
  int starts = 0;
  // A stand-in instead of the suite's own menu program.
  bool suiteMenu = true;
  // The menu program cannot be started.
  bool fails = false;
};

// How a run of program code ended.
enum class Ending { Returned, MenuStarted, InputEnded };

struct ScriptedSession {
  TempFolder folder;
  platform::ScriptedConsole console;
  RecordingMenuStarter menu;
  dialogue::Session session{console, menu};

  ScriptedSession() {
    session.handoffPath = folder.path() + "/TRANS";
    platform::disarmExitRecord();
  }
  // The start sequence arms the exit record, which is process-wide: it must not outlive
  // the session's folder.
  ~ScriptedSession() { platform::disarmExitRecord(); }
  ScriptedSession(const ScriptedSession&) = delete;
  ScriptedSession& operator=(const ScriptedSession&) = delete;

  std::string handoffPath() const { return session.handoffPath; }
  // Makes the session one of a suite's programs, with its own hand-off file beside TRANS.
  void joinSuite() { session.suiteHandoffPath = folder.path() + "/.TRANS.suite1"; }
  std::optional<std::string> suiteHandoffFile() const { return readWholeFile(session.suiteHandoffPath); }
  std::optional<std::string> handoffFile() const { return readWholeFile(session.handoffPath); }
  void writeHandoffFile(const std::string& bytes) const { writeWholeFile(session.handoffPath, bytes); }

  Ending run(const std::function<void(dialogue::Session&)>& body) {
    try {
      body(session);
      return Ending::Returned;
    } catch (const MenuStarted&) {
      return Ending::MenuStarted;
    } catch (const platform::EndOfInput&) {
      return Ending::InputEnded;
    }
  }
};

}  // namespace testing_support
