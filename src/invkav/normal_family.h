#pragma once

#include <optional>
#include <string>

#include "dialogue/fractile_table.h"
#include "invkav/section_record.h"

namespace invkav {

// What the three normal-family tables share: the z column.

// The standard normal fractile of A, or nothing where the quantile has no value (areas so
// small that Φ never comes down to them).
std::optional<float> standardFractile(float A);

// The z cell: z through "##.#####".
std::string zCell(float z);

// The heading of the three: its line ended and an empty line after it, before the
// dialogue's first line ("Calcularemos valores de x para distintos valores de área").
inline constexpr HeadingLayout kNormalFamilyHeading = {.after = "\n\n"};

// The reason shown when a row's z has no value.
inline constexpr const char* kNoFractileReason = "No hay fractil z para un área tan pequeña: la tabla termina aquí.";

}  // namespace invkav
