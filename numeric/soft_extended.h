// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

#include <bit>
#include <cstdint>
#include <iosfwd>
#include <type_traits>

// The x87 80-bit extended format in software, bit for bit: sign, 15-bit
// exponent (bias 16383) and 64-bit significand with its explicit integer bit;
// subnormals, infinities and NaNs as the x87 has them. Each of + - * / is
// correctly rounded to nearest, ties to even, at 64 bits (the x87 with
// precision control at 64 bits), with gradual underflow and overflow to
// infinity. Encodings the x87 refuses as operands (unnormals, pseudo-NaNs,
// pseudo-infinities) give its default NaN, as the hardware does.
namespace lampe {

// The two fields of the format, as they lie in memory on x86.
struct ExtendedBits {
  std::uint64_t significand = 0;    // bit 63 is the explicit integer bit
  std::uint16_t sign_exponent = 0;  // sign in bit 15, biased exponent below
  friend constexpr bool operator==(ExtendedBits, ExtendedBits) = default;
};

inline constexpr int kExtendedBias = 16383;
inline constexpr int kExtendedMaxBiased = 0x7FFF;  // infinities and NaNs

class SoftExtended;
// Inline where both operands and the result are normal numbers (nearly every
// operation the program does); the rest of the format out of line.
inline SoftExtended operator+(SoftExtended a, SoftExtended b);
inline SoftExtended operator-(SoftExtended a, SoftExtended b);
inline SoftExtended operator*(SoftExtended a, SoftExtended b);
inline SoftExtended operator/(SoftExtended a, SoftExtended b);

class SoftExtended {
 public:
  constexpr SoftExtended() = default;  // +0
  // Widening is exact.
  template <class Integer, std::enable_if_t<std::is_integral_v<Integer>, int> = 0>
  constexpr SoftExtended(Integer value)  // NOLINT: widens as long double does
      : SoftExtended(FromInteger(value < 0, value < 0 ? 0 - static_cast<std::uint64_t>(value)
                                                      : static_cast<std::uint64_t>(value))) {}
  inline SoftExtended(double value);  // NOLINT
  inline SoftExtended(float value);   // NOLINT

  static constexpr SoftExtended FromBits(ExtendedBits bits) {
    SoftExtended value;
    value.bits_ = bits;
    return value;
  }
  constexpr ExtendedBits Bits() const { return bits_; }

  // Rounded to nearest even, as a store to the narrower format is.
  inline explicit operator float() const;
  inline explicit operator double() const;
  // Toward zero; a NaN or a value outside the range gives the x86
  // "integer indefinite", the lowest value.
  explicit operator std::int32_t() const;
  explicit operator std::int64_t() const;

  friend constexpr SoftExtended operator-(SoftExtended a) {
    a.bits_.sign_exponent ^= 0x8000;
    return a;
  }
  SoftExtended& operator+=(SoftExtended b) { return *this = *this + b; }
  SoftExtended& operator-=(SoftExtended b) { return *this = *this - b; }
  SoftExtended& operator*=(SoftExtended b) { return *this = *this * b; }
  SoftExtended& operator/=(SoftExtended b) { return *this = *this / b; }

  // Ordered comparisons are false with a NaN; +0 equals -0.
  friend inline bool operator==(SoftExtended a, SoftExtended b);
  friend bool operator!=(SoftExtended a, SoftExtended b) { return !(a == b); }
  friend inline bool operator<(SoftExtended a, SoftExtended b);
  friend bool operator>(SoftExtended a, SoftExtended b) { return b < a; }
  friend bool operator<=(SoftExtended a, SoftExtended b) { return a < b || a == b; }
  friend bool operator>=(SoftExtended a, SoftExtended b) { return b < a || a == b; }

 private:
  static constexpr SoftExtended FromInteger(bool negative, std::uint64_t magnitude) {
    SoftExtended value;
    if (magnitude == 0) return value;
    const int shift = std::countl_zero(magnitude);
    value.bits_ = {magnitude << shift, static_cast<std::uint16_t>((negative ? 0x8000 : 0) |
                                                                  (kExtendedBias + 63 - shift))};
    return value;
  }

  ExtendedBits bits_;
};

// Writes the encoding, as sign-and-exponent:significand in hexadecimal
// (3fff:8000000000000000 is 1), for messages and test failures.
std::ostream& operator<<(std::ostream& out, SoftExtended value);

namespace soft_extended {
inline constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
}  // namespace soft_extended

// A NaN, or an encoding the x87 refuses (no number either way).
inline bool IsNaN(SoftExtended value) {
  const ExtendedBits bits = value.Bits();
  const int biased = bits.sign_exponent & 0x7FFF;
  const bool integer_bit = (bits.significand & soft_extended::kIntegerBit) != 0;
  if (biased == kExtendedMaxBiased) return bits.significand != soft_extended::kIntegerBit;
  return biased != 0 && !integer_bit;  // an unnormal
}
inline bool IsInf(SoftExtended value) {
  const ExtendedBits bits = value.Bits();
  return (bits.sign_exponent & 0x7FFF) == kExtendedMaxBiased && bits.significand == soft_extended::kIntegerBit;
}
constexpr SoftExtended Abs(SoftExtended value) {
  ExtendedBits bits = value.Bits();
  bits.sign_exponent &= 0x7FFF;
  return SoftExtended::FromBits(bits);
}

}  // namespace lampe

// The four operations, the comparisons and the conversions inline where they
// stay among normal numbers.
#include "numeric/soft_extended_fast.h"
