// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

#include "numeric/bit_cast.h"
#include <cstdint>

#include "numeric/extended.h"

// The model's formulas, each one rounding per operation in the order written.
// Constants are doubles widened exactly: the digits shown depend on them being
// these doubles and not the 80-bit values nearest to the decimals.
namespace lampe::photometry {

inline constexpr double kCircle = 3.141592654;          // not pi itself
inline constexpr double kDegree = 0.005555555555555556;  // 1/180 as a double, a multiplier
inline constexpr double kFineStep = 0.05;
inline constexpr double kFineOffset = 0.1;
inline constexpr double kLargeStep = 1;
inline constexpr double kLargeOffset = 1;
inline constexpr double kCentiRatio = 0.01;
inline constexpr double kIntensityDivisor = 0.020000000000000004;  // one ulp above 0.02

static_assert(BitCast<std::uint64_t>(kIntensityDivisor) == 0x3F947AE147AE147C);
static_assert(BitCast<std::uint64_t>(kDegree) == 0x3F76C16C16C16C17);

// Scale of the distance slider as the form's state holds it, in singles.
inline constexpr float kFineStepSingle = 0.05f;    // 0x3D4CCCCD
inline constexpr float kFineOffsetSingle = 0.1f;   // 0x3DCCCCCD
inline constexpr float kLargeStepSingle = 1.0f;
inline constexpr float kLargeOffsetSingle = 1.0f;
static_assert(BitCast<std::uint32_t>(kFineStepSingle) == 0x3D4CCCCD);
static_assert(BitCast<std::uint32_t>(kFineOffsetSingle) == 0x3DCCCCCD);

// Full opening angle in radians from whole degrees, stored as a single.
float OpeningAngleOf(int degrees);

// Twice the opening angle: the model's solid angle, in steradians.
Extended SolidAngle(float opening_angle);

// Distance of a slider position, position * step + offset, stored as a single.
// The angle slider passes the double constants, the distance slider the
// state's singles (which widen exactly).
float DistanceOf(int position, double step, double offset);

// The stored square of a stored distance.
float Square(float distance);

// Surface: solid angle times squared distance, (2 * DistanceSq) * angle.
Extended Surface(float distance_sq, float opening_angle);

// Distance in whole centimetres as the distance field shows it.
std::int32_t Centimetres(int position, float step, float offset);

// The angle slider's position for an angle typed in degrees: the nearest
// whole degree, halves away from zero, within the slider's range.
int AnglePositionOf(Extended degrees, int minimum, int maximum);

// The distance slider's position whose distance in centimetres on the scale
// is nearest to a typed one, the farther of two at the same distance.
int DistancePositionOf(Extended centimetres, float step, float offset, int minimum, int maximum);

Extended Flux(float power, float efficacy);
Extended Intensity(Extended flux, float opening_angle);
Extended Illuminance(Extended intensity, float distance_sq);

}  // namespace lampe::photometry
