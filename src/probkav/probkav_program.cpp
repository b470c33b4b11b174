#include "probkav/probkav_program.h"

#include "dialogue/handoff.h"

namespace probkav {

void runProbkav(dialogue::Session& session) {
  dialogue::startSequence(session);
  dialogue::returnToMenu(session, "1");
}

}  // namespace probkav
