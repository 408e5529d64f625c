// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>

namespace lampe {

// Fixed-capacity unsigned integer for the rare conversions that leave the
// 128-bit fast path: big enough for m * 5^k * 2^j with any 80-bit value
// scaled to 18 digits (about 11,700 bits), and for the exact reading of a
// decimal of up to kMaxExactDigits significant digits (about 38,300 bits, with
// the power of 5 that scales it). Lives on the stack; no allocation, and only
// the limbs in use are ever written or copied.
class BigUint {
 public:
  static constexpr int kCapacityLimbs = 1300;

  explicit BigUint(std::uint64_t value = 0);
  BigUint(const BigUint& other);
  BigUint& operator=(const BigUint& other);

  void MultiplyBy(std::uint32_t factor);
  void Add(std::uint32_t term);
  int BitLength() const;
  void MultiplyByPowerOf5(int exponent);
  void ShiftLeft(int bits);
  bool IsZero() const { return size_ == 0; }
  // The 128 bits from bit `lowest` up (bits past the top read as zero).
  void Bits128(int lowest, std::uint64_t& high, std::uint64_t& low) const;

  friend int Compare(const BigUint& a, const BigUint& b);

  // Quotient and remainder of numerator / denominator when the quotient is
  // known to be below 2^64: long division a 32-bit limb at a time. The
  // remainder is left in numerator.
  static std::uint64_t DivideSmallQuotient(BigUint& numerator, const BigUint& denominator);

 private:
  void Trim();
  std::uint32_t Limb(int i) const { return i < size_ ? limbs_[i] : 0; }

  std::array<std::uint32_t, kCapacityLimbs> limbs_;  // only [0, size_) meaningful
  int size_ = 0;  // limbs in use, no leading zero limb
};

}  // namespace lampe
