// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#include "numeric/big_uint.h"

#include <cassert>

namespace lampe {

BigUint::BigUint(std::uint64_t value) {
  limbs_[0] = static_cast<std::uint32_t>(value);
  limbs_[1] = static_cast<std::uint32_t>(value >> 32);
  size_ = 2;
  Trim();
}

void BigUint::Trim() {
  while (size_ > 0 && limbs_[size_ - 1] == 0) --size_;
}

void BigUint::MultiplyBy(std::uint32_t factor) {
  std::uint64_t carry = 0;
  for (int i = 0; i < size_; ++i) {
    const std::uint64_t product = std::uint64_t{limbs_[i]} * factor + carry;
    limbs_[i] = static_cast<std::uint32_t>(product);
    carry = product >> 32;
  }
  if (carry != 0) {
    assert(size_ < kCapacityLimbs);
    limbs_[size_++] = static_cast<std::uint32_t>(carry);
  }
}

void BigUint::Add(std::uint32_t term) {
  std::uint64_t carry = term;
  for (int i = 0; i < size_ && carry != 0; ++i) {
    const std::uint64_t sum = std::uint64_t{limbs_[i]} + carry;
    limbs_[i] = static_cast<std::uint32_t>(sum);
    carry = sum >> 32;
  }
  if (carry != 0) {
    assert(size_ < kCapacityLimbs);
    limbs_[size_++] = static_cast<std::uint32_t>(carry);
  }
}

int BigUint::BitLength() const {
  if (size_ == 0) return 0;
  int bits = 32 * (size_ - 1);
  for (std::uint32_t top = limbs_[size_ - 1]; top != 0; top >>= 1) ++bits;
  return bits;
}

void BigUint::MultiplyByPowerOf5(int exponent) {
  constexpr std::uint32_t kFive13 = 1220703125;  // largest power of 5 in 32 bits
  for (; exponent >= 13; exponent -= 13) MultiplyBy(kFive13);
  std::uint32_t rest = 1;
  for (; exponent > 0; --exponent) rest *= 5;
  MultiplyBy(rest);
}

void BigUint::ShiftLeft(int bits) {
  if (size_ == 0 || bits == 0) return;
  const int limb_shift = bits / 32;
  const int bit_shift = bits % 32;
  assert(size_ + limb_shift + 1 <= kCapacityLimbs);
  limbs_[size_ + limb_shift] = 0;
  for (int i = size_ - 1; i >= 0; --i) {
    const std::uint64_t wide = std::uint64_t{limbs_[i]} << bit_shift;
    limbs_[i + limb_shift + 1] |= static_cast<std::uint32_t>(wide >> 32);
    limbs_[i + limb_shift] = static_cast<std::uint32_t>(wide);
  }
  for (int i = 0; i < limb_shift; ++i) limbs_[i] = 0;
  size_ += limb_shift + 1;
  Trim();
}

void BigUint::ShiftRightOne() {
  for (int i = 0; i < size_; ++i) {
    const std::uint32_t high = (i + 1 < size_) ? limbs_[i + 1] : 0;
    limbs_[i] = (limbs_[i] >> 1) | (high << 31);
  }
  Trim();
}

void BigUint::Subtract(const BigUint& smaller) {
  std::int64_t borrow = 0;
  for (int i = 0; i < size_; ++i) {
    const std::int64_t term = (i < smaller.size_) ? smaller.limbs_[i] : 0;
    std::int64_t difference = std::int64_t{limbs_[i]} - term - borrow;
    borrow = difference < 0 ? 1 : 0;
    if (borrow != 0) difference += std::int64_t{1} << 32;
    limbs_[i] = static_cast<std::uint32_t>(difference);
  }
  assert(borrow == 0);
  Trim();
}

int Compare(const BigUint& a, const BigUint& b) {
  if (a.size_ != b.size_) return a.size_ < b.size_ ? -1 : 1;
  for (int i = a.size_ - 1; i >= 0; --i) {
    if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
  }
  return 0;
}

std::uint64_t BigUint::DivideSmallQuotient(BigUint& numerator, const BigUint& denominator) {
  // Binary long division, one quotient bit per step from bit 63 down.
  BigUint shifted = denominator;
  shifted.ShiftLeft(63);
  std::uint64_t quotient = 0;
  for (int bit = 63; bit >= 0; --bit) {
    if (Compare(numerator, shifted) >= 0) {
      numerator.Subtract(shifted);
      quotient |= std::uint64_t{1} << bit;
    }
    shifted.ShiftRightOne();
  }
  return quotient;
}

}  // namespace lampe
