// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#include "numeric/fixed_point.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace lampe::fixed {

Fixed::Fixed(int fraction_limbs) : fraction(fraction_limbs) {
  std::fill_n(limb.begin(), Size(), 0);
}

bool Fixed::IsZero() const {
  for (int i = 0; i < Size(); ++i) {
    if (limb[i] != 0) return false;
  }
  return true;
}

Fixed Integer(int fraction, std::uint32_t value) {
  Fixed x(fraction);
  x.limb[fraction] = value;
  return x;
}

Fixed Scaled(int fraction, std::uint64_t value, int exponent) {
  Fixed x(fraction);
  int bit0 = exponent + fraction * kLimbBits;  // where value's bit 0 lands
  if (bit0 < 0) {
    if (bit0 <= -64) return x;
    value >>= -bit0;
    bit0 = 0;
  }
  const int limb = bit0 / kLimbBits, skip = bit0 % kLimbBits;
  const std::uint64_t low = value << skip;  // the bits that land in limbs limb and limb + 1
  const std::uint64_t high = skip == 0 ? 0 : value >> (64 - skip);
  const std::uint32_t parts[] = {static_cast<std::uint32_t>(low),
                                 static_cast<std::uint32_t>(low >> kLimbBits),
                                 static_cast<std::uint32_t>(high)};
  for (int i = 0; i < 3; ++i) {
    if (limb + i < x.Size()) x.limb[limb + i] = parts[i];
  }
  return x;
}

void AddTo(Fixed& a, const Fixed& b) {
  std::uint64_t carry = 0;
  for (int i = 0; i < a.Size(); ++i) {
    const std::uint64_t sum = std::uint64_t{a.limb[i]} + b.limb[i] + carry;
    a.limb[i] = static_cast<std::uint32_t>(sum);
    carry = sum >> kLimbBits;
  }
}

void Subtract(const Fixed& a, const Fixed& b, Fixed& difference) {
  std::uint32_t borrow = 0;
  for (int i = 0; i < a.Size(); ++i) {
    const std::uint64_t subtrahend = std::uint64_t{b.limb[i]} + borrow;
    borrow = a.limb[i] < subtrahend ? 1 : 0;
    difference.limb[i] = static_cast<std::uint32_t>(a.limb[i] - subtrahend);
  }
}

void SubtractFrom(Fixed& a, const Fixed& b) { Subtract(a, b, a); }

bool Less(const Fixed& a, const Fixed& b) {
  for (int i = a.Size() - 1; i >= 0; --i) {
    if (a.limb[i] != b.limb[i]) return a.limb[i] < b.limb[i];
  }
  return false;
}

void MultiplyBy(Fixed& a, std::uint32_t factor) {
  std::uint64_t carry = 0;
  for (int i = 0; i < a.Size(); ++i) {
    const std::uint64_t product = std::uint64_t{a.limb[i]} * factor + carry;
    a.limb[i] = static_cast<std::uint32_t>(product);
    carry = product >> kLimbBits;
  }
}

void DivideBy(Fixed& a, std::uint32_t divisor) {
  std::uint64_t remainder = 0;
  for (int i = a.Size() - 1; i >= 0; --i) {
    const std::uint64_t dividend = (remainder << kLimbBits) | a.limb[i];
    a.limb[i] = static_cast<std::uint32_t>(dividend / divisor);
    remainder = dividend % divisor;
  }
}

Fixed Multiply(const Fixed& a, const Fixed& b) {
  const int n = a.Size();
  std::array<std::uint32_t, 2 * kMaxLimbs> product;
  std::fill_n(product.begin(), 2 * n, 0);
  for (int i = 0; i < n; ++i) {
    if (a.limb[i] == 0) continue;
    std::uint64_t carry = 0;
    for (int j = 0; j < n; ++j) {
      const std::uint64_t t = std::uint64_t{a.limb[i]} * b.limb[j] + product[i + j] + carry;
      product[i + j] = static_cast<std::uint32_t>(t);
      carry = t >> kLimbBits;
    }
    product[i + n] = static_cast<std::uint32_t>(carry);
  }
  Fixed result(a.fraction);
  for (int k = 0; k < n; ++k) result.limb[k] = product[k + a.fraction];
  return result;
}

