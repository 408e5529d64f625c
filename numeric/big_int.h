// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

#include <bit>
#include <cstdint>

#include "numeric/extended.h"
#include "numeric/limbs.h"

namespace lampe {

#if defined(__SIZEOF_INT128__)
// The compiler's 128-bit integers, for the fast paths of small values.
__extension__ typedef __int128 Int128;
__extension__ typedef unsigned __int128 UnsignedInt128;
#endif

// A signed integer of any size, for figures worked out exactly or to a known
// error in fixed point: sums, differences and products are exact; shifts
// right round toward minus infinity.
class BigInt {
 public:
  BigInt(std::int64_t value = 0) : negative_(value < 0) {  // NOLINT: integers convert as they are
    magnitude_.SetLow64(negative_ ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value));
  }
  static BigInt FromUnsigned(std::uint64_t value) {
    BigInt result;
    result.magnitude_.SetLow64(value);
    return result;
  }
  // The non-negative integer of `count` 32-bit limbs, least significant first.
  static BigInt FromLimbs(const std::uint32_t* limbs, int count);
  static BigInt PowerOf10(int exponent);  // exponent >= 0

  bool IsNegative() const { return negative_; }
  bool IsZero() const { return magnitude_.empty(); }
  int BitLength() const {  // of the magnitude
    return magnitude_.empty() ? 0
                              : static_cast<int>(magnitude_.size() - 1) * 32 + (32 - std::countl_zero(magnitude_.back()));
  }
  BigInt Abs() const;
  std::uint64_t Low64() const {  // the magnitude's low 64 bits
    return magnitude_.size() == 0 ? 0
           : magnitude_.size() == 1 ? magnitude_[0]
                                    : (std::uint64_t{magnitude_[1]} << 32) | magnitude_[0];
  }
  // The value, for one whose BitLength() is at most 63.
  std::int64_t ToInt64() const {
    const auto magnitude = static_cast<std::int64_t>(Low64());
    return negative_ ? -magnitude : magnitude;
  }
#if defined(__SIZEOF_INT128__)
  static BigInt FromInt128(Int128 value);
#endif
  std::uint32_t Limb(std::size_t i) const { return i < magnitude_.size() ? magnitude_[i] : 0; }  // of the magnitude

  friend BigInt operator+(const BigInt& a, const BigInt& b);
  friend BigInt operator-(const BigInt& a, const BigInt& b);
  friend BigInt operator*(const BigInt& a, const BigInt& b);
  friend BigInt operator-(const BigInt& a);
  BigInt& operator+=(const BigInt& b) { return *this = *this + b; }
  BigInt& operator-=(const BigInt& b) { return *this = *this - b; }
  BigInt operator<<(int bits) const;
  BigInt operator>>(int bits) const;  // floor(x / 2^bits)
  // floor(a / b) for b > 0.
  friend BigInt FloorDivide(const BigInt& a, const BigInt& b);

  friend int Compare(const BigInt& a, const BigInt& b);
  friend bool operator==(const BigInt& a, const BigInt& b) { return Compare(a, b) == 0; }
  friend bool operator<(const BigInt& a, const BigInt& b) { return Compare(a, b) < 0; }
  friend bool operator<=(const BigInt& a, const BigInt& b) { return Compare(a, b) <= 0; }

 private:
  static int CompareMagnitudes(const Limbs& a, const Limbs& b);
  static Limbs AddMagnitudes(const Limbs& a, const Limbs& b);
  // a - b for |a| >= |b|.
  static Limbs SubtractMagnitudes(const Limbs& a, const Limbs& b);
  void Trim();
#if defined(__SIZEOF_INT128__)
  void SetMagnitude(UnsignedInt128 magnitude);
#endif

  Limbs magnitude_;  // least significant first, no leading zero limb
  bool negative_ = false;                 // never for zero
};

// The 80-bit value nearest numerator / denominator, ties to even, for a
// denominator > 0 and a ratio within the normal range (or zero).
Extended NearestExtended(const BigInt& numerator, const BigInt& denominator);
// The single nearest numerator / denominator, ties to even, for a
// denominator > 0: 0 for a ratio that is not positive or below half the
// smallest subnormal, infinity from the largest single plus half its unit.
float NearestSingle(const BigInt& numerator, const BigInt& denominator);

}  // namespace lampe
