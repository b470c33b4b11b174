#pragma once

// Runs the plotter's sections on the scripted console and keeps every graph it shows.

#include <functional>
#include <string>
#include <vector>

#include "framebuffer_probe.h"
#include "grafkav/density_entry.h"
#include "grafkav/distribution_section.h"
#include "grafkav/plotter_state.h"
#include "graphics/framebuffer.h"
#include "support/scripted_session.h"
#include "terminal/scripted_console.h"

namespace grafkav_test {

// A scripted console that copies the graphics screen whenever a key is read while it is
// shown, and can run a check at that moment.
class GraphWatchingConsole : public platform::ScriptedConsole {
 public:
  std::vector<platform::Framebuffer> graphsShown;
  std::function<void()> atGraphKey;
  // When set, the plot menu's key read of that visit (1 for the first) ends the input, so
  // that keys meant for a dialogue that was cut short never reach the menu.
  int endInputAtMenuVisit = 0;

 protected:
  platform::Key nextKey() override {
    if (endInputAtMenuVisit > 0 && graphics() == nullptr && screen().rowText(4) == "            DIGITA LA OPCION" &&
        screen().row() == 11 && ++menuVisits_ >= endInputAtMenuVisit) {
      throw platform::EndOfInput();
    }
    if (graphics() != nullptr) {
      graphsShown.push_back(*graphics());
      if (atGraphKey) atGraphKey();
    }
    return ScriptedConsole::nextKey();
  }

 private:
  int menuVisits_ = 0;
};

struct PlotSession {
  testing_support::TempFolder folder;
  GraphWatchingConsole console;
  testing_support::RecordingMenuStarter menu;
  dialogue::Session session{console, menu};
  grafkav::PlotterState state = grafkav::makePlotterState("");

  PlotSession() { session.handoffPath = folder.path() + "/TRANS"; }

  std::optional<std::string> handoffFile() const { return testing_support::readWholeFile(session.handoffPath); }

  testing_support::Ending run(const std::function<void(dialogue::Session&)>& body) {
    try {
      body(session);
      return testing_support::Ending::Returned;
    } catch (const testing_support::MenuStarted&) {
      return testing_support::Ending::MenuStarted;
    } catch (const platform::EndOfInput&) {
      return testing_support::Ending::InputEnded;
    }
  }

  testing_support::Ending runSection(const grafkav::DensityEntry& entry) {
    return run([&](dialogue::Session& s) { grafkav::runDistributionSection(s, state, entry); });
  }

  // "2", the parameters (each typed and ended with Enter), then a key for the graph's wait.
  void plotWith(const std::vector<std::string>& values) {
    console.type("2");
    for (const std::string& v : values) console.typeLine(v);
    console.type(" ");
  }

  // Draws one graph of the entry with the values and returns it as it was shown.
  const platform::Framebuffer& graphOf(const grafkav::DensityEntry& entry, const std::vector<std::string>& values) {
    plotWith(values);
    runSection(entry);
    if (console.graphsShown.empty()) throw std::runtime_error("no graph was shown");
    return console.graphsShown.back();
  }
};

}  // namespace grafkav_test
