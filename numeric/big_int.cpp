// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#include "numeric/big_int.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

#include "numeric/limb_division.h"

namespace lampe {

// Exact signed integers of any length: a sign beside a magnitude of 32-bit limbs, least
// significant first. Zero has a single form, no limbs and no sign; comparison and the fast paths
// count on it, so results built limb by limb pass through Trim before they are returned. Operands
// of at most two limbs are added, multiplied and compared in machine words where the compiler has
// 128-bit integers, longer ones limb by limb. Right shifts and FloorDivide both round toward minus
// infinity, and the two conversions to floating point at the end scale a fraction, divide it with
// FloorDivide and round by the remainder.
BigInt BigInt::FromLimbs(const std::uint32_t* limbs, int count) {
  BigInt result;
  result.magnitude_.assign(limbs, limbs + count);
  result.Trim();
  return result;
}

// The exponent must be 0 or more: a negative one would pass the test below and index outside the
// table.
BigInt BigInt::PowerOf10(int exponent) {
  // The common ones once: every number of a photometric file is scaled by one.
  static constexpr int kKept = 64;
  // Built on the first call and then shared. It multiplies by 10 rather than calling PowerOf10,
  // which would re-enter its own initialisation.
  static const std::vector<BigInt> kept = [] {
    std::vector<BigInt> powers{BigInt(1)};
    for (int i = 1; i < kKept; ++i) powers.push_back(powers.back() * BigInt(10));
    return powers;
  }();
  if (exponent < kKept) return kept[static_cast<std::size_t>(exponent)];
  BigInt result = kept[kKept - 1];
  // Starts from 10^63 and goes up nine digits at a time, as 10^9 still fits one limb. For 10^80,
  // 17 digits are left: one step here, then 10^8 in `rest`.
  for (exponent -= kKept - 1; exponent >= 9; exponent -= 9) result = result * BigInt(1000000000);
  std::int64_t rest = 1;
  while (exponent-- > 0) rest *= 10;
  return result * BigInt(rest);
}

// Restores the single form of each value: no zero limb at the top, and no negative zero.
void BigInt::Trim() {
  while (!magnitude_.empty() && magnitude_.back() == 0) magnitude_.pop_back();
  if (magnitude_.empty()) negative_ = false;
}

BigInt BigInt::Abs() const {
  BigInt result = *this;
  result.negative_ = false;
  return result;
}

// The longer magnitude is the greater only because neither has leading zero limbs; an untrimmed
// operand would compare wrongly.
int BigInt::CompareMagnitudes(const Limbs& a, const Limbs& b) {
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  for (std::size_t i = a.size(); i-- > 0;) {
    if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
  }
  return 0;
}

// The sum has a limb more than the longer operand, often zero, so the caller must trim it.
Limbs BigInt::AddMagnitudes(const Limbs& a, const Limbs& b) {
  const Limbs& longer = a.size() >= b.size() ? a : b;
  const Limbs& shorter = a.size() >= b.size() ? b : a;
  Limbs sum(longer.size() + 1, 0);
  std::uint64_t carry = 0;
  for (std::size_t i = 0; i < longer.size(); ++i) {
    const std::uint64_t t = std::uint64_t{longer[i]} + (i < shorter.size() ? shorter[i] : 0) + carry;
    sum[i] = static_cast<std::uint32_t>(t);
    carry = t >> 32;
  }
  sum[longer.size()] = static_cast<std::uint32_t>(carry);
  return sum;
}

// Needs a >= b in magnitude, since a borrow out of the top limb would be dropped. operator+
// compares first and swaps the operands where it must; it also trims the result.
Limbs BigInt::SubtractMagnitudes(const Limbs& a, const Limbs& b) {
  Limbs difference(a.size(), 0);
  std::int64_t borrow = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    std::int64_t t = std::int64_t{a[i]} - (i < b.size() ? b[i] : 0) - borrow;
    borrow = t < 0 ? 1 : 0;
    if (t < 0) t += std::int64_t{1} << 32;
    difference[i] = static_cast<std::uint32_t>(t);
  }
  return difference;
}

#if defined(__SIZEOF_INT128__)
// Most of a luminaire's integers are below 2^64: worked out in 128 bits, at
// the cost of a machine operation or two.
using Unsigned128 = UnsignedInt128;

namespace {

bool Small(const Limbs& magnitude) { return magnitude.size() <= 2; }

// The value of a magnitude that is Small; a third limb would be silently ignored, so callers test
// Small first.
std::uint64_t Low(const Limbs& magnitude) {
  return magnitude.size() == 0 ? 0
         : magnitude.size() == 1 ? magnitude[0]
                                 : (std::uint64_t{magnitude[1]} << 32) | magnitude[0];
}

}  // namespace

