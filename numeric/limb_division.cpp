// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#include "numeric/limb_division.h"

#include <algorithm>
#include <bit>

namespace lampe {

bool DivideLimbs(const std::uint32_t* u, std::size_t m, const std::uint32_t* v, std::size_t n, std::uint32_t* q,
                 std::uint32_t* scratch) {
  // Both normalised: the divisor's top bit set, the dividend one limb longer.
  const int shift = std::countl_zero(v[n - 1]);
  const auto shifted = [shift](const std::uint32_t* x, std::size_t size, std::size_t i) -> std::uint32_t {
    const std::uint32_t low = i > 0 && shift > 0 ? x[i - 1] >> (32 - shift) : 0;
    return i < size ? static_cast<std::uint32_t>(x[i] << shift) | low : low;
  };
  std::uint32_t* un = scratch;
  std::uint32_t* vn = scratch + m + 1;
  for (std::size_t i = 0; i <= m; ++i) un[i] = shifted(u, m, i);
  for (std::size_t i = 0; i < n; ++i) vn[i] = shifted(v, n, i);
  constexpr std::uint64_t kBase = std::uint64_t{1} << 32;
  for (std::size_t j = m - n + 1; j-- > 0;) {
    // The estimate from the top two limbs, at most two too large once
    // checked against the third.
    const std::uint64_t top = (std::uint64_t{un[j + n]} << 32) | un[j + n - 1];
    std::uint64_t estimate = top / vn[n - 1], rest = top % vn[n - 1];
    while (estimate >= kBase || estimate * vn[n - 2] > ((rest << 32) | un[j + n - 2])) {
      --estimate;
      rest += vn[n - 1];
      if (rest >= kBase) break;
    }
    // Subtract estimate × divisor; a borrow out means it was one too large.
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < n; ++i) {
      const std::uint64_t product = estimate * vn[i];
      const std::int64_t t = std::int64_t{un[i + j]} - borrow - static_cast<std::int64_t>(product & 0xFFFFFFFFu);
      un[i + j] = static_cast<std::uint32_t>(t);
      borrow = static_cast<std::int64_t>(product >> 32) - (t >> 32);
    }
    const std::int64_t t = std::int64_t{un[j + n]} - borrow;
    un[j + n] = static_cast<std::uint32_t>(t);
    if (t < 0) {  // add the divisor back
      --estimate;
      std::uint64_t carry = 0;
      for (std::size_t i = 0; i < n; ++i) {
        const std::uint64_t sum = std::uint64_t{un[i + j]} + vn[i] + carry;
        un[i + j] = static_cast<std::uint32_t>(sum);
        carry = sum >> 32;
      }
      un[j + n] = static_cast<std::uint32_t>(un[j + n] + carry);
    }
    q[j] = static_cast<std::uint32_t>(estimate);
  }
  return std::all_of(un, un + n, [](std::uint32_t limb) { return limb == 0; });
}

}  // namespace lampe
