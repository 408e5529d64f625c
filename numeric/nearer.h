// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

#include <utility>

#include "numeric/extended.h"

namespace lampe {

// Which of two positive values lies nearer to a positive target, decided
// exactly: negative when x does, positive when y does, 0 when both are as
// near. For values far inside the 80-bit range (below 2^16000).
inline int CompareDistances(Extended target, Extended x, Extended y) {
  if (x == y) return 0;
  const int sign = x < y ? 1 : -1;
  if (y < x) std::swap(x, y);
  if (!(target > x)) return -sign;
  if (!(target < y)) return sign;
  // x < target < y: x is nearer when 2 * target < x + y. The sum is
  // sum + error exactly (Knuth's two-sum); 2 * target - sum is exact where
  // the two are within a factor of two, and elsewhere too far from the
  // error for its rounding to change the comparison.
  const Extended sum = x + y;
  const Extended y_part = sum - x;
  const Extended error = (x - (sum - y_part)) + (y - y_part);
  const Extended difference = (target + target) - sum;
  if (difference < error) return -sign;
  if (difference > error) return sign;
  return 0;
}

}  // namespace lampe
