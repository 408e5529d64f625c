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

namespace lampe {
namespace {

constexpr int kLimbBits = 32;
constexpr int kPiGuardLimbs = 2;  // π is worked out 64 bits finer than it is used
constexpr int kMaxFractionLimbs = kMaxConeFractionBits / kLimbBits;
constexpr int kMaxLimbs = kMaxFractionLimbs + kPiGuardLimbs + 1;

// A non-negative fixed-point number below 2^32: `fraction` 32-bit limbs below
// the point and one above it, the least significant first. Every operation
// truncates; an "error of n units" below is n times 2^(-32 * fraction).
struct Fixed {
  Fixed() : Fixed(0) {}
  explicit Fixed(int fraction_limbs) : fraction(fraction_limbs) {
    std::fill_n(limb.begin(), Size(), 0);
  }

  int fraction;
  std::array<std::uint32_t, kMaxLimbs> limb;  // those above Size() unused

  int Size() const { return fraction + 1; }
  bool IsZero() const {
    for (int i = 0; i < Size(); ++i) {
      if (limb[i] != 0) return false;
    }
    return true;
  }
};

Fixed Integer(int fraction, std::uint32_t value) {
  Fixed x(fraction);
  x.limb[fraction] = value;
  return x;
}

// value * 2^exponent, truncated; the result must be below 2^32.
Fixed Scaled(int fraction, std::uint64_t value, int exponent) {
  Fixed x(fraction);
  int bit0 = exponent + fraction * kLimbBits;  // where value's bit 0 lands
  if (bit0 < 0) {
    if (bit0 <= -64) return x;
    value >>= -bit0;
    bit0 = 0;
  }
  const int limb = bit0 / kLimbBits, skip = bit0 % kLimbBits;
  const std::uint64_t low = value << skip;  // the bits that land in limbs limb and limb + 1
  const std::uint64_t high = skip == 0 ? 0 : value >> (64 - skip);
  const std::uint32_t parts[] = {static_cast<std::uint32_t>(low),
                                 static_cast<std::uint32_t>(low >> kLimbBits),
                                 static_cast<std::uint32_t>(high)};
  for (int i = 0; i < 3; ++i) {
    if (limb + i < x.Size()) x.limb[limb + i] = parts[i];
  }
  return x;
}

void AddTo(Fixed& a, const Fixed& b) {
  std::uint64_t carry = 0;
  for (int i = 0; i < a.Size(); ++i) {
    const std::uint64_t sum = std::uint64_t{a.limb[i]} + b.limb[i] + carry;
    a.limb[i] = static_cast<std::uint32_t>(sum);
    carry = sum >> kLimbBits;
  }
}

// difference = a − b, for a >= b; difference may be b.
void Subtract(const Fixed& a, const Fixed& b, Fixed& difference) {
  std::uint32_t borrow = 0;
  for (int i = 0; i < a.Size(); ++i) {
    const std::uint64_t subtrahend = std::uint64_t{b.limb[i]} + borrow;
    borrow = a.limb[i] < subtrahend ? 1 : 0;
    difference.limb[i] = static_cast<std::uint32_t>(a.limb[i] - subtrahend);
  }
}

void SubtractFrom(Fixed& a, const Fixed& b) { Subtract(a, b, a); }

bool Less(const Fixed& a, const Fixed& b) {
  for (int i = a.Size() - 1; i >= 0; --i) {
    if (a.limb[i] != b.limb[i]) return a.limb[i] < b.limb[i];
  }
  return false;
}

void MultiplyBy(Fixed& a, std::uint32_t factor) {
  std::uint64_t carry = 0;
  for (int i = 0; i < a.Size(); ++i) {
    const std::uint64_t product = std::uint64_t{a.limb[i]} * factor + carry;
    a.limb[i] = static_cast<std::uint32_t>(product);
    carry = product >> kLimbBits;
  }
}

void DivideBy(Fixed& a, std::uint32_t divisor) {
  std::uint64_t remainder = 0;
  for (int i = a.Size() - 1; i >= 0; --i) {
    const std::uint64_t dividend = (remainder << kLimbBits) | a.limb[i];
    a.limb[i] = static_cast<std::uint32_t>(dividend / divisor);
    remainder = dividend % divisor;
  }
}

// a * b truncated, both of a's format: an error below one unit.
Fixed Multiply(const Fixed& a, const Fixed& b) {
  const int n = a.Size();
  std::array<std::uint32_t, 2 * kMaxLimbs> product;
  std::fill_n(product.begin(), 2 * n, 0);
  for (int i = 0; i < n; ++i) {
    if (a.limb[i] == 0) continue;
    std::uint64_t carry = 0;
    for (int j = 0; j < n; ++j) {
      const std::uint64_t t = std::uint64_t{a.limb[i]} * b.limb[j] + product[i + j] + carry;
      product[i + j] = static_cast<std::uint32_t>(t);
      carry = t >> kLimbBits;
    }
    product[i + n] = static_cast<std::uint32_t>(carry);
  }
  Fixed result(a.fraction);
  for (int k = 0; k < n; ++k) result.limb[k] = product[k + a.fraction];
  return result;
}

// atan(1/n) = Σ (−1)^k / ((2k+1) n^(2k+1)), each term within 3 units.
Fixed ArctanOfInverse(int fraction, std::uint32_t n) {
  Fixed power = Integer(fraction, 1);
  DivideBy(power, n);
  Fixed plus = power, minus = Integer(fraction, 0);
  for (std::uint32_t k = 1;; ++k) {
    DivideBy(power, n * n);
    Fixed term = power;
    DivideBy(term, 2 * k + 1);
    if (term.IsZero()) {
      SubtractFrom(plus, minus);
      return plus;
    }
    AddTo(k % 2 == 1 ? minus : plus, term);
  }
}

// π = 16 atan(1/5) − 4 atan(1/239), worked out 64 bits finer than kept: a
// few thousand units of error there, below 2 units of the kept format.
Fixed PiAt(int fraction) {
  Fixed pi = ArctanOfInverse(fraction + kPiGuardLimbs, 5);
  MultiplyBy(pi, 16);
  Fixed small = ArctanOfInverse(fraction + kPiGuardLimbs, 239);
  MultiplyBy(small, 4);
  SubtractFrom(pi, small);
  Fixed kept(fraction);
  for (int k = 0; k < kept.Size(); ++k) kept.limb[k] = pi.limb[k + kPiGuardLimbs];
  return kept;
}

const Fixed& Pi(int fraction) {
  static const std::array<Fixed, kMaxFractionLimbs + 1> table = [] {
    std::array<Fixed, kMaxFractionLimbs + 1> values{};
    for (int f = 1; f <= kMaxFractionLimbs; ++f) values[f] = PiAt(f);
    return values;
  }();
  return table[fraction];
}

// The number of bits up to the leading one of limbs, least significant first.
int Length(const std::uint32_t* limbs, int count) {
  for (int i = count - 1; i >= 0; --i) {
    if (limbs[i] != 0) return i * kLimbBits + kLimbBits - std::countl_zero(limbs[i]);
  }
  return 0;
}
int Length(const Fixed& x) { return Length(x.limb.data(), x.Size()); }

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

// The limbs of a whole number, least significant first, read by the bit.
template <std::size_t N>
class Bits {
 public:
  explicit Bits(const std::array<std::uint32_t, N>& limbs) : limbs_(limbs) {}