// The magnitude's limbs, no leading zero.
void BigInt::SetMagnitude(Unsigned128 magnitude) {
  magnitude_.assign(std::size_t{0}, 0u);
  while (magnitude != 0) {
    magnitude_.push_back(static_cast<std::uint32_t>(magnitude));
    magnitude >>= 32;
  }
  // Callers set the sign before the magnitude, so −5 + 5 arrives here marked negative and has its
  // sign cleared.
  if (magnitude_.empty()) negative_ = false;
}

BigInt BigInt::FromInt128(Int128 value) {
  BigInt result;
  result.negative_ = value < 0;
  // Negated as unsigned, because the most negative value, −2^127, has no positive counterpart in
  // the signed type.
  result.SetMagnitude(value < 0 ? Unsigned128{0} - static_cast<Unsigned128>(value) : static_cast<Unsigned128>(value));
  return result;
}
#endif

BigInt operator+(const BigInt& a, const BigInt& b) {
  BigInt result;
#if defined(__SIZEOF_INT128__)
  if (Small(a.magnitude_) && Small(b.magnitude_)) {
    // Two values below 2^64 add up to less than 2^65, so the sum cannot overflow 128 bits.
    const Unsigned128 x = Low(a.magnitude_), y = Low(b.magnitude_);
    if (a.negative_ == b.negative_) {
      result.negative_ = a.negative_;
      result.SetMagnitude(x + y);
    } else {
      // Opposite signs: the smaller magnitude is taken from the larger, whose sign the result
      // keeps.
      result.negative_ = x >= y ? a.negative_ : b.negative_;
      result.SetMagnitude(x >= y ? x - y : y - x);
    }
    return result;
  }
#endif
  if (a.negative_ == b.negative_) {
    result.magnitude_ = BigInt::AddMagnitudes(a.magnitude_, b.magnitude_);
    result.negative_ = a.negative_;
  } else if (BigInt::CompareMagnitudes(a.magnitude_, b.magnitude_) >= 0) {
    result.magnitude_ = BigInt::SubtractMagnitudes(a.magnitude_, b.magnitude_);
    result.negative_ = a.negative_;
  } else {
    result.magnitude_ = BigInt::SubtractMagnitudes(b.magnitude_, a.magnitude_);
    result.negative_ = b.negative_;
  }
  result.Trim();
  return result;
}

BigInt operator-(const BigInt& a) {
  BigInt result = a;
  // Zero keeps its sign clear; a negative zero would differ from zero in Compare.
  if (!result.IsZero()) result.negative_ = !result.negative_;
  return result;
}

BigInt operator-(const BigInt& a, const BigInt& b) { return a + (-b); }

BigInt operator*(const BigInt& a, const BigInt& b) {
  BigInt result;
  if (a.IsZero() || b.IsZero()) return result;
#if defined(__SIZEOF_INT128__)
  if (Small(a.magnitude_) && Small(b.magnitude_)) {
    result.negative_ = a.negative_ != b.negative_;
    result.SetMagnitude(static_cast<Unsigned128>(Low(a.magnitude_)) * Low(b.magnitude_));
    return result;
  }
#endif
  result.magnitude_.assign(a.magnitude_.size() + b.magnitude_.size(), 0);
  for (std::size_t i = 0; i < a.magnitude_.size(); ++i) {
    std::uint64_t carry = 0;
    for (std::size_t j = 0; j < b.magnitude_.size(); ++j) {
      // Cannot overflow: (2^32 − 1)² + 2·(2^32 − 1) is exactly 2^64 − 1, the greatest value t can
      // hold.
      const std::uint64_t t =
          std::uint64_t{a.magnitude_[i]} * b.magnitude_[j] + result.magnitude_[i + j] + carry;
      result.magnitude_[i + j] = static_cast<std::uint32_t>(t);
      carry = t >> 32;
    }
    for (std::size_t k = i + b.magnitude_.size(); carry != 0; ++k) {
      const std::uint64_t t = std::uint64_t{result.magnitude_[k]} + carry;
      result.magnitude_[k] = static_cast<std::uint32_t>(t);
      carry = t >> 32;
    }
  }
  result.negative_ = a.negative_ != b.negative_;
  result.Trim();
  return result;
}

BigInt BigInt::operator<<(int bits) const {
  if (IsZero() || bits == 0) return *this;
  if (bits < 0) return *this >> -bits;
  BigInt result;
  const int limbs = bits / 32, shift = bits % 32;
  // One limb more than the whole-limb shift needs, for the bits pushed out of the top one. 1 << 35
  // moves one limb and 3 bits: three limbs 0, 8, 0, trimmed to two.
  result.magnitude_.assign(magnitude_.size() + limbs + 1, 0);
  for (std::size_t i = 0; i < magnitude_.size(); ++i) {
    const std::uint64_t t = std::uint64_t{magnitude_[i]} << shift;
    result.magnitude_[i + limbs] |= static_cast<std::uint32_t>(t);
    result.magnitude_[i + limbs + 1] |= static_cast<std::uint32_t>(t >> 32);
  }
  result.negative_ = negative_;
  result.Trim();
  return result;
}

