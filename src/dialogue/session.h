#pragma once

#include <stdexcept>
#include <string>

#include "terminal/console.h"

namespace dialogue {

// How a program hands control to the menu program when the user leaves it.
class MenuStarter {
 public:
  virtual ~MenuStarter() = default;
  // Replaces the running program with the menu program; does not come back.
  [[noreturn]] virtual void startMenu(platform::Console& console) = 0;
  // Whether the program started is the suite's own menu program, which takes the record
  // from the suite's own hand-off file; a stand-in for it finds the record in the shared one.
  virtual bool startsSuiteMenu() const { return true; }
};

// Starts the menu program by replacing this process: the program named by the
// environment variable KAV_PROGRAM (a full path) when it is set, otherwise the KAV that
// stands beside the running executable. Never looks in PATH or the current directory.
class ExecMenuStarter : public MenuStarter {
 public:
  [[noreturn]] void startMenu(platform::Console& console) override;
  // Not when KAV_PROGRAM names a stand-in.
  bool startsSuiteMenu() const override;
};

// A hand-off step that failed: the hand-off file could not be created, written, read or
// deleted, or the menu program could not be started. The message names the file or the
// program and gives the system's reason; the program reports it and ends with status 1.
class HandoffError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The full path of the suite's program `name`, beside the running one (never looked up in
// PATH). Throws HandoffError "no se pudo iniciar el programa <shown>: no se encontró la
// carpeta del programa" when the folder of the running program cannot be found.
std::string suiteProgramPath(const std::string& name, const std::string& shown);

// What a program holds for its whole run besides its sections' own values.
struct Session {
  Session(platform::Console& console, MenuStarter& menu) : console(console), menu(menu) {}

  platform::Console& console;
  MenuStarter& menu;
  // The distribution code as read from the hand-off record, written back unchanged.
  float code = 0;
  // The return option read from the record; read and not used.
  std::string optionRead;
  // The hand-off file, in the current directory: the shared one, which a program started
  // on its own reads, a stand-in menu program is handed, and a signal that ends the
  // program leaves the record in.
  std::string handoffPath = "TRANS";
  // The hand-off file of the suite the program runs in (suite_handoff.h), through which the
  // suite's own programs hand on to each other; empty outside a suite.
  std::string suiteHandoffPath;
  // The folder every table is also saved to as CSV (KAV_TABLE_DIR); none when empty.
  std::string tableFolder;
  // The folder every graph is also saved to as a picture (GRAFKAV_PNG_DIR); none when empty.
  std::string pictureFolder;
};

}  // namespace dialogue
