// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// The software Extended's fast paths: inline where both operands and the
// result are normal numbers, as nearly every operation of the program is;
// every other case goes to the general code in soft_extended.cpp.
#pragma once

#include <cstdint>
#include <type_traits>
#include <utility>

#include "numeric/bit_cast.h"
#include "numeric/soft_extended.h"
#include "numeric/uint128.h"

namespace lampe {

// Every operand and result, through the whole format.
namespace soft_extended {
SoftExtended AddAny(SoftExtended a, SoftExtended b, bool subtract);
SoftExtended MultiplyAny(SoftExtended a, SoftExtended b);
SoftExtended DivideAny(SoftExtended a, SoftExtended b);

// A normal number: exponent neither 0 nor all ones, integer bit set.
constexpr bool IsNormal(ExtendedBits x) {
  return static_cast<unsigned>((x.sign_exponent & 0x7FFF) - 1) < 0x7FFEu && (x.significand & kIntegerBit) != 0;
}

// significand with 64 more bits below it (`rest`), rounded to nearest even
// and packed with its biased exponent, when that stays normal; false else.
constexpr bool RoundNormal(std::uint16_t sign, int biased, std::uint64_t significand,
                           std::uint64_t rest, ExtendedBits& out) {
  if (rest > kIntegerBit || (rest == kIntegerBit && (significand & 1) != 0)) {
    if (++significand == 0) {
      significand = kIntegerBit;
      ++biased;
    }
  }
  if (biased < 1 || biased >= kExtendedMaxBiased) return false;
  out = {significand, static_cast<std::uint16_t>(sign | biased)};
  return true;
}

// a / b of two significands with their top bits set, to 65 bits: the result's
// significand and the 64 bits below it, the remainder kept as a sticky bit.
// `exponent` goes down by one where the quotient is below 1.
inline uint128::UInt128 DivideSignificands(std::uint64_t a, std::uint64_t b, int& exponent) {
  std::uint64_t remainder = 0, low = 0;
  if (a >= b) {  // in [1, 2)
    low = uint128::Divide(a - b, b, remainder);
  } else {  // in [1/2, 1): 64 bits, then one more
    --exponent;
    const std::uint64_t leading = uint128::Divide(a, b, remainder);
    const bool overflow = (remainder >> 63) != 0;
    remainder <<= 1;
    low = leading << 1;
    if (overflow || remainder >= b) {
      remainder -= b;
      low |= 1;
    }
  }
  return {kIntegerBit | (low >> 1), (low << 63) | (remainder != 0 ? 1 : 0)};
}

inline SoftExtended Add(SoftExtended x, SoftExtended y, bool subtract) {
  ExtendedBits a = x.Bits(), b = y.Bits();
  if (!IsNormal(a) || !IsNormal(b)) return AddAny(x, y, subtract);
  if (subtract) b.sign_exponent ^= 0x8000;
  int a_biased = a.sign_exponent & 0x7FFF, b_biased = b.sign_exponent & 0x7FFF;
  if (a_biased < b_biased || (a_biased == b_biased && a.significand < b.significand)) {
    std::swap(a, b);
    std::swap(a_biased, b_biased);
  }
  // |a| >= |b|: b aligned to a's last place, with 64 bits below it; what
  // falls past those is kept as a sticky bit.
  const int distance = a_biased - b_biased;
  std::uint64_t b_high, b_low;
  if (distance == 0) {
    b_high = b.significand;
    b_low = 0;
  } else if (distance < 64) {
    b_high = b.significand >> distance;
    b_low = b.significand << (64 - distance);
  } else if (distance < 128) {
    b_high = 0;
    b_low = distance == 64 ? b.significand
                           : (b.significand >> (distance - 64)) |
                                 ((b.significand << (128 - distance)) != 0 ? 1 : 0);
  } else {
    b_high = 0;
    b_low = 1;
  }
  const std::uint16_t sign = a.sign_exponent & 0x8000;
  std::uint64_t high, low;
  int biased = a_biased;
  if (((a.sign_exponent ^ b.sign_exponent) & 0x8000) == 0) {
    high = a.significand + b_high;
    low = b_low;
    if (high < a.significand) {  // carried out: one place down
      low = (low >> 1) | (high << 63) | (low & 1);
      high = (high >> 1) | kIntegerBit;
      ++biased;
    }
  } else {
    low = 0 - b_low;
    high = a.significand - b_high - (b_low != 0 ? 1 : 0);
    if (high == 0 && low == 0) return SoftExtended();  // x - x is +0
    const int shift = high != 0 ? std::countl_zero(high) : 64 + std::countl_zero(low);
    if (shift >= 64) {
      high = low << (shift - 64);
      low = 0;
    } else if (shift > 0) {
      high = (high << shift) | (low >> (64 - shift));
      low <<= shift;
    }
    biased -= shift;
  }
  ExtendedBits out;
  if (!RoundNormal(sign, biased, high, low, out)) return AddAny(x, y, subtract);
  return SoftExtended::FromBits(out);
}

}  // namespace soft_extended

namespace soft_extended {
bool EqualAny(SoftExtended a, SoftExtended b);
bool LessAny(SoftExtended a, SoftExtended b);
}  // namespace soft_extended

// Two normal numbers: equal when their encodings are; ordered by sign, then
// by exponent and significand, as the encodings' magnitudes are.
inline bool operator==(SoftExtended x, SoftExtended y) {
  const ExtendedBits a = x.Bits(), b = y.Bits();
  if (soft_extended::IsNormal(a) && soft_extended::IsNormal(b)) return a == b;
  return soft_extended::EqualAny(x, y);
}
inline bool operator<(SoftExtended x, SoftExtended y) {
  const ExtendedBits a = x.Bits(), b = y.Bits();
  if (!soft_extended::IsNormal(a) || !soft_extended::IsNormal(b)) return soft_extended::LessAny(x, y);
  const bool a_negative = (a.sign_exponent & 0x8000) != 0, b_negative = (b.sign_exponent & 0x8000) != 0;
  if (a_negative != b_negative) return a_negative;
  const auto magnitude = [](ExtendedBits v) {
    return uint128::UInt128{static_cast<std::uint64_t>(v.sign_exponent & 0x7FFF), v.significand};
  };
  return a_negative ? magnitude(b) < magnitude(a) : magnitude(a) < magnitude(b);
}

inline SoftExtended operator+(SoftExtended a, SoftExtended b) { return soft_extended::Add(a, b, false); }
inline SoftExtended operator-(SoftExtended a, SoftExtended b) { return soft_extended::Add(a, b, true); }

inline SoftExtended operator*(SoftExtended x, SoftExtended y) {
  using namespace soft_extended;
  const ExtendedBits a = x.Bits(), b = y.Bits();
  if (!IsNormal(a) || !IsNormal(b)) return MultiplyAny(x, y);
  uint128::UInt128 product = uint128::Multiply(a.significand, b.significand);
  int biased = (a.sign_exponent & 0x7FFF) + (b.sign_exponent & 0x7FFF) - kExtendedBias + 1;
  if ((product.high & kIntegerBit) == 0) {
    product = uint128::ShiftLeft(product, 1);
    --biased;
  }
  ExtendedBits out;
  if (!RoundNormal((a.sign_exponent ^ b.sign_exponent) & 0x8000, biased, product.high, product.low, out)) {
    return MultiplyAny(x, y);
  }
  return SoftExtended::FromBits(out);
}

inline SoftExtended operator/(SoftExtended x, SoftExtended y) {
  using namespace soft_extended;
  const ExtendedBits a = x.Bits(), b = y.Bits();
  if (!IsNormal(a) || !IsNormal(b)) return DivideAny(x, y);
  int biased = (a.sign_exponent & 0x7FFF) - (b.sign_exponent & 0x7FFF) + kExtendedBias;
  const uint128::UInt128 quotient = DivideSignificands(a.significand, b.significand, biased);
  ExtendedBits out;
  if (!RoundNormal((a.sign_exponent ^ b.sign_exponent) & 0x8000, biased, quotient.high, quotient.low,
                   out)) {
    return DivideAny(x, y);
  }
  return SoftExtended::FromBits(out);
}

namespace soft_extended {

SoftExtended WidenAny(std::uint64_t bits, int fraction_bits, int exponent_bits);
std::uint64_t NarrowAny(SoftExtended value, int fraction_bits, int exponent_bits);

// A normal single or double widened: the hidden bit made explicit.
template <int kFractionBits, int kExponentBits>
inline SoftExtended Widen(std::uint64_t bits) {
  constexpr int kMaxBiased = (1 << kExponentBits) - 1, kBias = kMaxBiased / 2;
  const int biased = static_cast<int>(bits >> kFractionBits) & kMaxBiased;
  if (biased == 0 || biased == kMaxBiased) return WidenAny(bits, kFractionBits, kExponentBits);
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << kFractionBits) - 1);
  const auto sign = static_cast<std::uint16_t>(((bits >> (kFractionBits + kExponentBits)) & 1) << 15);
  return SoftExtended::FromBits({kIntegerBit | (fraction << (63 - kFractionBits)),
                                 static_cast<std::uint16_t>(sign | (biased - kBias + kExtendedBias))});
}