BigInt BigInt::operator>>(int bits) const {
  if (IsZero() || bits == 0) return *this;
  if (bits < 0) return *this << -bits;
  const int limbs = bits / 32, shift = bits % 32;
  BigInt result;
  bool lost = false;
  // `lost` records whether a set bit is dropped, first in the limbs skipped whole, then in the low
  // bits of the first limb kept.
  for (int i = 0; i < std::min<int>(limbs, static_cast<int>(magnitude_.size())); ++i) lost |= magnitude_[i] != 0;
  if (static_cast<std::size_t>(limbs) < magnitude_.size()) {
    lost |= shift != 0 && (magnitude_[limbs] & ((std::uint32_t{1} << shift) - 1)) != 0;
    result.magnitude_.assign(magnitude_.size() - limbs, 0);
    for (std::size_t i = 0; i < result.magnitude_.size(); ++i) {
      std::uint64_t t = magnitude_[i + limbs];
      if (i + limbs + 1 < magnitude_.size()) t |= std::uint64_t{magnitude_[i + limbs + 1]} << 32;
      result.magnitude_[i] = static_cast<std::uint32_t>(t >> shift);
    }
  }
  result.negative_ = negative_;
  // Trim may clear the result's sign, so the step below tests this number's own. −1 >> 40 leaves
  // 0, then goes down to −1; −5 >> 1 leaves −2, then −3.
  result.Trim();
  // Toward minus infinity: a negative number that lost bits goes one down.
  if (negative_ && lost) result = result - BigInt(1);
  return result;
}

int Compare(const BigInt& a, const BigInt& b) {
  if (a.negative_ != b.negative_) return a.negative_ ? -1 : 1;
#if defined(__SIZEOF_INT128__)
  if (Small(a.magnitude_) && Small(b.magnitude_)) {
    const std::uint64_t x = Low(a.magnitude_), y = Low(b.magnitude_);
    const int magnitudes = x == y ? 0 : (x < y ? -1 : 1);
    // Of two negative numbers, the one of greater magnitude is the lesser.
    return a.negative_ ? -magnitudes : magnitudes;
  }
#endif
  const int magnitudes = BigInt::CompareMagnitudes(a.magnitude_, b.magnitude_);
  return a.negative_ ? -magnitudes : magnitudes;
}

BigInt FloorDivide(const BigInt& a, const BigInt& b) {
  if (b.IsZero() || b.IsNegative()) throw std::domain_error("FloorDivide takes a positive divisor");
  BigInt quotient;
  const Limbs& divisor = b.magnitude_;
  // One limb: a limb at a time, the remainder below 2^32.
  if (divisor.size() == 1) {
    quotient.magnitude_.assign(a.magnitude_.size(), 0);
    std::uint64_t remainder = 0;
    for (std::size_t i = a.magnitude_.size(); i-- > 0;) {
      // The remainder is below the divisor, so t / divisor[0] is below 2^32 and fits one limb of
      // the quotient.
      const std::uint64_t t = (remainder << 32) | a.magnitude_[i];
      quotient.magnitude_[i] = static_cast<std::uint32_t>(t / divisor[0]);
      remainder = t % divisor[0];
    }
    quotient.negative_ = a.negative_;
    quotient.Trim();
    // The limbs give the quotient cut toward zero, so a negative dividend with a remainder goes
    // one down: −7 / 2 gives −3, then −4.
    if (a.IsNegative() && remainder != 0) quotient = quotient - BigInt(1);
    return quotient;
  }
#if defined(__SIZEOF_INT128__)
  // Two limbs: a limb at a time, the remainder below 2^64.
  if (divisor.size() == 2) {
    __extension__ typedef unsigned __int128 Wide;
    const Wide d = (static_cast<Wide>(divisor[1]) << 32) | divisor[0];
    quotient.magnitude_.assign(a.magnitude_.size(), 0);
    Wide remainder = 0;
    for (std::size_t i = a.magnitude_.size(); i-- > 0;) {
      const Wide t = (remainder << 32) | a.magnitude_[i];
      quotient.magnitude_[i] = static_cast<std::uint32_t>(t / d);
      remainder = t % d;
    }
    quotient.negative_ = a.negative_;
    quotient.Trim();
    if (a.IsNegative() && remainder != 0) quotient = quotient - BigInt(1);
    return quotient;
  }
#endif
  // Longer divisors: a limb of the quotient at a time (Knuth's algorithm D,
  // TAOCP 4.3.1), each estimated from the leading limbs and corrected.
  const std::size_t m = a.magnitude_.size(), n = divisor.size();
  // A dividend shorter than the divisor skips the division: the quotient stays 0, exact only if
  // the dividend is 0. A negative one thus ends at −1.
  bool exact = m == 0;
  if (m >= n) {
    Limbs scratch(m + 1 + n, 0);
    quotient.magnitude_.assign(m - n + 1, 0);
    exact = DivideLimbs(a.magnitude_.begin(), m, divisor.begin(), n, quotient.magnitude_.begin(), scratch.begin());
  }
  quotient.negative_ = a.negative_;
  quotient.Trim();
  if (a.IsNegative() && !exact) quotient = quotient - BigInt(1);
  return quotient;
}

