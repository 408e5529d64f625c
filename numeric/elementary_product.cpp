// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#include "numeric/elementary_product.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "numeric/bit_cast.h"
#include "numeric/exact_product.h"
#include "numeric/fast_approximation.h"
#include "numeric/fixed_point.h"

namespace lampe {
namespace {

using namespace fixed;

// A fixed-point value and a bound on its error, in units. The bounds are
// kept in doubles, each step rounded up by a wide margin, so that a bound is
// never below the true error; they only decide whether an attempt may round.
struct Bounded {
  Fixed value;
  double error;
};

constexpr double kMargin = 1 + 1.0 / (1 << 20);

// An upper bound on the value itself, as a real.
double Above(const Bounded& x) {
  const int f = x.value.fraction;
  double v = x.value.limb[f] + x.value.limb[f - 1] * 0x1p-32 + 0x1p-31;
  return v + x.error * std::ldexp(1.0, -32 * f);
}

// A lower bound on the value itself, as a real, or 0.
double Below(const Bounded& x) {
  const int f = x.value.fraction;
  const double v = x.value.limb[f] + x.value.limb[f - 1] * 0x1p-32 - 0x1p-31;
  const double low = v - x.error * std::ldexp(1.0, -32 * f);
  return low > 0 ? low : 0;
}

Bounded Times(const Bounded& a, const Bounded& b) {
  const double unit = std::ldexp(1.0, -32 * a.value.fraction);
  return {Multiply(a.value, b.value),
          (Above(a) * b.error + Above(b) * a.error + a.error * b.error * unit) * kMargin + 1};
}

Bounded Over(const Bounded& a, const Bounded& b) {
  const double low = Below(b);
  if (!(low > 0)) throw std::domain_error("an elementary product divides by about 0");
  const Fixed quotient = Divide(a.value, b.value);
  const double above = Above({quotient, 0});
  return {quotient, ((a.error + above * b.error) / low) * kMargin + 2};
}

Bounded Root(const Bounded& a) {
  const double low = Below(a);
  if (!(low > 0)) throw std::domain_error("an elementary product's root of about 0");
  return {SquareRoot(a.value), (a.error / (2 * std::sqrt(low))) * kMargin + 1};
}

Bounded TimesInteger(Bounded a, std::uint32_t n) {
  if (n == 1) return a;
  MultiplyBy(a.value, n);
  return {a.value, a.error * n * kMargin};
}

Bounded OverInteger(Bounded a, std::uint32_t n) {
  if (n == 1) return a;
  DivideBy(a.value, n);
  return {a.value, a.error / n * kMargin + 1};
}

// |x| = significand * 2^exponent, significand below 2^24 for a single.
void Split(float x, std::uint32_t& significand, int& exponent) {
  const std::uint32_t bits = BitCast<std::uint32_t>(x) & 0x7FFFFFFF;
  const int biased = static_cast<int>(bits >> 23);
  significand = (bits & 0x7FFFFF) | (biased != 0 ? 0x800000u : 0u);
  exponent = (biased != 0 ? biased : 1) - 150;
}

// A few values kept, the oldest given up first: the program has one thread,
// and a view asks for the same elementary values, and the roots of a scale's
// few squared distances, for every figure of an angle.
template <class Key, class Value, std::size_t N>
class Kept {
 public:
  template <class Make>
  Value Get(const Key& key, Make&& make) {
    for (std::size_t i = 0; i < count_; ++i) {
      if (entries_[i].key == key) return entries_[i].value;
    }
    entries_[next_] = {key, make()};
    const Value& made = entries_[next_].value;
    next_ = (next_ + 1) % N;
    count_ = std::min(count_ + 1, N);
    return made;
  }

