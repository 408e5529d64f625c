// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#include "tests/support/big_natural.h"

#include <algorithm>

namespace lampe::testing {

// Holds a natural number of any size as 32-bit limbs, lowest first, and does schoolbook arithmetic
// on them with 64-bit intermediates. Zero is the empty vector and the top limb is never zero;
// IsZero and Compare depend on that, so each change must keep it. MultiplyByPower and ShiftLeft
// both work through MultiplyBy, whose trim restores the rule.
BigNatural::BigNatural(std::uint64_t value) {
  while (value != 0) {
    limbs_.push_back(static_cast<std::uint32_t>(value));
    value >>= 32;
  }
}

BigNatural BigNatural::FromDecimal(const std::string& digits) {
  BigNatural n;
  for (char c : digits) n.MultiplyBy(10).Add(static_cast<std::uint32_t>(c - '0'));
  return n;
}

void BigNatural::Trim() {
  while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
}

BigNatural& BigNatural::MultiplyBy(std::uint32_t factor) {
  std::uint64_t carry = 0;
  for (auto& limb : limbs_) {
    const std::uint64_t product = std::uint64_t{limb} * factor + carry;
    limb = static_cast<std::uint32_t>(product);
    carry = product >> 32;
  }
  if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
  Trim();
  return *this;
}

BigNatural& BigNatural::Add(std::uint32_t term) {
  std::uint64_t carry = term;
  for (std::size_t i = 0; carry != 0; ++i) {
    if (i == limbs_.size()) limbs_.push_back(0);
    const std::uint64_t sum = std::uint64_t{limbs_[i]} + carry;
    limbs_[i] = static_cast<std::uint32_t>(sum);
    carry = sum >> 32;
  }
  return *this;
}

BigNatural& BigNatural::MultiplyByPower(std::uint32_t base, long exponent) {
  // As many factors at a time as fit in 32 bits.
  std::uint32_t chunk = base;
  long per_chunk = 1;
  // For base 5 the chunk grows to 5^13 = 1220703125, since 5^14 no longer fits; the base must be
  // at least 2 for the loop to end.
  while (std::uint64_t{chunk} * base <= 0xFFFFFFFFu) {
    chunk *= base;
    ++per_chunk;
  }
  for (; exponent >= per_chunk; exponent -= per_chunk) MultiplyBy(chunk);
  for (; exponent > 0; --exponent) MultiplyBy(base);
  return *this;
}

BigNatural& BigNatural::ShiftLeft(long bits) {
  if (IsZero()) return *this;
  // Whole limbs go in as zeros at the low end: a shift by 70 inserts two, then multiplies by 2^6 =
  // 64.
  limbs_.insert(limbs_.begin(), static_cast<std::size_t>(bits / 32), 0);
  return MultiplyBy(1u << (bits % 32));
}

std::string BigNatural::ToDecimal() const {
  if (limbs_.empty()) return "0";
  std::vector<std::uint32_t> work = limbs_;
  std::string reversed;
  while (!work.empty()) {
    std::uint64_t remainder = 0;
    for (std::size_t i = work.size(); i-- > 0;) {
      // The remainder stays below 10^9, so this fits 64 bits and the quotient fits a limb.
      const std::uint64_t current = (remainder << 32) | work[i];
      work[i] = static_cast<std::uint32_t>(current / 1'000'000'000);
      remainder = current % 1'000'000'000;
    }
    while (!work.empty() && work.back() == 0) work.pop_back();
    // Nine digits are written even for the top group; its padding zeros are stripped below.
    for (int i = 0; i < 9; ++i) {
      reversed += static_cast<char>('0' + remainder % 10);
      remainder /= 10;
    }
  }
  while (reversed.size() > 1 && reversed.back() == '0') reversed.pop_back();
  return {reversed.rbegin(), reversed.rend()};
}

int Compare(const BigNatural& a, const BigNatural& b) {
  // With no zero limbs on top, the longer number is the larger.
  if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
  for (std::size_t i = a.limbs_.size(); i-- > 0;) {
    if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
  }
  return 0;
}

}  // namespace lampe::testing
