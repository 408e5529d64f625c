// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#include "numeric/big_uint.h"

#include <algorithm>
#include <bit>
#include <cassert>

namespace lampe {

// Limbs are base 2^32 digits, lowest first, and the top one in use is never zero: 5 takes one
// limb, 2^32 takes two (0, then 1), and 0 takes none. Compare and BitLength rely on this, so code
// that can leave zero limbs on top ends with Trim.
BigUint::BigUint(std::uint64_t value) {
  limbs_[0] = static_cast<std::uint32_t>(value);
  limbs_[1] = static_cast<std::uint32_t>(value >> 32);
  size_ = 2;
  Trim();
}

BigUint::BigUint(const BigUint& other) : size_(other.size_) {
  std::copy_n(other.limbs_.begin(), size_, limbs_.begin());
}

// Limbs above size_ keep what they held before, so a method that grows the number must write a new
// limb before reading it.
BigUint& BigUint::operator=(const BigUint& other) {
  size_ = other.size_;
  std::copy_n(other.limbs_.begin(), size_, limbs_.begin());
  return *this;
}

// Each word is cut from two neighbouring limbs, as it may straddle them: lowest = 40 starts at bit
// 8 of limb 1 and takes its top 8 bits from limb 2. lowest must not be negative.
void BigUint::Bits128(int lowest, std::uint64_t& high, std::uint64_t& low) const {
  std::uint32_t words[4];
  const int limb = lowest / 32, shift = lowest % 32;
  for (int k = 0; k < 4; ++k) {
    const std::uint64_t pair = std::uint64_t{Limb(limb + k)} | std::uint64_t{Limb(limb + k + 1)} << 32;
    words[k] = static_cast<std::uint32_t>(pair >> shift);
  }
  low = std::uint64_t{words[0]} | std::uint64_t{words[1]} << 32;
  high = std::uint64_t{words[2]} | std::uint64_t{words[3]} << 32;
}

void BigUint::Trim() {
  while (size_ > 0 && limbs_[size_ - 1] == 0) --size_;
}

// The largest product plus carry still fits in 64 bits. No Trim follows, so the factor must not be
// 0.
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

// On an empty number the loop does not run, and a nonzero term becomes the first limb.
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

// 2^32 has two limbs with 1 on top: 64 - 31 = 33 bits.
int BigUint::BitLength() const {
  if (size_ == 0) return 0;
  return 32 * size_ - std::countl_zero(limbs_[size_ - 1]);
}

// For exponent 30 this multiplies twice by 5^13, then once by 5^4 = 625.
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
  // From the top down, since the shift is in place and a lower limb's target may be a limb not yet
  // read. The OR lands on a limb already assigned, or on the one cleared above.
  for (int i = size_ - 1; i >= 0; --i) {
    const std::uint64_t wide = std::uint64_t{limbs_[i]} << bit_shift;
    limbs_[i + limb_shift + 1] |= static_cast<std::uint32_t>(wide >> 32);
    limbs_[i + limb_shift] = static_cast<std::uint32_t>(wide);
  }
  for (int i = 0; i < limb_shift; ++i) limbs_[i] = 0;
  size_ += limb_shift + 1;
  Trim();
}

int Compare(const BigUint& a, const BigUint& b) {
  if (a.size_ != b.size_) return a.size_ < b.size_ ? -1 : 1;
  for (int i = a.size_ - 1; i >= 0; --i) {
    if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
  }
  return 0;
}

