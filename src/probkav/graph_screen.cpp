/*
 * Runs an interactive loop that shows a question's graph with its answer lines and reacts to each
 * key until one leaves. The range is fixed and the scene built once on entry; after that a key
 * changes only the question, the chosen bound or the approximation laid over the graph. A new
 * question or approximation passes through one refresh, which updates the scene and the stored
 * answers together, and drawing only reads them. On leaving, the scene as it then stands is saved
 * if a folder is set, and a notice is left in the program state.
 */
#include "probkav/graph_screen.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "dialogue/value_text.h"
#include "graphics/true_colour_picture.h"
#include "probkav/approximation.h"
#include "probkav/graph_drawing.h"
#include "probkav/graph_files.h"
#include "probkav/graph_scene.h"
#include "probkav/probability_answer.h"
#include "probkav/text_picture.h"
#include "system/word_wrap.h"
#include "terminal/key.h"

namespace probkav {

namespace {

constexpr int kFirstAnswerRow = kPictureRows + 1;
constexpr int kKeysRow = 25;
constexpr int kColumns = 80;
constexpr int kMovesPerRange = 100;
constexpr int kSignificant = 7;

std::string keysLine(const Question& q, bool approximations) {
  std::string line = "←→: mover ";
  line += q.twoBounds() ? "el extremo  Tab: el otro" : "el valor";
  if (approximations) line += "  N: aproximación";
  return line + "  otra tecla: volver";
}

// The step of a move: one whole value, or a hundredth of the range.
double moveStep(const PlotRange& range, bool discrete) {
  if (discrete) return 1.0;
  return (range.upper - range.lower) / kMovesPerRange;
}

// A moved bound rounded to a tenth of the step's power of ten, so that it keeps short digits
// (40, 40.6, 41.2, ...).
double roundedTo(double x, double step) {
  // For a step of 0.6, log10 is about -0.22, its floor -1, so the unit is 0.01 and 40.6049 becomes
  // 40.6.
  const double unit = std::pow(10.0, std::floor(std::log10(step)) - 1.0);
  const double r = std::round(x / unit) * unit;
  // A unit so small that the division overflows would give infinity or NaN; the unrounded value is
  // kept instead.
  return std::isfinite(r) ? r : x;
}

struct Screen {
  // Both references must outlive the screen, which lives only as long as one showGraph call.
  dialogue::Session& session;
  const ChosenDistribution& chosen;
  GraphScene scene;
  // The answer to the scene's question, and the approximation laid over it: worked out once
  // for each question, not again at each drawing.
  Answer answer;
  std::optional<ApproximationAnswer> approximated;
  std::span<const ApproximationRule> rules;
  int approximation = -1;  // the index of the rule laid over the graph, or none
  bool moveB = false;
  std::vector<std::string> extraLines;
};

// The answer comes first because the scene's text is made from it. The approximation is worked out
// again for every new question, since draw prints it beside that answer.
void refresh(Screen& s, const Question& q) {
  s.answer = answerOf(s.chosen, q);
  setQuestion(s.scene, q, s.answer);
  if (s.approximation >= 0) {
    const ApproximationRule& rule = s.rules[static_cast<std::size_t>(s.approximation)];
    s.approximated = approximate(s.chosen, q, rule);
    setApproximation(s.scene, s.approximated, approximationName(rule));
  } else {
    s.approximated.reset();
    setApproximation(s.scene, std::nullopt, {});
  }
}

void draw(Screen& s) {
  platform::Console& console = s.session.console;
  console.setColours(kTextForeground, kTextBackground);
  console.clear();
  if (const std::optional<platform::PixelSize> size = console.picturePixels(kPictureRows)) {
    auto picture = std::make_shared<platform::TrueColourPicture>(renderGraph(s.scene, size->width, size->height));
    picture->rows = kPictureRows;
    console.showPicture(std::move(picture));
  } else {
    drawTextPicture(console, s.scene);
  }
  console.setColours(kTextForeground, kTextBackground);
  // Each line broken at blanks to the screen's width, down to the row above the keys.
  int row = kFirstAnswerRow;
  const auto printLines = [&](const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
      for (const std::string& part : platform::wrapWords(line, kColumns)) {
        // This leaves only the lambda, but `row` is shared, so a later call prints nothing either:
        // when space runs out, the extra lines are lost before the answer lines.
        if (row >= kKeysRow) return;
        putText(console, row++, 1, part);
      }
    }
  };
  printLines(answerLines(s.chosen, s.scene.question, s.answer));
  std::vector<std::string> extra = s.extraLines;
  // An approximation's lines take the place of the inverse question's lines, which stay stored and
  // return once no approximation is laid and no bound has moved.
  if (s.approximation >= 0) {
    const ApproximationRule& rule = s.rules[static_cast<std::size_t>(s.approximation)];
    extra = approximationLines(s.approximated, s.answer.probability, rule, s.chosen.values());
  }
  printLines(extra);
  putText(console, kKeysRow, 1, keysLine(s.scene.question, !s.rules.empty()));
}

}  // namespace