namespace {

// Whole numbers of up to twice a Fixed's limbs, least significant first,
// for the bit-at-a-time division and square root.
using Wide = std::array<std::uint32_t, 2 * kMaxLimbs + 2>;

bool Bit(const Wide& x, int i) { return ((x[i / kLimbBits] >> (i % kLimbBits)) & 1u) != 0; }

// x = 2x + bit, over `size` limbs.
void ShiftInBit(Wide& x, int size, bool bit) {
  std::uint32_t carry = bit ? 1u : 0u;
  for (int i = 0; i < size; ++i) {
    const std::uint32_t out = x[i] >> (kLimbBits - 1);
    x[i] = (x[i] << 1) | carry;
    carry = out;
  }
}

bool NotLess(const Wide& a, const Wide& b, int size) {
  for (int i = size - 1; i >= 0; --i) {
    if (a[i] != b[i]) return a[i] > b[i];
  }
  return true;
}

void SubtractWide(Wide& a, const Wide& b, int size) {
  std::uint32_t borrow = 0;
  for (int i = 0; i < size; ++i) {
    const std::uint64_t subtrahend = std::uint64_t{b[i]} + borrow;
    borrow = a[i] < subtrahend ? 1 : 0;
    a[i] = static_cast<std::uint32_t>(a[i] - subtrahend);
  }
}

}  // namespace

Fixed Divide(const Fixed& a, const Fixed& b) {
  if (b.IsZero()) throw std::domain_error("fixed-point division by zero");
  // floor(A * 2^(32 f) / B) of the integer readings, by long division in
  // base 2^32 (Knuth's algorithm D): each quotient limb estimated from the
  // two leading limbs of the remainder and the divisor's leading one, which
  // normalising makes at most 2 too high, then corrected.
  const int n = a.Size(), f = a.fraction;
  int divisor_limbs = n;
  while (b.limb[divisor_limbs - 1] == 0) --divisor_limbs;
  const int shift = std::countl_zero(b.limb[divisor_limbs - 1]);
  const auto shifted = [shift](const std::uint32_t* x, int i) {  // limb i of x << shift
    const std::uint32_t low = i > 0 && shift > 0 ? x[i - 1] >> (kLimbBits - shift) : 0;
    return (x[i] << shift) | low;
  };
  std::array<std::uint32_t, kMaxLimbs> v{};
  for (int i = 0; i < divisor_limbs; ++i) v[i] = shifted(b.limb.data(), i);
  // The dividend A * 2^(32 f), normalised, one limb longer.
  const int dividend_limbs = n + f;
  Wide u{};
  std::copy_n(a.limb.begin(), n, u.begin() + f);
  const std::uint32_t top = shift > 0 ? u[dividend_limbs - 1] >> (kLimbBits - shift) : 0;
  for (int i = dividend_limbs - 1; i >= 0; --i) u[i] = shifted(u.data(), i);
  u[dividend_limbs] = top;

  Fixed quotient(f);
  const std::uint64_t base = std::uint64_t{1} << kLimbBits;
  const std::uint64_t leading = v[divisor_limbs - 1];
  const std::uint64_t next = divisor_limbs > 1 ? v[divisor_limbs - 2] : 0;
  for (int j = dividend_limbs - divisor_limbs; j >= 0; --j) {
    const std::uint64_t head = (std::uint64_t{u[j + divisor_limbs]} << kLimbBits) | u[j + divisor_limbs - 1];
    std::uint64_t q = head / leading, r = head % leading;
    const std::uint64_t below = divisor_limbs > 1 ? u[j + divisor_limbs - 2] : 0;
    while (q >= base || q * next > ((r << kLimbBits) | below)) {
      --q;
      r += leading;
      if (r >= base) break;
    }
    // u[j ..] -= q * v, adding v back once where q was still one too high.
    std::int64_t borrow = 0;
    std::uint64_t carry = 0;
    for (int i = 0; i < divisor_limbs; ++i) {
      const std::uint64_t product = q * v[i] + carry;
      carry = product >> kLimbBits;
      const std::int64_t t = static_cast<std::int64_t>(u[i + j]) - borrow -
                             static_cast<std::int64_t>(product & 0xFFFFFFFF);
      u[i + j] = static_cast<std::uint32_t>(t);
      borrow = t < 0 ? 1 : 0;
    }
    const std::int64_t t = static_cast<std::int64_t>(u[j + divisor_limbs]) - borrow -
                           static_cast<std::int64_t>(carry);
    u[j + divisor_limbs] = static_cast<std::uint32_t>(t);
    if (t < 0) {
      --q;
      std::uint64_t sum_carry = 0;
      for (int i = 0; i < divisor_limbs; ++i) {
        const std::uint64_t sum = std::uint64_t{u[i + j]} + v[i] + sum_carry;
        u[i + j] = static_cast<std::uint32_t>(sum);
        sum_carry = sum >> kLimbBits;
      }
      u[j + divisor_limbs] += static_cast<std::uint32_t>(sum_carry);
    }
    if (q != 0 && j >= n) throw std::overflow_error("fixed-point quotient too large");
    if (j < n) quotient.limb[j] = static_cast<std::uint32_t>(q);
  }
  return quotient;
}

