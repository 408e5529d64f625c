// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#include "numeric/approximation.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <stdexcept>

#include "numeric/fixed_point.h"

namespace lampe {
namespace {

BigInt FromFixed(const fixed::Fixed& x) { return BigInt::FromLimbs(x.limb.data(), x.Size()); }

}  // namespace

Approximation Exactly(const BigInt& integer, int bits) { return {integer << bits, 0, bits}; }

Approximation operator+(const Approximation& a, const Approximation& b) {
  return {a.value + b.value, a.error + b.error, a.bits};
}

Approximation operator-(const Approximation& a, const Approximation& b) {
  return {a.value - b.value, a.error + b.error, a.bits};
}

namespace {

// An upper bound of (|a|·eb + |b|·ea + ea·eb) / 2^bits, rounded up, in 64
// bits where the errors are small and the values near 1 (|x| < 2^(bits+20)),
// as they are in every sum of weighted intensities: |x| < 2^length.
std::optional<std::uint64_t> SmallSpread(const Approximation& a, const Approximation& b) {
  const int over_a = std::max(0, a.value.BitLength() - a.bits), over_b = std::max(0, b.value.BitLength() - b.bits);
  if (over_a > 20 || over_b > 20 || a.error.BitLength() > 20 || b.error.BitLength() > 20) return std::nullopt;
  const std::uint64_t ea = a.error.Low64(), eb = b.error.Low64();
  // ea·eb < 2^40: nothing past the point at the precisions in use.
  const std::uint64_t both = a.bits >= 64 ? 0 : (ea * eb) >> a.bits;
  return (eb << over_a) + (ea << over_b) + both + 1;
}

}  // namespace

Approximation operator*(const Approximation& a, const Approximation& b) {
  // (a + ea)(b + eb) − ab = a·eb + b·ea + ea·eb; the shift floors the value
  // (a unit) and the error (a unit more).
  if (const std::optional<std::uint64_t> spread = SmallSpread(a, b)) {
    return {(a.value * b.value) >> a.bits, BigInt::FromUnsigned(*spread + 2), a.bits};
  }
  const BigInt spread = a.value.Abs() * b.error + b.value.Abs() * a.error + a.error * b.error;
  return {(a.value * b.value) >> a.bits, (spread >> a.bits) + BigInt(2), a.bits};
}

Approximation operator*(const Approximation& a, const BigInt& factor) {
  return {a.value * factor, a.error * factor.Abs(), a.bits};
}

Approximation Divided(const Approximation& a, const BigInt& divisor) {
  return {FloorDivide(a.value, divisor), FloorDivide(a.error, divisor) + BigInt(2), a.bits};
}

Approximation Quotient(const Approximation& a, const Approximation& b) {
  if (!(b.error < b.value)) throw std::domain_error("Quotient takes a divisor above 0");
  // |a/b − a'/b'| <= (|a|·eb + |b|·ea) / (|b|·(|b| − eb)) for |a − a'| <= ea,
  // |b − b'| <= eb; the floor of each quotient a unit more.
  const BigInt spread = (a.value.Abs() * b.error + b.value * a.error) << a.bits;
  const BigInt room = b.value * (b.value - b.error);
  return {FloorDivide(a.value << a.bits, b.value), FloorDivide(spread, room) + BigInt(2), a.bits};
}

namespace {

// ⌊√n⌋ for n >= 0, by Newton's steps from above.
BigInt IntegerSquareRoot(const BigInt& n) {
  if (n.IsZero()) return 0;
  BigInt x = BigInt(1) << ((n.BitLength() + 1) / 2);  // >= √n
  while (true) {
    const BigInt next = (x + FloorDivide(n, x)) >> 1;
    if (!(next < x)) return x;
    x = next;
  }
}

}  // namespace

Approximation SquareRoot(const Approximation& a) {
  if (!Above0(a)) throw std::domain_error("SquareRoot takes an interval above 0");
  // √ of a value in units of 2^-bits is ⌊√(value·2^bits)⌋ within a unit;
  // |√x − √y| <= |x − y| / √min(x, y), which the floors make larger still.
  const BigInt root = IntegerSquareRoot(a.value << a.bits);
  const BigInt low_root = IntegerSquareRoot((a.value - a.error) << a.bits);
  const BigInt spread = low_root.IsZero() ? (a.error << a.bits) : FloorDivide(a.error << a.bits, low_root);
  return {root, spread + BigInt(2), a.bits};
}

Approximation PiApproximation(int bits) {
  const fixed::Fixed& pi = fixed::Pi(bits / 32);
  return {FromFixed(pi), 2, bits};
}

SineCosineOfDegrees SinCosDegrees(const BigInt& numerator, const BigInt& denominator, int bits) {
  if (numerator.IsNegative() || BigInt(180) * denominator < numerator) {
    throw std::domain_error("SinCosDegrees takes 0° to 180°");
  }
  // Past 90°, sin γ = sin(180° − γ) and cos γ = −cos(180° − γ): the series
  // then runs on [0, π/2].
  const bool obtuse = BigInt(90) * denominator < numerator;
  const BigInt reduced = obtuse ? BigInt(180) * denominator - numerator : numerator;
  // x = reduced × π / (180 × denominator), in radians, to within a few units.
  const Approximation pi = PiApproximation(bits);
  const Approximation x = Divided(pi * reduced, BigInt(180) * denominator);
  fixed::Fixed fixed_x(bits / 32);
  const BigInt magnitude = x.value.IsNegative() ? BigInt(0) : x.value;
  for (int i = 0; i < fixed_x.Size(); ++i) {
    fixed_x.limb[static_cast<std::size_t>(i)] = magnitude.Limb(static_cast<std::size_t>(i));
  }
  const fixed::SineCosine sc = fixed::SinCos(fixed_x);
  // sin and cos are 1-Lipschitz: x's error passes on as it is.
  const BigInt error = BigInt::FromUnsigned(sc.error) + x.error + BigInt(1);
  Approximation sine{FromFixed(sc.sine), error, bits};
  Approximation cosine{FromFixed(sc.cosine), error, bits};
  if (sc.cosine_negative != obtuse) cosine.value = -cosine.value;
  return {sine, cosine};
}

SineCosineOfDegrees SinCosRadians(std::uint64_t mantissa, int exponent, int bits) {
  const fixed::Fixed x = fixed::Scaled(bits / 32, mantissa, exponent);  // within a unit
  const fixed::SineCosine sc = fixed::SinCos(x);
  const BigInt error = BigInt::FromUnsigned(sc.error) + BigInt(1);
  Approximation sine{FromFixed(sc.sine), error, bits};
  Approximation cosine{FromFixed(sc.cosine), error, bits};
  if (sc.cosine_negative) cosine.value = -cosine.value;
  return {sine, cosine};
}

namespace {

// A single as mantissa × 2^exponent, exactly.
void Decompose(float value, std::uint64_t& mantissa, int& exponent) {
  mantissa = static_cast<std::uint64_t>(std::ldexp(std::frexp(value, &exponent), 24));
  exponent -= 24;
}

}  // namespace

SineCosineOfDegrees SinCosRadians(float radians, int bits) {
  std::uint64_t mantissa = 0;
  int exponent = 0;
  Decompose(radians, mantissa, exponent);
  return SinCosRadians(mantissa, exponent, bits);
}

Approximation OfSingle(float value, int bits) {
  std::uint64_t mantissa = 0;
  int exponent = 0;
  Decompose(value, mantissa, exponent);
  const BigInt m = BigInt::FromUnsigned(mantissa);
  if (bits + exponent >= 0) return {m << (bits + exponent), 0, bits};
  return {m >> -(bits + exponent), 1, bits};
}

std::optional<Extended> RoundedWhenDecided(const Approximation& a, const BigInt& numerator,
                                           const BigInt& denominator) {
  const BigInt scaled_denominator = denominator << a.bits;
  const BigInt low = (a.value - a.error) * numerator;
  const BigInt high = (a.value + a.error) * numerator;
  if (low.IsNegative() != high.IsNegative() && !low.IsZero() && !high.IsZero()) return std::nullopt;
  const Extended below = NearestExtended(low, scaled_denominator);
  const Extended above = NearestExtended(high, scaled_denominator);
  if (ToBits(below) == ToBits(above)) return below;
  return std::nullopt;
}

std::optional<float> RoundedSingleWhenDecided(const Approximation& a, const BigInt& numerator,
                                              const BigInt& denominator) {
  const BigInt scaled_denominator = denominator << a.bits;
  const float below = NearestSingle((a.value - a.error) * numerator, scaled_denominator);
  const float above = NearestSingle((a.value + a.error) * numerator, scaled_denominator);
  if (below == above) return below;
  return std::nullopt;
}

Extended RoundedFigure(const std::function<Approximation(int bits)>& at, const BigInt& numerator,
                       const BigInt& denominator) {
  Approximation last;
  for (const int bits : kAttemptBits) {
    last = at(bits);
    if (const std::optional<Extended> value = RoundedWhenDecided(last, numerator, denominator)) return *value;
  }
  return NearestExtended(last.value * numerator, denominator << last.bits);
}

}  // namespace lampe
