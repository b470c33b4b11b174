/*
 * Resolves an entry's code in the catalogue, which supplies the heading where the entry's look has
 * none.
 */
#include "grafkav/density_entry.h"

namespace grafkav {

const catalogue::Distribution& distributionOf(const DensityEntry& entry) { return catalogue::byCode(entry.code); }

std::string_view headingOf(const DensityEntry& entry) {
  return entry.look.heading.empty() ? distributionOf(entry).heading : entry.look.heading;
}

}  // namespace grafkav
