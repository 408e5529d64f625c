// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#include "numeric/cone_solid_angle.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "numeric/bit_cast.h"
#include "numeric/fixed_point.h"

namespace lampe {
namespace {

using namespace fixed;

// 1/(2k+1)! for k = 0, 1, ... down to the first that vanishes (and that one),
// each within 2 units: every one is the one before divided by (2k)(2k+1).
struct Coefficient {
  Fixed value;
  int length;  // Length(value)
};
std::vector<Coefficient> InverseOddFactorials(int fraction) {
  std::vector<Coefficient> c{{Integer(fraction, 1), fraction * kLimbBits + 1}};
  for (std::uint32_t k = 1; c.back().length > 0; ++k) {
    Fixed next = c.back().value;
    DivideBy(next, (2 * k) * (2 * k + 1));
    c.push_back({next, Length(next)});
  }
  return c;
}

const std::vector<Coefficient>& SineCoefficients(int fraction) {
  static std::array<std::once_flag, kMaxFractionLimbs + 1> made;
  static std::array<std::vector<Coefficient>, kMaxFractionLimbs + 1> tables;
  std::call_once(made[fraction], [fraction] { tables[fraction] = InverseOddFactorials(fraction); });
  return tables[fraction];
}

constexpr ExtendedBits kQuietNaN{0xC000000000000000, 0x7FFF};

}  // namespace

std::optional<Extended> ConeSolidAngleAttempt(float theta, int fraction_bits) {
  if (fraction_bits % kLimbBits != 0 || fraction_bits < kLimbBits ||
      fraction_bits > kMaxConeFractionBits) {
    throw std::invalid_argument("ConeSolidAngleAttempt: fraction_bits");
  }
  // Step 1: |theta| = m * 2^e with m a whole number below 2^24; the angle
  // has no sign, sin² being even.
  const std::uint32_t bits = BitCast<std::uint32_t>(theta) & 0x7FFFFFFF;
  const int biased = static_cast<int>(bits >> 23);
  std::uint32_t m = bits & 0x7FFFFF;
  if (biased == 0xFF || bits > BitCast<std::uint32_t>(8.0f)) return FromBits(kQuietNaN);
  if (bits == 0) return Extended(0);
  int e = -149;
  if (biased != 0) {
    m |= 0x800000;
    e = biased - 150;
  }

  // Step 2: s = sin(y)/y for y = θ/4 <= 2, by Σ (−1)^k y^2k / (2k+1)!, an
  // alternating series whose terms shrink from the second on, so that its
  // tail is below its first omitted term.
  const int f = fraction_bits / kLimbBits;
  const std::uint64_t m2 = std::uint64_t{m} * m;
  const Fixed y2 = Scaled(f, m2, 2 * e - 4);  // within 1 unit
  Fixed s(f);
  std::uint64_t s_error = 0;
  if (y2.limb[f] == 0) {
    // y² < 1 (the cones up to 4 radians): by Horner's rule on the table of
    // 1/(2k+1)!, each within 2 units, every step c_k − y² h adding at most 4
    // units of error, as far as the first term below a unit: with y² below
    // 2^-q, c_k y^2k is below 2^(length(c_k) − q k) units.
    const std::vector<Coefficient>& c = SineCoefficients(f);
    int q = 0;
    for (int i = f - 1; i >= 0 && y2.limb[i] == 0; --i) q += kLimbBits;
    if (q < f * kLimbBits) q += std::countl_zero(y2.limb[f - 1 - q / kLimbBits]);
    std::size_t last = 1;  // the first term left out
    while (last + 1 < c.size() && c[last].length - q * static_cast<int>(last) > 0) ++last;
    s = c[last - 1].value;
    for (std::size_t k = last - 1; k-- > 0;) {
      Fixed product = Multiply(y2, s);
      if (Less(c[k].value, product)) return std::nullopt;  // not with terms that shrink as they do
      Subtract(c[k].value, product, s);
    }
    s_error = 4 * last + 5;
  } else {
    // 1 <= y² <= 4: term by term, each within 5 units of its exact value
    // (y² within 1 unit, terms below 1, y² below 4), up to the first that
    // vanishes, which leaves a tail below 5 units.
    Fixed plus = Integer(f, 1), minus = Integer(f, 0), term = Integer(f, 1);
    std::uint64_t terms = 1;
    for (std::uint32_t k = 1;; ++k) {
      term = Multiply(term, y2);
      DivideBy(term, (2 * k) * (2 * k + 1));
      if (term.IsZero()) break;
      AddTo(k % 2 == 1 ? minus : plus, term);
      ++terms;
    }
    s = plus;
    SubtractFrom(s, minus);
    s_error = 5 * terms + 5;
  }

  // Step 3: p = π s², with s below 1 and π below 4 (and within 2 units).
  const Fixed s2 = Multiply(s, s);
  const std::uint64_t s2_error = 2 * s_error + 2;
  const Fixed p = Multiply(Pi(f), s2);
  const std::uint64_t p_error = 4 * s2_error + 3;

  // Step 4: 4π sin²(y) = p m² 2^(2e−2), rounded once its error is seen to
  // leave the rounding decided.
  return RoundToExtended(p, p_error, m2, 2 * e - 2);
}

Extended ConeSolidAngle(float theta) {
  for (int bits = 96; bits <= kMaxConeFractionBits; bits *= 2) {
    if (const std::optional<Extended> value = ConeSolidAngleAttempt(theta, bits)) return *value;
  }
  // No real argument comes within 2^-700 of a rounding boundary here.
  throw std::logic_error("ConeSolidAngle: the rounding was not decided");
}

}  // namespace lampe
