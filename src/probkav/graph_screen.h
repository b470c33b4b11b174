#pragma once

#include <string>
#include <vector>

#include "dialogue/session.h"
#include "probkav/chosen_distribution.h"
#include "probkav/probability_answer.h"
#include "probkav/question.h"

namespace probkav {

// What the program keeps for its whole run: the folder every graph is saved to (empty for
// none) and how many graphs it saved, so that one run numbers its graphs in order.
struct ProbkavState {
  std::string pictureFolder;
  int graphsSaved = 0;
  // A line for the next menu screen (where the last graph was saved, or why not).
  std::string pendingNotice;
};

// The lines under the picture: the question's probability and its complement (its answer),
// the mean, the variance and the standard deviation.
std::vector<std::string> answerLines(const ChosenDistribution& chosen, const Question& question,
                                     const Answer& answer);

// The moments' line: "E[X] = 50   Var[X] = 100   σ = 10", with "no existe" where one does not.
std::string momentsLine(const ChosenDistribution& chosen);

// How a key moves a bound: one whole value for a discrete distribution, a hundredth of the
// range for a continuous one, kept inside the range and, in an interval, on its side of the
// other bound.
Question movedBound(const Question& question, bool moveB, int direction, double step, double lower, double upper,
                    bool discrete);

// The graph screen of a question: the picture (an image where the terminal shows one, else a
// text picture) with the answer lines under it; the arrow keys move the bound and the
// shading and the probability follow, Tab chooses which bound of an interval moves, N lays the
// next approximation over it (or takes it away); any other key leaves, and the graph as it
// was then is saved when the save folder is set. `inverseLines` tell an answer asked the
// other way round; they go once the bound moves.
void showGraph(dialogue::Session& session, ProbkavState& state, const ChosenDistribution& chosen, Question question,
               const std::vector<std::string>& inverseLines);

}  // namespace probkav
