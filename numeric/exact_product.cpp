// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#include "numeric/exact_product.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <stdexcept>

#include "numeric/bit_cast.h"

namespace lampe {
namespace {

constexpr int kLimbBits = 32;

int TopBit(std::uint32_t limb) { return kLimbBits - std::countl_zero(limb); }

// 2^exponent as an Extended, for exponents of normal 80-bit values.
Extended PowerOfTwo(int exponent) {
  return FromBits({std::uint64_t{1} << 63, static_cast<std::uint16_t>(exponent + kExtendedBias)});
}

float SingleOfBits(std::uint32_t bits) { return BitCast<float>(bits); }
std::uint32_t BitsOf(float value) { return BitCast<std::uint32_t>(value); }

}  // namespace

ExactProduct& ExactProduct::MultiplyBy(Extended factor) {
  const ExtendedBits bits = ToBits(factor);
  std::uint64_t significand = bits.significand;
  const int biased = bits.sign_exponent & 0x7FFF;
  if (significand == 0 || biased == kExtendedMaxBiased) {
    throw std::domain_error("an exact product takes finite values other than zero");
  }
  // A subnormal's exponent is that of the smallest normal.
  int exponent = std::max(biased, 1) - kExtendedBias - 63;
  const int zeros = std::countr_zero(significand);
  significand >>= zeros;
  exponent += zeros;
  const std::uint32_t limbs[2] = {static_cast<std::uint32_t>(significand),
                                  static_cast<std::uint32_t>(significand >> 32)};
  MultiplyByLimbs(limbs, 2, exponent);
  return *this;
}

ExactProduct& ExactProduct::MultiplyByHalfwayAbove(Extended value) {
  const ExtendedBits bits = ToBits(value);
  const int biased = bits.sign_exponent & 0x7FFF;
  if ((bits.sign_exponent & 0x8000) != 0 || biased == 0 || biased == kExtendedMaxBiased ||
      (bits.significand >> 63) == 0) {
    throw std::domain_error("a halfway point above positive normal values only");
  }
  // (2 * significand + 1) * 2^(exponent - 1), 65 bits.
  const std::uint64_t low = (bits.significand << 1) | 1u;
  const std::uint32_t limbs[3] = {static_cast<std::uint32_t>(low),
                                  static_cast<std::uint32_t>(low >> 32), 1u};
  MultiplyByLimbs(limbs, 3, biased - kExtendedBias - 64);
  return *this;
}

void ExactProduct::MultiplyByLimbs(const std::uint32_t* factor, int count, int exponent) {
  if (size_ + count > kLimbs) throw std::length_error("too many factors for an exact product");
  std::array<std::uint32_t, kLimbs> product{};
  for (int j = 0; j < count; ++j) {
    std::uint64_t carry = 0;
    for (int i = 0; i < size_; ++i) {
      const std::uint64_t sum = std::uint64_t{limbs_[i]} * factor[j] + product[i + j] + carry;
      product[i + j] = static_cast<std::uint32_t>(sum);
      carry = sum >> kLimbBits;
    }
    product[size_ + j] = static_cast<std::uint32_t>(carry);
  }
  limbs_ = product;
  size_ += count;
  while (size_ > 1 && limbs_[size_ - 1] == 0) --size_;
  exponent_ += exponent;
}

int ExactProduct::BitLength() const { return (size_ - 1) * kLimbBits + TopBit(limbs_[size_ - 1]); }

void ExactProduct::Leading64(std::uint64_t& significand, int& exponent) const {
  const int length = BitLength();
  const int lowest = length - 64;  // the bit that becomes bit 0; below 0, zeros come in
  significand = 0;
  for (int bit = 63; bit >= 0; --bit) {
    const int at = lowest + bit;
    if (at < 0) break;
    if ((limbs_[at / kLimbBits] >> (at % kLimbBits)) & 1u) significand |= std::uint64_t{1} << bit;
  }
  exponent = exponent_ + lowest;
}

int Compare(const ExactProduct& a, const ExactProduct& b) {
  const int top_a = a.BitLength() + a.exponent_, top_b = b.BitLength() + b.exponent_;
  if (top_a != top_b) return top_a < top_b ? -1 : 1;
  // The same top bit: line up the lower exponent's integer with the other's
  // by shifting the other left, then compare limb by limb from the top.
  const bool a_shifted = a.exponent_ > b.exponent_;
  const ExactProduct& shifted = a_shifted ? a : b;
  const ExactProduct& other = a_shifted ? b : a;
  const int shift = shifted.exponent_ - other.exponent_;
  std::array<std::uint32_t, 2 * ExactProduct::kLimbs + 1> wide{};
  const int limb_shift = shift / kLimbBits, bit_shift = shift % kLimbBits;
  for (int i = 0; i < shifted.size_; ++i) {
    const std::uint64_t moved = std::uint64_t{shifted.limbs_[i]} << bit_shift;
    wide[i + limb_shift] |= static_cast<std::uint32_t>(moved);
    wide[i + limb_shift + 1] |= static_cast<std::uint32_t>(moved >> kLimbBits);
  }
  for (int i = other.size_ - 1; i >= 0; --i) {
    if (wide[i] != other.limbs_[i]) {
      const bool shifted_larger = wide[i] > other.limbs_[i];
      return shifted_larger == a_shifted ? 1 : -1;
    }
  }
  return 0;
}

float NearestSingle(const ExactProduct& numerator, const ExactProduct& denominator) {
  // Step 1: an estimate from the leading bits, good to about 2^-62.
  std::uint64_t n, d;
  int n_exponent, d_exponent;
  numerator.Leading64(n, n_exponent);
  denominator.Leading64(d, d_exponent);
  const int exponent = n_exponent - d_exponent;  // the ratio is n / d * 2^exponent, n / d in (1/2, 2)
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  if (exponent >= 130) return kInfinity;  // above 2^129
  if (exponent <= -152) return 0;         // below 2^-151
  const Extended ratio = FromBits({n, kExtendedBias + 63}) / FromBits({d, kExtendedBias + 63});
  float guess = static_cast<float>(ratio * PowerOfTwo(exponent));
  if (guess == kInfinity) guess = std::numeric_limits<float>::max();

  // Step 2: the single whose rounding interval holds the exact ratio,
  // decided by comparing it with the interval's ends, the midpoints to the
  // neighbours. A midpoint goes to the even one of the two.
  const auto compare_with = [&](Extended midpoint) {
    ExactProduct scaled = denominator;
    return Compare(numerator, scaled.MultiplyBy(midpoint));
  };
  for (std::uint32_t bits = BitsOf(guess);;) {
    const Extended here = Widen(SingleOfBits(bits));
    const bool even = (bits & 1u) == 0;
    if (bits != 0) {
      const int below = compare_with((here + Widen(SingleOfBits(bits - 1))) * Extended(0.5));
      if (below < 0 || (below == 0 && !even)) {
        --bits;
        continue;
      }
    }
    const Extended next = bits == BitsOf(std::numeric_limits<float>::max())
                              ? PowerOfTwo(128)  // where the next single would be
                              : Widen(SingleOfBits(bits + 1));
    const int above = compare_with((here + next) * Extended(0.5));
    if (above > 0 || (above == 0 && !even)) {
      if (next == PowerOfTwo(128)) return kInfinity;
      ++bits;
      continue;
    }
    return SingleOfBits(bits);
  }
}

}  // namespace lampe

