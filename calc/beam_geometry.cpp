// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#include "calc/beam_geometry.h"

#include <cmath>
#include <cstdint>

#include "numeric/extended.h"

namespace lampe::beam {
namespace {

// 32-bit truncation toward zero of an extended sum.
int Truncate(Extended value) { return static_cast<std::int32_t>(value); }

}  // namespace

EndPoints Compute(float opening_angle, int outer_width, int outer_height) {
  const auto half = static_cast<double>(Widen(opening_angle) * Extended(0.5));  // exact
  // The extents are stored as singles; the cosine is taken first.
  const auto dx = static_cast<float>(Widen(std::cos(half)) * Extended(outer_width));
  const auto dy = static_cast<float>(Widen(std::sin(half)) * Extended(outer_width));
  const int cy = outer_height / 2;
  const int x = Truncate(Extended(kApexX) + Widen(dx));
  return {{kApexX, cy},
          {x, Truncate(Extended(cy) + Widen(dy))},
          {x, Truncate(Extended(cy) - Widen(dy))}};
}

}  // namespace lampe::beam