 private:
  struct Entry {
    Key key;
    Value value;
  };
  std::array<Entry, N> entries_{};
  std::size_t count_ = 0, next_ = 0;
};

// A single argument at a working precision.
struct SingleAt {
  std::uint32_t bits;
  int fraction;
  bool operator==(const SingleAt&) const = default;
};

// An angle's elementary part of a product at a working precision.
struct ElementaryKey {
  SingleAt angle;
  int tan_power, cos_power, one_plus_cos_power, pi_power;
  bool operator==(const ElementaryKey&) const = default;
};

// π^pi_power tan(angle)^tan_power cos(angle)^cos_power (1 + cos(angle))^one_plus_cos_power.
Bounded ElementaryCore(const ElementaryProduct& p, int f) {
  static Kept<SingleAt, SineCosine, 1> sines;
  Bounded top{Integer(f, 1), 0}, bottom{Integer(f, 1), 0};
  bool divides = false;
  const auto take = [&](const Bounded& value, int power) {
    for (int i = 0; i < std::abs(power); ++i) {
      if (power > 0) {
        top = Times(top, value);
      } else {
        bottom = Times(bottom, value);
        divides = true;
      }
    }
  };
  if (p.tan_power != 0 || p.cos_power != 0 || p.one_plus_cos_power != 0) {
    std::uint32_t m;
    int e;
    Split(p.angle, m, e);
    const SineCosine sc = sines.Get({BitCast<std::uint32_t>(p.angle), f},
                                    [&] { return SinCos(Scaled(f, m, e)); });
    if (sc.cosine_negative) throw std::domain_error("an elementary product's angle past π/2");
    const double error = static_cast<double>(sc.error) + 2;  // the angle's own truncation too
    const Bounded cosine{sc.cosine, error};
    take(cosine, p.cos_power);
    if (p.tan_power != 0) take(Over({sc.sine, error}, cosine), p.tan_power);
    if (p.one_plus_cos_power != 0) {
      Bounded one_plus_cosine = cosine;  // adding the exact 1 adds no error
      AddTo(one_plus_cosine.value, Integer(f, 1));
      take(one_plus_cosine, p.one_plus_cos_power);
    }
  }
  take({Pi(f), 2}, p.pi_power);
  return divides ? Over(top, bottom) : top;
}

bool HasElementaryValue(const ElementaryProduct& p) {
  return p.tan_power != 0 || p.cos_power != 0 || p.one_plus_cos_power != 0 || p.pi_power != 0;
}

// The quick first step (numeric/fast_approximation.h): the same product in
// 128-bit integers, decided where its interval rounds to one value.
struct QuickKey {
  std::uint32_t angle;
  int tan_power, cos_power, one_plus_cos_power, pi_power;
  bool operator==(const QuickKey&) const = default;
};

FastApproximation QuickPower(const FastApproximation& x, int power) {
  if (power == 1) return x;
  FastApproximation result = FastExactly(1);
  for (int i = 0; i < std::abs(power); ++i) result = result * x;
  return power >= 0 ? result : Quotient(FastExactly(1), result);
}

FastApproximation QuickCore(const ElementaryProduct& p) {
  static Kept<std::uint32_t, FastSineCosine, 1> sines;
  FastApproximation core = QuickPower(FastPi(), p.pi_power);
  if (p.tan_power != 0 || p.cos_power != 0 || p.one_plus_cos_power != 0) {
    const FastSineCosine sc =
        sines.Get(BitCast<std::uint32_t>(p.angle), [&] { return FastSinCosRadians(p.angle); });
    if (!Above0(sc.cosine)) return {};  // past π/2: the fixed point refuses it
    core = core * QuickPower(sc.cosine, p.cos_power) * QuickPower(Quotient(sc.sine, sc.cosine), p.tan_power) *
           QuickPower(FastExactly(1) + sc.cosine, p.one_plus_cos_power);
  }
  return core;
}

std::optional<Extended> QuickRoundedProduct(const ElementaryProduct& p) {
  static Kept<QuickKey, FastApproximation, 8> cores;
  static Kept<std::uint32_t, FastApproximation, 32> roots;
  FastApproximation value =
      cores.Get({BitCast<std::uint32_t>(p.angle), p.tan_power, p.cos_power, p.one_plus_cos_power, p.pi_power},
                [&] { return QuickCore(p); });
  if (p.root_power != 0) {
    const FastApproximation root =
        roots.Get(BitCast<std::uint32_t>(p.radicand), [&] { return SquareRoot(FastOfSingle(p.radicand)); });
    value = value * QuickPower(root, p.root_power);
  }
  // The units' ratios and a scale's squared distances come back for every
  // figure of every angle.
  static Kept<std::uint64_t, FastFactor, 4> ratios;
  static Kept<std::uint32_t, FastFactor, 32> reciprocals;
  const FastFactor ratio = ratios.Get((std::uint64_t{p.numerator} << 32) | p.denominator,
                                      [&] { return FastFactorOf(p.numerator, p.denominator); });
  const FastFactor reciprocal =
      reciprocals.Get(BitCast<std::uint32_t>(p.divisor), [&] { return FastReciprocal(p.divisor); });
  return RoundedWhenDecided(value, FastFactorOf(p.factor) * ratio * reciprocal);
}

}  // namespace

std::optional<Extended> RoundedProductAttempt(const ElementaryProduct& p, int fraction_bits) {
  if (fraction_bits % kLimbBits != 0 || fraction_bits < 2 * kLimbBits ||
      fraction_bits > kMaxFractionBits) {
    throw std::invalid_argument("RoundedProductAttempt: fraction_bits");
  }
  const int f = fraction_bits / kLimbBits;
  int exponent = 0;  // the result is core * factor * 2^exponent

  // Step 1: the elementary values, each within a few units, and the square
  // roots.
  static Kept<ElementaryKey, Bounded, 8> cores;
  static Kept<SingleAt, Bounded, 32> roots;
  Bounded core = cores.Get({{BitCast<std::uint32_t>(p.angle), f}, p.tan_power, p.cos_power,
                            p.one_plus_cos_power, p.pi_power},
                           [&] { return ElementaryCore(p, f); });
  if (p.root_power != 0) {
    std::uint32_t m;
    int e;
    Split(p.radicand, m, e);
    std::uint64_t even = m;
    if (e % 2 != 0) {  // sqrt(m 2^e) = sqrt(2m) 2^((e - 1) / 2)
      even *= 2;
      --e;
    }
    exponent += p.root_power * (e / 2);
    const Bounded root = roots.Get({BitCast<std::uint32_t>(p.radicand), f},
                                   [&] { return Root({Scaled(f, even, 0), 0}); });
    for (int i = 0; i < std::abs(p.root_power); ++i) {
      core = p.root_power > 0 ? Times(core, root) : Over(core, root);
    }
  }

  // Step 2: the integers and the divisor, in the order that keeps the
  // value below 2^32.
  if (Above(core) * p.numerator < 0x1p31) {
    core = OverInteger(TimesInteger(core, p.numerator), p.denominator);
  } else {
    core = TimesInteger(OverInteger(core, p.denominator), p.numerator);
  }
  std::uint32_t divisor;
  int divisor_exponent;
  Split(p.divisor, divisor, divisor_exponent);
  core = OverInteger(core, divisor);
  exponent -= divisor_exponent;

  // Step 3: times the exact factor's significand, rounded once if the
  // error bound allows.
  const ExtendedBits factor = ToBits(p.factor);
  const int factor_biased = factor.sign_exponent & 0x7FFF;
  exponent += (factor_biased == 0 ? 1 : factor_biased) - kExtendedBias - 63;
  if (!(core.error < 0x1p60)) return std::nullopt;
  return RoundToExtended(core.value, static_cast<std::uint64_t>(std::ceil(core.error)),
                         factor.significand, exponent);
}

Extended RoundedProduct(const ElementaryProduct& p) {
  if (!HasElementaryValue(p)) {
    if (p.root_power != 0) throw std::invalid_argument("a square root alone is not rounded here");
    ExactProduct numerator, denominator;
    numerator.MultiplyBy(p.factor).MultiplyBy(Extended(p.numerator));
    denominator.MultiplyBy(Extended(p.denominator)).MultiplyBy(Widen(p.divisor));
    return NearestExtended(numerator, denominator);
  }
  if (QuickStepOn()) {
    if (const std::optional<Extended> value = QuickRoundedProduct(p)) return *value;
    CountFastStepFallback();
  }
  for (const int bits : {128, 256, 512, kMaxFractionBits}) {
    if (const std::optional<Extended> value = RoundedProductAttempt(p, bits)) return *value;
  }
  // No argument the program has comes within 2^-700 of a rounding boundary.
  throw std::logic_error("RoundedProduct: the rounding was not decided");
}

bool AbovePi(float value) {
  if (!(value > 3)) return false;
  if (!(value < 4)) return true;
  std::uint32_t m;
  int e;
  Split(value, m, e);
  // π within 2 units of 2^-128, and no single within 2^-100 of it.
  return Less(Pi(4), Scaled(4, m, e));
}

Extended SqrtOfQuotient(Extended a, Extended b) {
  // Step 1: Newton's iteration on the correctly rounded quotient, from a
  // power of two near the root, to within an ulp or so.
  const Extended q = a / b;
  const ExtendedBits bits = ToBits(q);
  const int exponent = (bits.sign_exponent & 0x7FFF) - kExtendedBias;
  Extended root = FromBits({std::uint64_t{1} << 63,
                            static_cast<std::uint16_t>(exponent / 2 + kExtendedBias)});
  for (int i = 0; i < 8; ++i) root = (root + q / root) * Extended(0.5);

  // Step 2: the 80-bit value whose halfway points to its neighbours, squared,
  // hold a / b between them, compared exactly.
  ExactProduct exact;
  exact.MultiplyBy(a);
  return NearestByHalfways(root, [&](Extended value) {
    ExactProduct square;
    square.MultiplyBy(b).MultiplyByHalfwayAbove(value).MultiplyByHalfwayAbove(value);
    return Compare(exact, square);
  });
}

}  // namespace lampe
