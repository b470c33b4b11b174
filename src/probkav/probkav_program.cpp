/*
 * Runs the dialogue in two nested loops: the outer one asks for the parameters of one
 * distribution, the inner one shows its question menu and serves choices until other parameters
 * are asked for. A direct probability and a solved inverse question both end in showGraph, the
 * inverse one with the question its answer carries. One ProbkavState, made before the loops, is
 * handed to each round, so it outlives a change of parameters.
 */
#include "probkav/probkav_program.h"

#include <array>

#include "catalogue/distributions.h"
#include "dialogue/dialogue.h"
#include "dialogue/explained_prompts.h"
#include "dialogue/handoff.h"
#include "probkav/chosen_distribution.h"
#include "probkav/graph_screen.h"
#include "probkav/inverse_question.h"
#include "probkav/question_menu.h"
#include "probkav/text_picture.h"

namespace probkav {

namespace {

ChosenDistribution askParameters(platform::Console& console, const catalogue::Distribution& d) {
  console.setColours(kTextForeground, kTextBackground);
  console.clear();
  dialogue::printLine(console, "PROBABILIDADES - " + std::string(d.heading));
  dialogue::printLine(console);
  // The values start at zero, so a slot that readParameters leaves unwritten reaches
  // chooseDistribution as 0.
  std::array<double, 3> values{};
  dialogue::readParameters(console, d, values);
  return chooseDistribution(d, values);
}

void startQuestion(platform::Console& console, const ChosenDistribution& chosen, std::string_view line) {
  console.setColours(kTextForeground, kTextBackground);
  console.clear();
  dialogue::printLine(console, distributionTitle(chosen));
  dialogue::printLine(console, line);
  dialogue::printLine(console);
}

// The question menu of one choice of parameters, until the student asks for others (false)
// or leaves.
void runQuestions(dialogue::Session& session, ProbkavState& state, const ChosenDistribution& chosen) {
  platform::Console& console = session.console;
  for (;;) {
    console.setColours(kTextForeground, kTextBackground);
    console.clear();
    for (const std::string& line : menuLines(chosen)) dialogue::printLine(console, line);
    // Printed after the clear above, which would otherwise wipe it, and emptied at once so that it
    // shows under one menu only.
    if (!state.pendingNotice.empty()) {
      dialogue::printLine(console);
      dialogue::printWrappedLine(console, state.pendingNotice);
      state.pendingNotice.clear();
    }
    const MenuEntry& entry = readMenuChoice(console, chosen);
    switch (entry.choice) {
      case MenuChoice::Leave: dialogue::returnToMenu(session, "1");
      case MenuChoice::OtherParameters: return;
      case MenuChoice::Probability: {
        startQuestion(console, chosen, entryText(entry, chosen));
        const Question question = askQuestion(console, chosen, entry.form);
        showGraph(session, state, chosen, question, {});
        break;
      }
      case MenuChoice::Inverse: {
        startQuestion(console, chosen, entryText(entry, chosen));
        const InverseAnswer answer = answerInverse(chosen, askInverse(console, chosen, entry.inverse));
        if (!answer.found) {
          for (const std::string& line : answer.lines) dialogue::printWrappedLine(console, line);
          dialogue::printLine(console, "Pulse una tecla para volver al menú.");
          // The loop clears the screen on its next pass, so without this wait the lines just
          // printed could not be read.
          dialogue::waitKey(console);
          break;
        }
        showGraph(session, state, chosen, answer.question, answer.lines);
        break;
      }
    }
  }
}

}  // namespace

void runProbkav(dialogue::Session& session) {
  dialogue::startSequence(session);
  const catalogue::Distribution* d = catalogue::find(session.code);
  // The loop below dereferences d, so it relies on returnToMenu not coming back here.
  if (d == nullptr || !d->serves.probabilities) dialogue::returnToMenu(session, "1");
  ProbkavState state;
  state.pictureFolder = session.pictureFolder;
  for (;;) {
    const ChosenDistribution chosen = askParameters(session.console, *d);
    runQuestions(session, state, chosen);
  }
}

}  // namespace probkav