  // The number of bits up to the leading one.
  int Length() const { return lampe::Length(limbs_.data(), static_cast<int>(N)); }
  // The 64 bits from bit `low` up.
  std::uint64_t Word(int low) const {
    const int i = low / kLimbBits, skip = low % kLimbBits;
    const std::uint64_t two = std::uint64_t{Limb(i)} | (std::uint64_t{Limb(i + 1)} << kLimbBits);
    return skip == 0 ? two : (two >> skip) | (std::uint64_t{Limb(i + 2)} << (2 * kLimbBits - skip));
  }
  bool Bit(int i) const { return ((limbs_[i / kLimbBits] >> (i % kLimbBits)) & 1) != 0; }
  // Whether the bits from `low` up to below `high` are all 0, or all 1.
  bool AllEqual(int low, int high, bool one) const {
    for (int i = low; i < high;) {
      const int count = std::min(high - i, 32 - i % kLimbBits);
      const std::uint32_t mask =
          count == 32 ? ~std::uint32_t{0} : ((std::uint32_t{1} << count) - 1) << (i % kLimbBits);
      if ((limbs_[i / kLimbBits] & mask) != (one ? mask : 0)) return false;
      i += count;
    }
    return true;
  }

 private:
  std::uint32_t Limb(int i) const { return i < static_cast<int>(N) ? limbs_[i] : 0; }
  const std::array<std::uint32_t, N>& limbs_;
};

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

