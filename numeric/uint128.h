// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

#include <bit>
#include <cstdint>
#include <type_traits>

// Unsigned 128-bit arithmetic for the software Extended: the compiler's
// unsigned __int128 where it has one, the same operations on two 64-bit
// halves where it has not (MSVC). Both are always compiled, so that the
// portable forms can be checked against the native ones.
namespace lampe::uint128 {

struct UInt128 {
  std::uint64_t high = 0;
  std::uint64_t low = 0;

  friend constexpr bool operator==(UInt128 a, UInt128 b) {
    return a.high == b.high && a.low == b.low;
  }
  friend constexpr bool operator<(UInt128 a, UInt128 b) {
    return a.high < b.high || (a.high == b.high && a.low < b.low);
  }
};

constexpr int LeadingZeros64(std::uint64_t x) { return std::countl_zero(x); }

constexpr int LeadingZeros(UInt128 x) {
  return x.high != 0 ? LeadingZeros64(x.high) : 64 + LeadingZeros64(x.low);
}

constexpr UInt128 Add(UInt128 a, UInt128 b, bool& carry) {
  const std::uint64_t low = a.low + b.low;
  const std::uint64_t low_carry = low < a.low ? 1 : 0;
  const std::uint64_t high = a.high + b.high + low_carry;
  carry = high < a.high || (low_carry != 0 && high == a.high);
  return {high, low};
}

constexpr UInt128 Subtract(UInt128 a, UInt128 b) {  // a >= b
  const std::uint64_t low = a.low - b.low;
  const std::uint64_t borrow = a.low < b.low ? 1 : 0;
  return {a.high - b.high - borrow, low};
}

constexpr UInt128 ShiftLeft(UInt128 x, int bits) {
  if (bits == 0) return x;
  if (bits >= 128) return {};
  if (bits >= 64) return {x.low << (bits - 64), 0};
  return {(x.high << bits) | (x.low >> (64 - bits)), x.low << bits};
}

// Shifts right and ORs every bit shifted out into the lowest bit ("jamming"),
// so that a later rounding still sees that something was there.
constexpr UInt128 ShiftRightJamming(UInt128 x, int bits) {
  if (bits == 0) return x;
  if (bits >= 128) return {0, (x.high | x.low) != 0 ? 1u : 0u};
  UInt128 shifted;
  std::uint64_t lost;
  if (bits >= 64) {
    shifted = {0, bits == 64 ? x.high : x.high >> (bits - 64)};
    lost = x.low | (bits == 64 ? 0 : x.high << (128 - bits));
  } else {
    shifted = {x.high >> bits, (x.low >> bits) | (x.high << (64 - bits))};
    lost = x.low << (64 - bits);
  }
  shifted.low |= lost != 0 ? 1 : 0;
  return shifted;
}

constexpr UInt128 PortableMultiply(std::uint64_t a, std::uint64_t b) {
  const std::uint64_t a_low = a & 0xFFFFFFFF, a_high = a >> 32;
  const std::uint64_t b_low = b & 0xFFFFFFFF, b_high = b >> 32;
  const std::uint64_t low_low = a_low * b_low;
  const std::uint64_t low_high = a_low * b_high;
  const std::uint64_t high_low = a_high * b_low;
  const std::uint64_t high_high = a_high * b_high;
  const std::uint64_t middle = (low_low >> 32) + (low_high & 0xFFFFFFFF) + (high_low & 0xFFFFFFFF);
  return {high_high + (low_high >> 32) + (high_low >> 32) + (middle >> 32),
          (middle << 32) | (low_low & 0xFFFFFFFF)};
}

// (high:0) / divisor, for high < divisor: the 64-bit quotient and remainder,
// one bit at a time.
constexpr std::uint64_t PortableDivide(std::uint64_t high, std::uint64_t divisor,
                                       std::uint64_t& remainder) {
  std::uint64_t quotient = 0;
  std::uint64_t rest = high;
  for (int bit = 63; bit >= 0; --bit) {
    const bool overflow = (rest >> 63) != 0;
    rest <<= 1;
    quotient <<= 1;
    if (overflow || rest >= divisor) {
      rest -= divisor;
      quotient |= 1;
    }
  }
  remainder = rest;
  return quotient;
}

#if defined(__SIZEOF_INT128__) && !defined(LAMPE_PORTABLE_UINT128)
__extension__ typedef unsigned __int128 Native;

constexpr UInt128 Multiply(std::uint64_t a, std::uint64_t b) {
  const Native product = Native{a} * b;
  return {static_cast<std::uint64_t>(product >> 64), static_cast<std::uint64_t>(product)};
}

constexpr std::uint64_t Divide(std::uint64_t high, std::uint64_t divisor,
                               std::uint64_t& remainder) {
#if defined(__x86_64__)
  // One divq: the compiler would call its 128-bit division routine, several
  // times slower, not knowing that the quotient fits in 64 bits.
  if (!std::is_constant_evaluated()) {
    std::uint64_t quotient;
    __asm__("divq %[divisor]"
            : "=a"(quotient), "=d"(remainder)
            : [divisor] "r"(divisor), "a"(std::uint64_t{0}), "d"(high)
            : "cc");
    return quotient;
  }
#endif
  const Native dividend = Native{high} << 64;
  remainder = static_cast<std::uint64_t>(dividend % divisor);
  return static_cast<std::uint64_t>(dividend / divisor);
}
#else
constexpr UInt128 Multiply(std::uint64_t a, std::uint64_t b) { return PortableMultiply(a, b); }
constexpr std::uint64_t Divide(std::uint64_t high, std::uint64_t divisor,
                               std::uint64_t& remainder) {
  return PortableDivide(high, divisor, remainder);
}
#endif

}  // namespace lampe::uint128