std::string momentsLine(const ChosenDistribution& d) {
  const auto text = [](const doublelib::Value& v) { return dialogue::valueText(v, kSignificant, "no existe"); };
  return "E[X] = " + text(d.mean) + "   Var[X] = " + text(d.variance) + "   σ = " + text(d.deviation);
}

std::vector<std::string> answerLines(const ChosenDistribution& chosen, const Question& question,
                                     const Answer& answer) {
  return {probabilityLine(questionText(question), answer.probability),
          "Complemento: " + probabilityLine(complementText(question), answer.complement), momentsLine(chosen)};
}

Question movedBound(const Question& question, bool moveB, int direction, double step, double lower, double upper,
                    bool discrete) {
  Question q = question;
  double& bound = moveB && q.twoBounds() ? q.b : q.a;
  double moved = bound + direction * step;
  if (!discrete) moved = roundedTo(moved, step);
  double low = lower;
  double high = upper;
  if (q.twoBounds()) {
    if (moveB) low = std::max(low, q.a);
    if (!moveB) high = std::min(high, q.b);
  }
  // The limits are stretched to include the present bound, so they stay in order and a bound
  // already outside the range does not jump. With a range of 0 to 100 and a bound at 120, a step
  // of 1 to the right stays at 120 and one to the left gives 119.
  bound = std::clamp(moved, std::min(low, bound), std::max(high, bound));
  return q;
}

void showGraph(dialogue::Session& session, ProbkavState& state, const ChosenDistribution& chosen, Question question,
               const std::vector<std::string>& inverseLines) {
  const PlotRange range = plotRange(chosen, question);
  const Answer answer = answerOf(chosen, question);
  Screen s{.session = session,
           .chosen = chosen,
           .scene = graphScene(chosen, question, answer, range),
           .answer = answer,
           .approximated = std::nullopt,
           .rules = approximationsOf(chosen.code()),
           .extraLines = inverseLines};
  platform::Console& console = session.console;
  for (;;) {
    draw(s);
    const platform::Key key = console.readKey();
    const bool left = key.kind == platform::KeyKind::Left;
    if (left || key.kind == platform::KeyKind::Right) {
      const Question moved = movedBound(s.scene.question, s.moveB, left ? -1 : 1, moveStep(range, chosen.discrete()),
                                        range.lower, range.upper, chosen.discrete());
      // These lines speak of the bound first found, so they go at the first arrow key, even if the
      // bound was held at a limit.
      s.extraLines.clear();
      refresh(s, moved);
      continue;
    }
    // With a single bound these keys do not match here and fall through to leaving the screen.
    if ((key.kind == platform::KeyKind::Tab || key.kind == platform::KeyKind::Up || key.kind == platform::KeyKind::Down) &&
        s.scene.question.twoBounds()) {
      s.moveB = !s.moveB;
      continue;
    }
    if (platform::isLetterKey(key, 'N') && !s.rules.empty()) {
      // Two rules cycle as -1, 0, 1, -1.
      s.approximation = s.approximation + 1 < static_cast<int>(s.rules.size()) ? s.approximation + 1 : -1;
      refresh(s, s.scene.question);
      continue;
    }
    break;
  }
  console.showPicture(nullptr);
  if (!state.pictureFolder.empty()) {
    // The number is taken before saving, so it is used up whatever the save reports.
    ++state.graphsSaved;
    const SavedGraph saved = saveGraphFiles(s.scene, state.pictureFolder, state.graphsSaved);
    state.pendingNotice = savedGraphLine(saved);
  }
}

}  // namespace probkav