// Narrowed to a normal single or double, to nearest even, where the result
// is one; the rest of the format out of line.
template <int kFractionBits, int kExponentBits>
inline std::uint64_t Narrow(SoftExtended value) {
  constexpr int kMaxBiased = (1 << kExponentBits) - 1, kBias = kMaxBiased / 2;
  constexpr int kDropped = 63 - kFractionBits;
  const ExtendedBits bits = value.Bits();
  int biased = (bits.sign_exponent & 0x7FFF) - kExtendedBias + kBias;
  if (!IsNormal(bits) || biased < 1 || biased >= kMaxBiased) {
    return NarrowAny(value, kFractionBits, kExponentBits);
  }
  std::uint64_t kept = bits.significand >> kDropped;
  const std::uint64_t rest = bits.significand & ((std::uint64_t{1} << kDropped) - 1);
  constexpr std::uint64_t kHalf = std::uint64_t{1} << (kDropped - 1);
  if (rest > kHalf || (rest == kHalf && (kept & 1) != 0)) {
    if (++kept >> (kFractionBits + 1)) {  // carried into a new bit
      kept >>= 1;
      if (++biased >= kMaxBiased) return NarrowAny(value, kFractionBits, kExponentBits);
    }
  }
  const std::uint64_t sign = std::uint64_t{(bits.sign_exponent & 0x8000u) != 0 ? 1u : 0u}
                             << (kFractionBits + kExponentBits);
  return sign | (static_cast<std::uint64_t>(biased) << kFractionBits) |
         (kept & ((std::uint64_t{1} << kFractionBits) - 1));
}

}  // namespace soft_extended

inline SoftExtended::SoftExtended(double value)
    : SoftExtended(soft_extended::Widen<52, 11>(BitCast<std::uint64_t>(value))) {}
inline SoftExtended::SoftExtended(float value)
    : SoftExtended(soft_extended::Widen<23, 8>(BitCast<std::uint32_t>(value))) {}
inline SoftExtended::operator float() const {
  return BitCast<float>(static_cast<std::uint32_t>(soft_extended::Narrow<23, 8>(*this)));
}
inline SoftExtended::operator double() const {
  return BitCast<double>(soft_extended::Narrow<52, 11>(*this));
}

}  // namespace lampe
