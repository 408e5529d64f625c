// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#include "luminaire/beside_cone.h"

#include <cstdint>

#include "numeric/approximation.h"
#include "numeric/elementary_product.h"

namespace lampe::luminaire {
namespace {

// A lux is 0.3048² foot-candles: 145161 / 1562500.
const Rational kFootCandlesPerLux{145161, 1562500};

}  // namespace

BesideCone BesideConeOf(const Distribution& d, float opening_angle, float distance_sq, Extended intensity,
                        bool imperial) {
  BesideCone out;
  const Rational units = imperial ? kFootCandlesPerLux : Rational{1, 1};
  const Rational d2 = RationalOf(Widen(distance_sq));
  const bool has_intensity = intensity > 0;
  const Rational cone = has_intensity ? RationalOf(intensity) : Rational{1, 1};

  // Under the luminaire: its intensity at γ = 0 in the plane C0.
  BigInt below_num = 0, below_den = 1;
  if (!d.gamma.empty() && d.gamma.front().IsZero()) {
    const Profile profile = ProfileAt(d, 0);
    below_num = profile.numerators.front();
    below_den = profile.denominator;
  }
  out.centre = NearestExtended(below_num * d.scale.numerator * units.numerator * d2.denominator,
                               below_den * d.scale.denominator * units.denominator * d2.numerator);
  if (has_intensity) {
    out.centre_ratio = NearestExtended(below_num * d.scale.numerator * cone.denominator,
                                       below_den * d.scale.denominator * cone.numerator);
  }

  // Past 180° the cone lights the whole plane and has no edge.
  if (AbovePi(opening_angle)) return out;
  const float half = opening_angle / 2;  // exactly

  // S_j: the sum around the circle of the trapezoids of the values at γ_j,
  // 720 × unit times their mean.
  const std::size_t n = d.gamma.size();
  std::vector<BigInt> sums(n, 0);
  if (d.circle.size() == 1) {
    for (std::size_t j = 0; j < n; ++j) sums[j] = d.values.At(d.circle.front().data, j) * (BigInt(720) * d.angle_unit);
  } else {
    for (std::size_t k = 0; k + 1 < d.circle.size(); ++k) {
      const BigInt span = d.circle[k + 1].c - d.circle[k].c;
      const std::size_t a = d.circle[k].data, b = d.circle[k + 1].data;
      for (std::size_t j = 0; j < n; ++j) sums[j] += span * (d.values.At(a, j) + d.values.At(b, j));
    }
  }
  const BigInt mean_den = BigInt(720) * d.angle_unit * d.scale.denominator;

  for (const int bits : kAttemptBits) {
    // γe = θ/2 in units of angle_unit degrees.
    const Approximation radians = OfSingle(half, bits);
    const Approximation g = Quotient(radians * (BigInt(180) * d.angle_unit), PiApproximation(bits));
    // Where it lies among the file's angles, once that is decided.
    const auto above = [&](const BigInt& grid) { return (grid << bits) < g.value - g.error; };
    const auto below = [&](const BigInt& grid) { return g.value + g.error < (grid << bits); };
    const auto dark = [&] {
      out.edge = 0;
      if (has_intensity) out.edge_ratio = 0;
      return out;
    };
    if (n == 0 || below(d.gamma.front()) || above(d.gamma.back())) return dark();
    std::size_t j = 0;
    bool decided = true;
    for (; j + 1 < n; ++j) {
      if (below(d.gamma[j + 1])) break;
      if (!above(d.gamma[j + 1])) {
        decided = false;
        break;
      }
    }
    if (!decided || j + 1 >= n || !above(d.gamma[j])) continue;
    if (sums[j].IsZero() && sums[j + 1].IsZero()) return dark();  // exactly: no interval to decide
    const BigInt step = d.gamma[j + 1] - d.gamma[j];
    // The mean intensity at γe, times step × mean_den / scale.numerator.
    const Approximation mean = Exactly(sums[j] * step - d.gamma[j] * (sums[j + 1] - sums[j]), bits) +
                               g * (sums[j + 1] - sums[j]);
    const SineCosineOfDegrees sc = SinCosRadians(half, bits);
    const Approximation cubed = mean * sc.cosine * sc.cosine * sc.cosine;
    const std::optional<Extended> edge =
        RoundedWhenDecided(cubed, d.scale.numerator * units.numerator * d2.denominator,
                           step * mean_den * units.denominator * d2.numerator);
    std::optional<Extended> ratio;
    if (has_intensity) {
      ratio = RoundedWhenDecided(mean, d.scale.numerator * cone.denominator, step * mean_den * cone.numerator);
    }
    if (edge && (ratio || !has_intensity)) {
      out.edge = edge;
      out.edge_ratio = ratio;
      return out;
    }
  }
  return out;  // never reached: each figure is transcendental, decided well before 768 bits
}

}  // namespace lampe::luminaire
