#pragma once

#include "grafkav/density_entry.h"
#include "terminal/console.h"

namespace grafkav {

// Asks for an entry's parameters in order, each checked right after it is read. Returns
// false at the first failed check (the values typed are dropped); a value the prompt asks
// again for is answered with its notice and read anew in place.
bool askParameters(platform::Console& console, const DensityEntry& entry, Graph& g);

}  // namespace grafkav
