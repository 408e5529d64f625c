// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#include "luminaire/distribution.h"

#include <algorithm>


namespace lampe::luminaire {
namespace {

// Turns a measured file into exact integers and fractions, and reads interpolated values back from
// them. DistributionOf brings the angles to one power-of-ten unit, gathers factors and divisors
// into one scale, and mirrors the listed planes into a circle closed at 0 and 360. ProfileAt then
// finds the two planes around a C angle and weights their rows, relying on that rising, closed
// circle.
BigInt Modulo(const BigInt& x, const BigInt& m) { return x - FloorDivide(x, m) * m; }

}  // namespace

Rational RationalOf(const Decimal& number) {
  if (number.exponent >= 0) return {number.digits * BigInt::PowerOf10(number.exponent), 1};
  return {number.digits, BigInt::PowerOf10(-number.exponent)};
}

Rational RationalOf(Extended value) {
  if (value == 0) return {0, 1};
  const ExtendedBits bits = ToBits(value);
  const int biased = std::max(1, static_cast<int>(bits.sign_exponent & kExtendedMaxBiased));  // subnormals: 1
  // The significand is taken as a whole 64-bit number, so 63 comes off the exponent: 1.0 is 2^63
  // with exponent -63, giving 2^63 / 2^63.
  const int exponent = biased - kExtendedBias - 63;
  BigInt magnitude = BigInt::FromUnsigned(bits.significand);
  if (bits.sign_exponent > kExtendedMaxBiased) magnitude = -magnitude;
  if (exponent >= 0) return {magnitude << exponent, 1};
  return {magnitude, BigInt(1) << -exponent};
}

Distribution DistributionOf(const Measured& file) {
  Distribution d;
  for (const auto* angles : {&file.gamma_angles, &file.c_angles}) {
    for (const Decimal& angle : *angles) d.angle_scale = std::max(d.angle_scale, -angle.exponent);
  }
  // Angles of 2.5 and 7.25 give a scale of 2 and a unit of 100, and are held as 250 and 725.
  d.angle_unit = BigInt::PowerOf10(d.angle_scale);
  for (const Decimal& g : file.gamma_angles) d.gamma.push_back(ScaledDigits(g, -d.angle_scale));

  // The values, as integers of one decimal scale.
  d.values = file.values.digits;
  d.scale = {1, BigInt::PowerOf10(-file.values.exponent)};
  for (const Decimal& factor : file.intensity_factors) {
    const Rational r = RationalOf(factor);
    d.scale = {d.scale.numerator * r.numerator, d.scale.denominator * r.denominator};
  }
  for (const Decimal& divisor : file.intensity_divisors) {
    const Rational r = RationalOf(divisor);
    d.scale = {d.scale.numerator * r.denominator, d.scale.denominator * r.numerator};
  }
  // A negative divisor lands in the denominator; flipping both signs keeps the value and
  // Rational's rule of a positive denominator.
  if (d.scale.denominator.IsNegative()) d.scale = {-d.scale.numerator, -d.scale.denominator};

  // The circle of C: the listed planes and their mirror images.
  const BigInt full = BigInt(360) * d.angle_unit;
  if (file.symmetry == Symmetry::kRotational) {
    d.circle = {{0, 0}};
    return d;
  }
  std::vector<Distribution::Plane> planes;
  for (std::size_t k = 0; k < file.c_angles.size(); ++k) {
    const BigInt c = ScaledDigits(file.c_angles[k], -d.angle_scale);
    // Without symmetry a plane at 360 keeps its own row; folded onto 0 it would be dropped as a
    // duplicate of the plane there.
    const bool given_360 = file.symmetry == Symmetry::kNone && c == full;
    planes.push_back({given_360 ? c : Modulo(c, full), k});
    const BigInt half = BigInt(180) * d.angle_unit;
    switch (file.symmetry) {
      case Symmetry::kQuadrant:
        // A plane at 30 gives 150, 210 and 330.
        planes.push_back({Modulo(half - c, full), k});
        planes.push_back({Modulo(half + c, full), k});
        planes.push_back({Modulo(full - c, full), k});
        break;
      case Symmetry::kHalfC0C180: planes.push_back({Modulo(full - c, full), k}); break;
      case Symmetry::kHalfC90C270: planes.push_back({Modulo(half - c, full), k}); break;
      default: break;
    }
  }
  // Stable, so that where two rows meet at one angle the first listed is the one kept below.
  std::stable_sort(planes.begin(), planes.end(),
                   [](const Distribution::Plane& a, const Distribution::Plane& b) { return a.c < b.c; });
  for (const Distribution::Plane& plane : planes) {
    if (d.circle.empty() || !(d.circle.back().c == plane.c)) d.circle.push_back(plane);
  }
  // Around the circle: from the last plane back to C0 (as C360).
  if (!(d.circle.back().c == full)) d.circle.push_back({full, d.circle.front().data});
  // Must follow the closing at 360: planes at 15 and 345 become 0, 15, 345, 360, with the row of
  // 15 at both ends.
  if (!d.circle.front().c.IsZero()) d.circle.insert(d.circle.begin(), {0, d.circle.back().data});
  return d;
}

Profile ProfileAt(const Distribution& d, const BigInt& c) {
  Profile profile;
  if (d.circle.size() == 1) {
    profile.numerators = d.values.Row(d.circle.front().data);
    return profile;
  }
  // The search stops at the last pair at the latest, so i + 1 stays in range and C = 360 is met as
  // b.
  std::size_t i = 0;
  while (i + 2 < d.circle.size() && !(c < d.circle[i + 1].c)) ++i;
  const Distribution::Plane& a = d.circle[i];
  const Distribution::Plane& b = d.circle[i + 1];
  if (c == a.c || a.data == b.data) {
    profile.numerators = d.values.Row(a.data);
    return profile;
  }
  if (c == b.c) {
    profile.numerators = d.values.Row(b.data);
    return profile;
  }
  // Between planes at 0 and 30, C = 10 weighs them 20 and 10 over 30: values 600 and 300 give
  // 15000 / 30 = 500.
  profile.denominator = b.c - a.c;
  const BigInt to_b = b.c - c, from_a = c - a.c;
  for (std::size_t j = 0; j < d.gamma.size(); ++j) {
    profile.numerators.push_back(d.values.At(a.data, j) * to_b + d.values.At(b.data, j) * from_a);
  }
  return profile;
}

}  // namespace lampe::luminaire
