#pragma once

#include <optional>

#include "shell/fractile_table.h"

namespace invkav {

// What the three normal-family tables share: the z column.

// Column of the z cell and of its heading.
inline constexpr int kZColumn = 21;
inline constexpr int kZHeadingColumn = 22;
// Column of the x cell and of its heading in the normal and log-normal tables.
inline constexpr int kXColumn = 34;
inline constexpr int kXHeadingColumn = 35;

// The standard normal fractile of A, or nothing where the quantile has no value (areas so
// small that Φ never comes down to them).
std::optional<float> standardFractile(float A);

// The z cell: z through "##.#####".
shell::TableCell zCell(float z);

// The reason shown when a row's z has no value.
inline constexpr const char* kNoFractileReason = "No hay fractil z para un área tan pequeña: la tabla termina aquí.";

}  // namespace invkav