Fixed SquareRoot(const Fixed& a) {
  // floor(sqrt(A * 2^(32 f))) of the integer reading, by the digit-by-digit
  // method: two bits of the radicand in, one bit of the root out.
  const int n = a.Size(), f = a.fraction;
  Wide radicand{};
  std::copy_n(a.limb.begin(), n, radicand.begin() + f);
  const int size = n + 1;  // the root has at most 32 n bits, the remainder one more
  Wide remainder{}, root{};
  for (int i = (n + f) * kLimbBits / 2 - 1; i >= 0; --i) {
    ShiftInBit(remainder, size, Bit(radicand, 2 * i + 1));
    ShiftInBit(remainder, size, Bit(radicand, 2 * i));
    Wide trial = root;  // 4 * root + 1
    ShiftInBit(trial, size, false);
    ShiftInBit(trial, size, true);
    const bool one = NotLess(remainder, trial, size);
    if (one) SubtractWide(remainder, trial, size);
    ShiftInBit(root, size, one);
  }
  Fixed result(f);
  std::copy_n(root.begin(), n, result.limb.begin());
  return result;
}

namespace {

// atan(1/n) = Σ (−1)^k / ((2k+1) n^(2k+1)), each term within 3 units.
Fixed ArctanOfInverse(int fraction, std::uint32_t n) {
  Fixed power = Integer(fraction, 1);
  DivideBy(power, n);
  Fixed plus = power, minus = Integer(fraction, 0);
  for (std::uint32_t k = 1;; ++k) {
    DivideBy(power, n * n);
    Fixed term = power;
    DivideBy(term, 2 * k + 1);
    if (term.IsZero()) {
      SubtractFrom(plus, minus);
      return plus;
    }
    AddTo(k % 2 == 1 ? minus : plus, term);
  }
}

// π = 16 atan(1/5) − 4 atan(1/239), worked out 64 bits finer than kept: a
// few thousand units of error there, below 2 units of the kept format.
Fixed PiAt(int fraction) {
  Fixed pi = ArctanOfInverse(fraction + kGuardLimbs, 5);
  MultiplyBy(pi, 16);
  Fixed small = ArctanOfInverse(fraction + kGuardLimbs, 239);
  MultiplyBy(small, 4);
  SubtractFrom(pi, small);
  Fixed kept(fraction);
  for (int k = 0; k < kept.Size(); ++k) kept.limb[k] = pi.limb[k + kGuardLimbs];
  return kept;
}

}  // namespace

const Fixed& Pi(int fraction) {
  static const std::array<Fixed, kMaxFractionLimbs + 1> table = [] {
    std::array<Fixed, kMaxFractionLimbs + 1> values{};
    for (int f = 1; f <= kMaxFractionLimbs; ++f) values[f] = PiAt(f);
    return values;
  }();
  return table.at(fraction);
}

SineCosine SinCos(const Fixed& x) {
  // Term by term, x^k / k!: the k-th within 2k units (a product and a
  // quotient of at most a unit each, and the error before it scaled by
  // x / k, below 1 from k = 2 on); up to the first that vanishes. Each
  // series alternates with shrinking terms from there, so its tail is below
  // that term.
  const int f = x.fraction;
  if (x.limb[f] >= 2) throw std::domain_error("SinCos takes x below 2");
  Fixed sine_plus(f), sine_minus(f), cosine_plus = Integer(f, 1), cosine_minus(f);
  Fixed term = Integer(f, 1);
  std::uint64_t error = 0;
  for (std::uint32_t k = 1;; ++k) {
    term = Multiply(term, x);
    DivideBy(term, k);
    if (term.IsZero()) break;
    error += 2 * k;
    Fixed* const sums[4] = {&sine_plus, &cosine_minus, &sine_minus, &cosine_plus};
    AddTo(*sums[(k - 1) % 4], term);
  }
  SineCosine result{Fixed(f), Fixed(f), false, error + 2};
  Subtract(sine_plus, sine_minus, result.sine);
  result.cosine_negative = Less(cosine_plus, cosine_minus);
  if (result.cosine_negative) {
    Subtract(cosine_minus, cosine_plus, result.cosine);
  } else {
    Subtract(cosine_plus, cosine_minus, result.cosine);
  }
  return result;
}

