// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#include "numeric/integer_table.h"

#include <algorithm>
#include <bit>

namespace lampe {
namespace {

// Negated as unsigned, so the lowest 64-bit value gives 2^63 instead of overflowing.
std::uint64_t Magnitude(std::int64_t v) { return v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v); }

}  // namespace

void IntegerTable::Set(std::size_t row, std::size_t column, const BigInt& value) {
  const std::size_t i = row * columns_ + column;
  if (big_.empty()) {
    if (value.BitLength() <= 63) {
      small_[i] = value.ToInt64();
      return;
    }
    MakeBig();
  }
  big_[i] = value;
}

// Filling big_ is what switches the table over, as IsSmall() tests only whether it is empty; no
// method here switches it back.
void IntegerTable::MakeBig() {
  big_.assign(small_.begin(), small_.end());
  small_ = {};
}

void IntegerTable::MultiplyFirst(std::size_t count, const BigInt& factor) {
  if (IsSmall() && factor.BitLength() <= 63) {
    const std::int64_t f = factor.ToInt64();
    std::uint64_t all = f < 0 ? 0 - static_cast<std::uint64_t>(f) : static_cast<std::uint64_t>(f);
    for (std::size_t i = 0; i < count; ++i) all |= Magnitude(small_[i]);
    // The OR is as wide as its widest operand, so w bits bound every product below 2^(2w). At 31
    // bits products stay within 62; at 32 the table goes big, even if the actual products would
    // fit.
    if (2 * std::bit_width(all) <= 63) {
      for (std::size_t i = 0; i < count; ++i) small_[i] *= f;
      return;
    }
  }
  // Values past count are converted too, but keep their value.
  if (IsSmall()) MakeBig();
  for (std::size_t i = 0; i < count; ++i) big_[i] = big_[i] * factor;
}

std::vector<BigInt> IntegerTable::Row(std::size_t row) const {
  std::vector<BigInt> values;
  values.reserve(columns_);
  for (std::size_t j = 0; j < columns_; ++j) values.push_back(At(row, j));
  return values;
}

int IntegerTable::WidestBits() const {
  if (!big_.empty()) {
    int widest = 0;
    for (const BigInt& v : big_) widest = std::max(widest, v.BitLength());
    return widest;
  }
  std::uint64_t all = 0;
  // The OR keeps the highest bit set in any magnitude: 5 | 8 = 13, 4 bits like 8.
  for (const std::int64_t v : small_) all |= Magnitude(v);
  return static_cast<int>(std::bit_width(all));
}

}  // namespace lampe
