// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

#include "numeric/extended.h"

namespace lampe {

// The solid angle of a cone of full opening angle theta (radians),
// 2π(1 − cos(θ/2)) = 4π sin²(θ/4), correctly rounded: the 80-bit value
// nearest to the exact real value for the single theta, ties to even. Worked
// out in integers alone, so that every processor gives the same bits.
// For |theta| <= 8; NaN outside, for infinities and for NaN.
Extended ConeSolidAngle(float theta);

// One attempt at `fraction_bits` of working precision (a multiple of 32, at
// most kMaxConeFractionBits): the correctly rounded value when the attempt's
// error bound proves its rounding, nothing when it cannot.
inline constexpr int kMaxConeFractionBits = 768;
std::optional<Extended> ConeSolidAngleAttempt(float theta, int fraction_bits);

}  // namespace lampe
