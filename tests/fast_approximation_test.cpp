// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// The figures' quick first step: each interval it gives holds the real that
// the big integers' interval at 512 bits holds too (sines, cosines and what
// the aimed lamp builds of them); its rounding decides only where every real
// of the interval rounds alike, ties and the values next to them included;
// and a figure it cannot decide falls back to the big integers, counted.
#include "numeric/fast_approximation.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "calc/aimed_lamp.h"
#include "calc/lit_plane.h"
#include "calc/plant_light.h"
#include "numeric/approximation.h"
#include "numeric/decimal_text.h"

namespace lampe {
namespace {

#if defined(__SIZEOF_INT128__)

constexpr int kBits = 512;

// Whether the quick interval and the big integers' one (of the same real)
// overlap: both hold the real, so they must.
::testing::AssertionResult Overlap(const FastApproximation& fast, const Approximation& slow) {
  if (!fast.valid) return ::testing::AssertionFailure() << "the quick step gave up";
  const int scale = kBits - kFastBits;
  const BigInt centre = BigInt::FromInt128(fast.value) << scale;
  const BigInt radius = (BigInt::FromUnsigned(static_cast<std::uint64_t>(fast.error) + 1) << scale) + slow.error;
  const BigInt gap = (centre - slow.value).Abs();
  if (gap <= radius) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "apart by " << (gap - radius).BitLength() << " bits more than both errors";
}

struct Both {
  FastApproximation fast;
  Approximation slow;
};
Both operator*(const Both& a, const Both& b) { return {a.fast * b.fast, a.slow * b.slow}; }
Both operator+(const Both& a, const Both& b) { return {a.fast + b.fast, a.slow + b.slow}; }
Both operator-(const Both& a, const Both& b) { return {a.fast - b.fast, a.slow - b.slow}; }
Both Quotient(const Both& a, const Both& b) { return {Quotient(a.fast, b.fast), Quotient(a.slow, b.slow)}; }
Both SquareRoot(const Both& a) { return {SquareRoot(a.fast), SquareRoot(a.slow)}; }

TEST(FastStep, IntervalsHoldWhatTheBigIntegersHold) {
  std::mt19937 random(20270103);
  int decided = 0, figures = 0;
  for (int n = 0; n < 400; ++n) {
    // An aim of up to six decimals in [0°, 89°], a half angle in [3.5°, 90°]
    // as a single, a distance² as a single.
    const BigInt denominator = BigInt::PowerOf10(static_cast<int>(random() % 7));
    // (not 0°, whose sine is 0: an interval about 0 decides no rounding)
    const BigInt numerator = FloorDivide(BigInt(static_cast<std::int64_t>(random() % 88000001 + 1000000)) *
                                             denominator, BigInt(1000000));
    const float half = 0.0610865f + static_cast<float>(random() % 1000000) * (1.5097098f / 1e6f);
    const float distance_sq = 0.01f + static_cast<float>(random() % 1000000) * 0.0009f;
    SCOPED_TRACE(std::to_string(half) + " rad, " + std::to_string(distance_sq) + " m²");
    const FastSineCosine fa = FastSinCosDegrees(numerator, denominator);
    const SineCosineOfDegrees sa = SinCosDegrees(numerator, denominator, kBits);
    const FastSineCosine fh = FastSinCosRadians(half);
    const SineCosineOfDegrees sh = SinCosRadians(half, kBits);
    const Both cos_aim{fa.cosine, sa.cosine}, sin_aim{fa.sine, sa.sine}, cos_half{fh.cosine, sh.cosine},
        sin_half{fh.sine, sh.sine};
    const Both d = SquareRoot(Both{FastOfSingle(distance_sq), OfSingle(distance_sq, kBits)});
    const Both cos_near = cos_aim * cos_half + sin_aim * sin_half;
    const Both cos_far = cos_aim * cos_half - sin_aim * sin_half;
    std::vector<Both> built = {cos_aim, sin_aim, cos_half, sin_half, d, cos_near, cos_far,
                               Quotient(d * sin_aim * cos_half, cos_near),
                               Quotient(cos_near * cos_near * cos_near, cos_aim * cos_aim)};
    if (Above0(cos_far.slow) && Above0(cos_far.fast)) {
      const Both room = cos_far * cos_near;
      built.push_back(Quotient(d * cos_aim * sin_half * Both{FastExactly(2), Exactly(2, kBits)}, SquareRoot(room)));
      built.push_back(Quotient(Both{FastPi(), PiApproximation(kBits)} * sin_half * sin_half, room * SquareRoot(room)));
    }
    const FastFactor one = FastFactorOf(1, 1);
    for (const Both& b : built) {
      ASSERT_TRUE(Overlap(b.fast, b.slow));
      ++figures;
      if (const std::optional<Extended> value = RoundedWhenDecided(b.fast, one)) {
        ++decided;
        ASSERT_EQ(ToBits(*value), ToBits(RoundedFigure([&](int) { return b.slow; })));
      }
    }
  }
  // Left undecided only where a figure lies next to a rounding boundary,
  // about once in a few million.
  EXPECT_GE(decided, figures - 1) << decided << " of " << figures;
}

TEST(FastStep, RoundsOnlyWhereTheWholeIntervalRoundsAlike) {
  // A value in [1, 2) of significand s is s · 2^33 units: the tie between s
  // and s + 1 is (2s + 1) · 2^32.
  const std::uint64_t s = 0xB504F333F9DE6484u;  // even
  const auto at = [&](std::int64_t offset, double error, const FastFactor& factor, bool negative = false) {
    FastApproximation a;
    a.value = ((static_cast<Int128>(s) * 2 + 1) << 32) + offset;
    if (negative) a.value = -a.value;
    a.error = error;
    a.valid = true;
    return RoundedWhenDecided(a, factor);
  };
  const FastFactor one = FastFactorOf(1, 1);  // exactly 1
  ASSERT_EQ(one.width, 0u);
  const auto significand = [](const std::optional<Extended>& value) {
    return value ? ToBits(*value).significand : 0;
  };
  EXPECT_EQ(significand(at(0, 0, one)), s);            // the tie: to the even one
  EXPECT_FALSE(at(0, 1, one).has_value());             // either side of it
  EXPECT_FALSE(at(1, 1, one).has_value());             // from the tie up
  EXPECT_EQ(significand(at(-1, 1, one)), s);           // up to the tie: it rounds down too
  EXPECT_EQ(significand(at(-2, 0.5, one)), s);         // wholly below
  EXPECT_EQ(significand(at(2, 0.5, one)), s + 1);      // wholly above
  EXPECT_EQ(significand(at(2, 0.5, one, true)), s + 1);
  EXPECT_NE(ToBits(*at(2, 0.5, one, true)).sign_exponent & 0x8000, 0);
  // A factor's own width counts: the tie times 2/3 · 3/2 known to their last
  // bits may lie on either side of the tie; times ½ exactly, it is the tie.
  EXPECT_FALSE(at(0, 0, FastFactorOf(2, 3) * FastFactorOf(3, 2)).has_value());
  EXPECT_EQ(significand(at(0, 0, FastFactorOf(1, 2))), s);
  // An interval that holds 0 has no sign to round to.
  EXPECT_FALSE(RoundedWhenDecided(FastApproximation{5, 6.0, true}, one).has_value());
}

// x exactly, as numerator / denominator.
std::pair<BigInt, BigInt> Exact(Extended x) {
  const ExtendedBits bits = ToBits(x);
  const int exponent = (bits.sign_exponent & 0x7FFF) - kExtendedBias - 63;
  const BigInt m = BigInt::FromUnsigned(bits.significand);
  return exponent >= 0 ? std::pair{m << exponent, BigInt(1)} : std::pair{m, BigInt(1) << -exponent};
}

TEST(FastStep, FactorsMultipliedHoldTheirExactProduct) {
  std::mt19937 random(7);
  int decided = 0, n = 0;
  for (; n < 2000; ++n) {
    const Extended intensity = NearestExtended(BigInt(static_cast<std::int64_t>(random() % 100000000) + 1), 1000);
    const float distance_sq = static_cast<float>(random() % 100000 + 1) / 97.0f;
    const FastFactor factor =
        FastFactorOf(intensity) * FastReciprocal(distance_sq) * FastFactorOf(BigInt(10000), BigInt(9290304));
    // I / d² in lux per foot-candle, exactly.
    const auto [i_numerator, i_denominator] = Exact(intensity);
    const auto [d_numerator, d_denominator] = Exact(Widen(distance_sq));
    const Extended exact = NearestExtended(i_numerator * d_denominator * BigInt(10000),
                                           i_denominator * d_numerator * BigInt(9290304));
    if (const std::optional<Extended> value = RoundedWhenDecided(FastExactly(1), factor)) {
      ++decided;
      ASSERT_EQ(ToBits(*value), ToBits(exact)) << n;
    }
  }
  EXPECT_GE(decided, n - 2);
}

TEST(FastStep, WhatItCannotDecideTheBigIntegersDo) {
  // A distance beyond the quick step's range: the big integers' figure, counted.
  const float distance_sq = 1e30f;
  const std::uint64_t before = FastStepFallbacks();
  const Extended figure = RoundedFigure(
      SquareRoot(FastOfSingle(distance_sq)), FastFactorOf(1, 1),
      [&](int bits) { return SquareRoot(OfSingle(distance_sq, bits)); },
      [] { return std::pair<BigInt, BigInt>(1, 1); });
  EXPECT_EQ(FastStepFallbacks(), before + 1);
  EXPECT_EQ(ToBits(figure), ToBits(RoundedFigure([&](int bits) { return SquareRoot(OfSingle(distance_sq, bits)); })));
  EXPECT_FALSE(SquareRoot(FastOfSingle(distance_sq)).valid);
}

#endif

// Every figure the same with the quick step as with the big integers and
// the fixed point alone: aims from the vertical to a millionth of a degree
// short of the limit, beams from the narrowest to the horizon's, distances
// from a centimetre to beyond the quick step's range, both units.
TEST(FastStep, EveryFigureIsTheBigIntegersOwn) {
  const auto same = [](const auto& work, const std::string& what) {
    SetQuickStepForTesting(false);
    const auto slow = work();
    SetQuickStepForTesting(true);
    const auto quick = work();
    for (std::size_t i = 0; i < slow.value.size(); ++i) {
      EXPECT_EQ(ToBits(quick.value[i]), ToBits(slow.value[i])) << what << ", figure " << i;
    }
  };
  const Plants plants = *PlantsOf("cmh3100", "13,5", ',');
  for (const char* aim_text : {"0", "0,5", "35", "60,25", "88,999999"}) {
    const luminaire::Rational aim = *AimOf(aim_text, ',');
    for (const float half : {0.0610865f, 0.4363323f, 0.7976f, 1.5690509f}) {
      for (const float distance_sq : {1e-4f, 36.0f, 1e8f, 1e20f}) {
        const PlaneInputs inputs{2 * half, distance_sq, 100, StrToFloat("1234,5678", ',')};
        for (const Units units : {Units::kMetric, Units::kImperial}) {
          const std::string what = std::string(aim_text) + "°, θ/2 " + std::to_string(half) + ", d² " +
                                   std::to_string(distance_sq) + (units == Units::kMetric ? " m" : " ft");
          same([&] { return AimedSpotOf(inputs, aim, units); }, what);
          same([&] { return PlaneFiguresOf(inputs, units); }, what);
        }
        same([&] { return PlantFiguresOf(inputs, plants, aim); }, aim_text);
      }
    }
  }
}

}  // namespace
}  // namespace lampe