// Leaves the remainder in numerator and returns the quotient, which must fit in 64 bits. The
// denominator must not be zero; a smaller numerator stays as it is.
std::uint64_t BigUint::DivideSmallQuotient(BigUint& numerator, const BigUint& denominator) {
  assert(denominator.size_ > 0);
  if (Compare(numerator, denominator) < 0) return 0;
  constexpr std::uint64_t kBase = std::uint64_t{1} << 32;
  const int n = denominator.size_;
  const int m = numerator.size_ - n;  // quotient limbs: m + 1, of which at most 2 not zero

  // A one-limb divisor: short division.
  if (n == 1) {
    const std::uint64_t divisor = denominator.limbs_[0];
    std::uint64_t rest = 0, quotient = 0;
    for (int i = numerator.size_ - 1; i >= 0; --i) {
      const std::uint64_t part = rest << 32 | numerator.limbs_[i];
      quotient = quotient << 32 | part / divisor;
      rest = part % divisor;
    }
    numerator = BigUint(rest);
    return quotient;
  }

  // Step 1: normalise, so that the divisor's top limb has its top bit set
  // (then each estimated quotient limb is at most two too large).
  const int shift = std::countl_zero(denominator.limbs_[n - 1]);
  // A top limb of 3 gives shift 30 and becomes 0xC0000000. Scaling both numbers alike leaves the
  // quotient unchanged and multiplies the remainder by 2^shift.
  BigUint v = denominator;
  v.ShiftLeft(shift);
  BigUint& u = numerator;
  u.ShiftLeft(shift);
  if (u.size_ < m + n + 1) u.limbs_[u.size_++] = 0;  // the extra top limb the steps work in

  // Step 2: one quotient limb for each position, from the top.
  std::uint64_t quotient = 0;
  const std::uint64_t v_top = v.limbs_[n - 1], v_next = v.limbs_[n - 2];
  for (int j = m; j >= 0; --j) {
    const std::uint64_t top = std::uint64_t{u.limbs_[j + n]} << 32 | u.limbs_[j + n - 1];
    std::uint64_t q = top / v_top, r = top % v_top;
    // The divisor's second limb corrects the estimate. Once r reaches 2^32 the test could not hold
    // any more, and r << 32 would overflow.
    while (q >= kBase || q * v_next > (r << 32 | u.limbs_[j + n - 2])) {
      --q;
      r += v_top;
      if (r >= kBase) break;
    }
    // u[j .. j+n] -= q * v.
    std::int64_t borrow = 0;
    std::uint64_t carry = 0;
    for (int i = 0; i < n; ++i) {
      const std::uint64_t product = q * v.limbs_[i] + carry;
      carry = product >> 32;
      const std::int64_t difference =
          std::int64_t{u.limbs_[i + j]} - borrow - static_cast<std::int64_t>(product & 0xFFFFFFFF);
      u.limbs_[i + j] = static_cast<std::uint32_t>(difference);
      // A negative difference keeps its low 32 bits and borrows 1 from the next limb.
      borrow = difference < 0 ? 1 : 0;
    }
    const std::int64_t top_difference =
        std::int64_t{u.limbs_[j + n]} - borrow - static_cast<std::int64_t>(carry);
    u.limbs_[j + n] = static_cast<std::uint32_t>(top_difference);
    if (top_difference < 0) {  // one too many: add the divisor back
      --q;
      std::uint64_t sum_carry = 0;
      for (int i = 0; i < n; ++i) {
        const std::uint64_t sum = std::uint64_t{u.limbs_[i + j]} + v.limbs_[i] + sum_carry;
        u.limbs_[i + j] = static_cast<std::uint32_t>(sum);
        sum_carry = sum >> 32;
      }
      // This carry cancels the borrow, so the top limb wraps back to 0.
      u.limbs_[j + n] += static_cast<std::uint32_t>(sum_carry);
    }
    assert(j <= 1 || q == 0);  // the quotient is below 2^64
    // Position 1 fills the high half, position 0 the low; a larger j would shift by 64 or more,
    // which is undefined.
    if (j <= 1) quotient |= q << (32 * j);
  }

  // Step 3: the remainder, unnormalised.
  u.size_ = n;
  // With shift 0 the expression below would shift a 32-bit limb by 32, which is undefined.
  if (shift != 0) {
    for (int i = 0; i < n; ++i) {
      u.limbs_[i] = (u.limbs_[i] >> shift) | (i + 1 < n ? u.limbs_[i + 1] << (32 - shift) : 0);
    }
  }
  u.Trim();
  return quotient;
}

}  // namespace lampe