namespace lampe {

Extended NearestExtended(const ExactProduct& numerator, const ExactProduct& denominator) {
  // Step 1: an estimate from the leading bits, good to about 2^-62.
  std::uint64_t n, d;
  int n_exponent, d_exponent;
  numerator.Leading64(n, n_exponent);
  denominator.Leading64(d, d_exponent);
  const int exponent = n_exponent - d_exponent;
  if (exponent <= -kExtendedBias + 2 || exponent >= kExtendedBias - 2) {
    throw std::range_error("NearestExtended: beyond the normal 80-bit values");
  }
  const Extended ratio = FromBits({n, kExtendedBias + 63}) / FromBits({d, kExtendedBias + 63});
  const ExtendedBits scaled = ToBits(ratio);
  Extended guess = FromBits(
      {scaled.significand, static_cast<std::uint16_t>(scaled.sign_exponent + exponent)});

  // Step 2: the value whose rounding interval holds the exact ratio, by its
  // ends, the halfway points to its neighbours.
  return NearestByHalfways(guess, [&](Extended value) {
    ExactProduct scaled_denominator = denominator;
    return Compare(numerator, scaled_denominator.MultiplyByHalfwayAbove(value));
  });
}

Extended NextExtendedDown(Extended value) {
  ExtendedBits bits = ToBits(value);
  if (bits.significand == std::uint64_t{1} << 63) {
    bits.significand = ~std::uint64_t{0};
    --bits.sign_exponent;
  } else {
    --bits.significand;
  }
  return FromBits(bits);
}

Extended NextExtendedUp(Extended value) {
  ExtendedBits bits = ToBits(value);
  if (++bits.significand == 0) {
    bits.significand = std::uint64_t{1} << 63;
    ++bits.sign_exponent;
  }
  return FromBits(bits);
}

}  // namespace lampe
