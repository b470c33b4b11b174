#pragma once

#include <stdexcept>

namespace platform {

// Thrown by a console read once its input has ended (a closed terminal, an exhausted pipe
// or script). Programs catch it at the top and leave the way a user's exit does, so that
// the end of input never turns into the same key read over and over.
class EndOfInput : public std::runtime_error {
 public:
  EndOfInput() : std::runtime_error("end of input") {}
};

}  // namespace platform