int Length(const std::uint32_t* limbs, int count) {
  for (int i = count - 1; i >= 0; --i) {
    if (limbs[i] != 0) return i * kLimbBits + kLimbBits - std::countl_zero(limbs[i]);
  }
  return 0;
}

int Length(const Fixed& x) { return Length(x.limb.data(), x.Size()); }

std::optional<Extended> RoundToExtended(const Fixed& value, std::uint64_t error,
                                        std::uint64_t factor, int exponent) {
  // Step 1: w = value * factor, exact but for the value's error, which w
  // carries times the factor: below 2^error_bits.
  const int n = value.Size();
  std::array<std::uint32_t, kMaxLimbs + 3> w{};
  const auto add_product = [&](std::uint32_t part, int offset) {
    std::uint64_t carry = 0;
    for (int i = 0; i < n; ++i) {
      const std::uint64_t t = std::uint64_t{value.limb[i]} * part + w[i + offset] + carry;
      w[i + offset] = static_cast<std::uint32_t>(t);
      carry = t >> kLimbBits;
    }
    for (int j = n + offset; carry != 0; ++j) {
      const std::uint64_t t = std::uint64_t{w[j]} + carry;
      w[j] = static_cast<std::uint32_t>(t);
      carry = t >> kLimbBits;
    }
  };
  add_product(static_cast<std::uint32_t>(factor), 0);
  add_product(static_cast<std::uint32_t>(factor >> kLimbBits), 1);
  const int error_bits = (64 - std::countl_zero(error)) + (64 - std::countl_zero(factor));

  // Step 2: the rounding is decided when the bits between just above the
  // error's reach and the round bit are neither all 0 nor all 1: then no
  // carry or borrow from the error reaches the round bit, nothing below it
  // can become all zeros, and the exact value lies strictly on w's side of
  // the halfway point, within w's binade.
  const int count = static_cast<int>(w.size());
  const int length = Length(w.data(), count);
  const int shift = length - 64;  // w's bits below its 64 leading ones
  const int low = error_bits + 1;
  if (shift - 1 <= low) return std::nullopt;
  const auto bit = [&](int i) { return ((w[i / kLimbBits] >> (i % kLimbBits)) & 1u) != 0; };
  // Whether the bits from `low` up to below `high` are all 0, or all 1: a
  // limb at a time.
  const auto all_equal = [&](bool one) {
    for (int i = low; i < shift - 1;) {
      const int run = std::min(shift - 1 - i, kLimbBits - i % kLimbBits);
      const std::uint32_t mask =
          (run == kLimbBits ? ~std::uint32_t{0} : (std::uint32_t{1} << run) - 1) << (i % kLimbBits);
      if ((w[i / kLimbBits] & mask) != (one ? mask : 0)) return false;
      i += run;
    }
    return true;
  };
  if (all_equal(false) || all_equal(true)) return std::nullopt;

  // Step 3: round to 64 bits (never a tie, by step 2) and encode.
  const auto word = [&](int from) {  // the 64 bits from bit `from` up
    const int i = from / kLimbBits, skip = from % kLimbBits;
    const auto limb = [&](int k) { return k < count ? std::uint64_t{w[k]} : 0; };
    const std::uint64_t two = limb(i) | (limb(i + 1) << kLimbBits);
    return skip == 0 ? two : (two >> skip) | (limb(i + 2) << (2 * kLimbBits - skip));
  };
  std::uint64_t significand = word(shift);
  int top = shift + 63 + exponent - value.fraction * kLimbBits;  // the leading bit's exponent
  if (bit(shift - 1) && ++significand == 0) {
    significand = std::uint64_t{1} << 63;
    ++top;
  }
  const int biased = top + kExtendedBias;
  if (biased < 1 || biased >= kExtendedMaxBiased) return std::nullopt;
  return FromBits({significand, static_cast<std::uint16_t>(biased)});
}

}  // namespace lampe::fixed