  // Step 4: 4π sin²(y) = p m² 2^(2e−2); w = p m², exact but for p's error.
  const int n = p.Size();
  std::array<std::uint32_t, kMaxLimbs + 3> w{};
  const auto add_product = [&](std::uint32_t factor, int offset) {
    std::uint64_t carry = 0;
    for (int i = 0; i < n; ++i) {
      const std::uint64_t t = std::uint64_t{p.limb[i]} * factor + w[i + offset] + carry;
      w[i + offset] = static_cast<std::uint32_t>(t);
      carry = t >> kLimbBits;
    }
    for (int j = n + offset; carry != 0; ++j) {
      const std::uint64_t t = std::uint64_t{w[j]} + carry;
      w[j] = static_cast<std::uint32_t>(t);
      carry = t >> kLimbBits;
    }
  };
  add_product(static_cast<std::uint32_t>(m2), 0);
  add_product(static_cast<std::uint32_t>(m2 >> kLimbBits), 1);
  // w's error, p_error m², stays below 2^61 while p_error is below 2^13.
  constexpr int kErrorBits = 61;
  if (p_error >= (std::uint64_t{1} << 13)) return std::nullopt;

  // Step 5: the rounding is decided when the bits between the error's reach
  // (below bit 61) and the round bit are neither all 0 nor all 1: then the
  // exact value lies strictly on the same side of the halfway point as w,
  // and within w's binade.
  const Bits bits_of_w(w);
  const int shift = bits_of_w.Length() - 64;  // w's bits below its 64 leading ones
  if (shift - 1 <= kErrorBits) return std::nullopt;
  if (bits_of_w.AllEqual(kErrorBits, shift - 1, false) ||
      bits_of_w.AllEqual(kErrorBits, shift - 1, true)) {
    return std::nullopt;
  }

  // Step 6: round to 64 bits (never a tie, by step 5) and encode.
  std::uint64_t significand = bits_of_w.Word(shift);
  int exponent = shift - f * kLimbBits + 2 * e - 2 + 63;  // of the significand's leading bit
  if (bits_of_w.Bit(shift - 1) && ++significand == 0) {
    significand = std::uint64_t{1} << 63;
    ++exponent;
  }
  return FromBits({significand, static_cast<std::uint16_t>(exponent + kExtendedBias)});
}

Extended ConeSolidAngle(float theta) {
  for (int bits = 96; bits <= kMaxConeFractionBits; bits *= 2) {
    if (const std::optional<Extended> value = ConeSolidAngleAttempt(theta, bits)) return *value;
  }
  // No real argument comes within 2^-700 of a rounding boundary here.
  throw std::logic_error("ConeSolidAngle: the rounding was not decided");
}

}  // namespace lampe