// The denominator must be positive, or FloorDivide throws; the sign is set aside and put back at
// the end.
Extended NearestExtended(const BigInt& numerator, const BigInt& denominator) {
  if (numerator.IsZero()) return 0;
  const BigInt magnitude = numerator.Abs();
  // q = floor(|numerator| * 2^scale / denominator), of exactly 64 bits: the
  // ratio of two numbers of these lengths has one of two lengths.
  BigInt n, d;
  const auto quotient = [&](int scale) {
    // n and d outlive the call, so the remainder below is that of the last scale tried.
    n = scale >= 0 ? magnitude << scale : magnitude;
    d = scale >= 0 ? denominator : denominator << -scale;
    return FloorDivide(n, d);
  };
  // At this scale q has 63 or 64 bits, so one more doubling is enough. For 1/3 the scale starts at
  // 64 and gives 63 bits; 65 gives 64, and the exponent is −2.
  int scale = 63 - (magnitude.BitLength() - denominator.BitLength());
  BigInt q = quotient(scale);
  if (q.BitLength() < 64) q = quotient(++scale);
  // The remainder decides: twice it against the divisor.
  const int half = Compare((n - q * d) << 1, d);
  std::uint64_t significand = q.Low64();
  int exponent = 63 - scale;  // the value is significand * 2^(exponent - 63)
  // Above half rounds up, and an exact half goes to the even significand.
  if (half > 0 || (half == 0 && (significand & 1u) != 0)) {
    // A significand of 64 ones wraps to 0 when rounded up: the value is then the next power of
    // two.
    if (++significand == 0) {
      significand = std::uint64_t{1} << 63;
      ++exponent;
    }
  }
  // Tested after rounding, which may have raised the exponent. Subnormals are refused along with
  // overflow.
  if (exponent + kExtendedBias <= 0 || exponent + kExtendedBias >= 0x7FFF) {
    throw std::range_error("outside the normal 80-bit range");
  }
  ExtendedBits bits;
  bits.significand = significand;
  bits.sign_exponent = static_cast<std::uint16_t>((exponent + kExtendedBias) | (numerator.IsNegative() ? 0x8000 : 0));
  return FromBits(bits);
}

float NearestSingle(const BigInt& numerator, const BigInt& denominator) {
  // Negative values give 0 as well as zero itself, unlike NearestExtended, which keeps the sign.
  if (numerator.IsZero() || numerator.IsNegative()) return 0;
  // q = floor(numerator * 2^scale / denominator) of 24 bits, or at the
  // subnormals' fixed scale; then the remainder rounds it, ties to even.
  const auto rounded = [&](int scale) {
    const BigInt n = scale >= 0 ? numerator << scale : numerator;
    const BigInt d = scale >= 0 ? denominator : denominator << -scale;
    BigInt q = FloorDivide(n, d);
    const int half = Compare((n - q * d) << 1, d);
    if (half > 0 || (half == 0 && (q.Low64() & 1u) != 0)) q += 1;
    return q;
  };
  int scale = 23 - (numerator.BitLength() - denominator.BitLength());
  BigInt q = rounded(scale);
  if (q.BitLength() < 24) q = rounded(++scale);
  if (q.BitLength() > 24) {  // rounded up to the next power of two
    q = q >> 1;
    --scale;
  }
  // 23 − scale is the exponent of q's leading bit, and 127 is the greatest a finite single has.
  if (23 - scale > 127) return std::numeric_limits<float>::infinity();
  if (23 - scale < -126) {
    // Subnormal singles are multiples of 2^-149. The exact fraction is rounded afresh at that
    // scale, as rounding q a second time could tip a near tie the wrong way.
    scale = 149;
    q = rounded(scale);
  }
  return std::ldexp(static_cast<float>(q.Low64()), -scale);
}

}  // namespace lampe
