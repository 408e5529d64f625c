// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#include "numeric/fast_approximation.h"

#include <array>
#include <atomic>
#include <cmath>

#include "numeric/limb_division.h"

namespace lampe {
namespace {

std::atomic<std::uint64_t> fallbacks{0};
std::atomic<bool> quick_step{true};

}  // namespace

std::uint64_t FastStepFallbacks() { return fallbacks.load(std::memory_order_relaxed); }

void CountFastStepFallback() { fallbacks.fetch_add(1, std::memory_order_relaxed); }

bool QuickStepOn() { return quick_step.load(std::memory_order_relaxed); }
void SetQuickStepForTesting(bool on) { quick_step.store(on, std::memory_order_relaxed); }

#if defined(__SIZEOF_INT128__)
namespace {

using U128 = UnsignedInt128;
using I128 = Int128;

constexpr U128 kOne = U128{1} << kFastBits;
// Values stay below 2^126 units (|x| < 2^30), so that sums and the shifted
// dividends below never overflow.
constexpr U128 kLimit = U128{1} << 126;

// Each error bound is worked out in doubles, then raised by this much: far
// more than the few roundings of a double (2^-53 each) can take away.
double Up(double bound) { return bound * (1 + 0x1p-40); }
// Within 2^-52 of x, without the library's conversion of 128-bit integers.
double Units(U128 x) {
  return static_cast<double>(static_cast<std::uint64_t>(x >> 64)) * 0x1p64 + static_cast<double>(static_cast<std::uint64_t>(x));
}
double Units(I128 x) { return Units(static_cast<U128>(x < 0 ? -x : x)); }

U128 Magnitude(I128 x) { return static_cast<U128>(x < 0 ? -x : x); }

// What a product of x ± ex and y ± ey (in units) may be off by beyond its
// own truncation: |x|·ey + |y|·ex + ex·ey, in units.
double ProductError(double x, double ex, double y, double ey) { return Up((x * ey + y * ex + ex * ey) * 0x1p-96); }

FastApproximation Invalid() { return {}; }
FastApproximation Valid(I128 value, double error) {
  if (Magnitude(value) >= kLimit || !(error < 0x1p80)) return Invalid();
  return {value, error, true};
}

// A 256-bit unsigned integer.
struct Wide {
  U128 high = 0, low = 0;
};

Wide Multiply(U128 a, U128 b) {
  const U128 mask = ~std::uint64_t{0};
  const U128 a0 = a & mask, a1 = a >> 64, b0 = b & mask, b1 = b >> 64;
  const U128 p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
  const U128 middle = (p00 >> 64) + (p01 & mask) + (p10 & mask);  // < 3 · 2^64
  return {p11 + (p01 >> 64) + (p10 >> 64) + (middle >> 64), (middle << 64) | (p00 & mask)};
}

int BitLength(U128 x) {
  const auto high = static_cast<std::uint64_t>(x >> 64), low = static_cast<std::uint64_t>(x);
  return high != 0 ? 128 - std::countl_zero(high) : 64 - std::countl_zero(low);
}
int BitLength(const Wide& x) { return x.high != 0 ? 128 + BitLength(x.high) : BitLength(x.low); }
bool Bit(const Wide& x, int i) { return ((i >= 128 ? x.high >> (i - 128) : x.low >> i) & 1) != 0; }
bool AnyBelow(const Wide& x, int i) {  // of bits [0, i)
  if (i <= 0) return false;
  if (i >= 128) return x.low != 0 || (i > 128 && (x.high << (256 - i)) != 0);
  return (x.low << (128 - i)) != 0;
}
// x >> shift for 0 < shift < 128, where it fits in 128 bits.
std::optional<U128> ShiftedRight(const Wide& x, int shift) {
  if ((x.high >> shift) != 0) return std::nullopt;
  return (x.high << (128 - shift)) | (x.low >> shift);
}

// ⌊x / d⌋ for d > 0, where it fits in 128 bits.
std::optional<U128> Divided(const Wide& x, U128 d) {
  std::array<std::uint32_t, 8> u{};
  std::array<std::uint32_t, 4> v{};
  for (int i = 0; i < 4; ++i) {
    u[static_cast<std::size_t>(i)] = static_cast<std::uint32_t>(x.low >> (32 * i));
    u[static_cast<std::size_t>(i + 4)] = static_cast<std::uint32_t>(x.high >> (32 * i));
    v[static_cast<std::size_t>(i)] = static_cast<std::uint32_t>(d >> (32 * i));
  }
  std::size_t m = 8, n = 4;
  while (m > 0 && u[m - 1] == 0) --m;
  while (n > 0 && v[n - 1] == 0) --n;
  if (n == 0) return std::nullopt;
  std::array<std::uint32_t, 8> q{};
  if (n == 1) {  // a limb at a time
    std::uint64_t rest = 0;
    for (std::size_t i = m; i-- > 0;) {
      const std::uint64_t t = (rest << 32) | u[i];
      q[i] = static_cast<std::uint32_t>(t / v[0]);
      rest = t % v[0];
    }
  } else if (m >= n) {
    std::array<std::uint32_t, 8 + 4 + 1> scratch{};
    DivideLimbs(u.data(), m, v.data(), n, q.data(), scratch.data());
  }
  if ((q[4] | q[5] | q[6] | q[7]) != 0) return std::nullopt;
  return (U128{q[3]} << 96) | (U128{q[2]} << 64) | (U128{q[1]} << 32) | q[0];
}

I128 Signed(U128 magnitude, bool negative) {
  const auto value = static_cast<I128>(magnitude);
  return negative ? -value : value;
}

// The series' coefficients 4^k / (2k + 1)! and 4^k / (2k)! in units, each
// within 2 (each worked out from the one before and floored).
constexpr int kTerms = 18;  // enough for |x| <= 2: the first left out is below a unit
constexpr std::array<U128, kTerms> SeriesCoefficients(int first_divisor) {
  std::array<U128, kTerms> c{};
  c[0] = kOne;
  for (int k = 1; k < kTerms; ++k) {
    const auto divisor = static_cast<U128>((2 * k + first_divisor - 1) * (2 * k + first_divisor));
    c[static_cast<std::size_t>(k)] = c[static_cast<std::size_t>(k - 1)] * 4 / divisor;
  }
  return c;
}
constexpr std::array<U128, kTerms> kSineCoefficients = SeriesCoefficients(1);    // 4^k / (2k+1)!
constexpr std::array<U128, kTerms> kCosineCoefficients = SeriesCoefficients(0);  // 4^k / (2k)!

// sin and cos of x ± ex units, x in [0, 2]: with y = x²/4 <= 1,
// sin x = x Σ (−1)^k d_k y^k and cos x = Σ (−1)^k c_k y^k, summed from the
// innermost term out (Horner), where every partial sum from k = 1 on lies in
// [0, c_k]: the errors then add up rather than grow.
FastSineCosine SeriesOf(U128 x, double ex) {
  const std::optional<U128> y = ShiftedRight(Multiply(x, x), kFastBits + 2);
  if (!y || *y > kOne) return {};
  const double ey = Up(Units(x) * ex * 0x1p-97 + ex * ex * 0x1p-98) + 1;
  const auto horner = [&](const std::array<U128, kTerms>& c, U128& p, double& ep, int last) {
    p = c[kTerms - 1];
    ep = 2;
    for (int k = kTerms - 2; k >= last; --k) {
      const U128 t = *ShiftedRight(Multiply(*y, p), kFastBits);
      ep = ProductError(Units(*y), ey, Units(p), ep) + 3;  // the coefficient's 2 and the truncation
      p = c[static_cast<std::size_t>(k)] - t;
    }
  };
  FastSineCosine out;
  U128 p = 0;
  double ep = 0;
  horner(kSineCoefficients, p, ep, 0);
  const U128 sine = *ShiftedRight(Multiply(x, p), kFastBits);
  out.sine = Valid(static_cast<I128>(sine), ProductError(Units(x), ex, Units(p), ep) + 2);
  horner(kCosineCoefficients, p, ep, 1);
  // The last step, 1 − y·p, may fall below 0 (x > π/2).
  const U128 t = *ShiftedRight(Multiply(*y, p), kFastBits);
  const double ec = ProductError(Units(*y), ey, Units(p), ep) + 2;
  out.cosine = Valid(static_cast<I128>(kOne) - static_cast<I128>(t), ec);
  return out;
}

}  // namespace

FastApproximation FastExactly(std::int64_t integer) {
  if (integer <= -(std::int64_t{1} << 30) || integer >= (std::int64_t{1} << 30)) return Invalid();
  return Valid(static_cast<I128>(integer) * static_cast<I128>(kOne), 0);
}

FastApproximation operator+(const FastApproximation& a, const FastApproximation& b) {
  if (!a.valid || !b.valid) return Invalid();
  return Valid(a.value + b.value, Up(a.error + b.error));
}

FastApproximation operator-(const FastApproximation& a, const FastApproximation& b) {
  if (!a.valid || !b.valid) return Invalid();
  return Valid(a.value - b.value, Up(a.error + b.error));
}

FastApproximation operator*(const FastApproximation& a, const FastApproximation& b) {
  if (!a.valid || !b.valid) return Invalid();
  // (a + ea)(b + eb) − ab = a·eb + b·ea + ea·eb; the product's last unit lost.
  const std::optional<U128> product = ShiftedRight(Multiply(Magnitude(a.value), Magnitude(b.value)), kFastBits);
  if (!product || *product >= kLimit) return Invalid();
  return Valid(Signed(*product, (a.value < 0) != (b.value < 0)),
               ProductError(Units(a.value), a.error, Units(b.value), b.error) + 1);
}

FastApproximation operator*(const FastApproximation& a, const BigInt& factor) {
  if (!a.valid || factor.BitLength() > 30) return Invalid();
  const std::int64_t k = factor.ToInt64();
  if (k != 0 && Magnitude(a.value) >= kLimit / static_cast<U128>(k < 0 ? -k : k)) return Invalid();
  return Valid(a.value * k, Up(a.error * static_cast<double>(k < 0 ? -k : k)));
}

FastApproximation Quotient(const FastApproximation& a, const FastApproximation& b) {
  // A divisor known to within half of itself, above 0.
  if (!a.valid || !b.valid || b.value <= 0 || !(2 * b.error < Units(b.value))) return Invalid();
  const U128 dividend = Magnitude(a.value);
  const std::optional<U128> q = Divided({dividend >> (128 - kFastBits), dividend << kFastBits}, Magnitude(b.value));
  if (!q || *q >= kLimit) return Invalid();
  // |a/b − a'/b'| <= (|a|·eb + |b|·ea) / (|b|·(|b| − eb)); a unit more lost.
  const double bv = Units(b.value);
  const double spread = (Units(a.value) * b.error + bv * a.error) / (bv * (bv - b.error));
  return Valid(Signed(*q, a.value < 0), Up(spread * 0x1p96) + 1);
}

FastApproximation SquareRoot(const FastApproximation& a) {
  if (!a.valid || a.value <= 0 || !(2 * a.error < Units(a.value))) return Invalid();
  // r = ⌊√(a·2^96)⌋: Newton's steps from the double's root, then checked.
  const auto n = static_cast<U128>(a.value);
  const Wide scaled{n >> (128 - kFastBits), n << kFastBits};
  auto r = static_cast<U128>(std::sqrt(std::ldexp(Units(n), kFastBits)));
  for (int step = 0; step < 2 && r > 0; ++step) {
    const std::optional<U128> q = Divided(scaled, r);
    if (!q) return Invalid();
    r = (r + *q) >> 1;
  }
  const auto above = [&](U128 root) {  // root² > scaled
    const Wide square = Multiply(root, root);
    return square.high > scaled.high || (square.high == scaled.high && square.low > scaled.low);
  };
  for (int fix = 0; fix < 4 && above(r); ++fix) --r;
  for (int fix = 0; fix < 4 && !above(r + 1); ++fix) ++r;
  if (above(r) || !above(r + 1)) return Invalid();
  // |√x − √x'| <= |x − x'| / (2 √min(x, x')), the lower end at least half of a.
  const double low_root = std::sqrt(std::ldexp(Units(n) - a.error, kFastBits));
  return Valid(static_cast<I128>(r), Up(a.error * 0x1p96 / (2 * low_root)) + 1);
}

bool Above0(const FastApproximation& a) { return a.valid && a.value > 0 && a.error < Units(a.value); }
bool Below0(const FastApproximation& a) { return a.valid && a.value < 0 && a.error < Units(a.value); }

FastApproximation FastPi() {
  // ⌊π · 2^96⌋
  const U128 pi = (U128{0x3} << 96) | (U128{0x243f6a88} << 64) | (U128{0x85a308d3} << 32) | U128{0x13198a2e};
  return Valid(static_cast<I128>(pi), 1);
}

FastSineCosine FastSinCosDegrees(const BigInt& numerator, const BigInt& denominator) {
  if (numerator.IsNegative() || denominator.IsNegative() || numerator.BitLength() > 62 ||
      denominator.BitLength() > 55 || BigInt(90) * denominator < numerator) {
    return {};
  }
  // x = π · numerator / (180 · denominator) radians, π's error passed on.
  const FastApproximation pi = FastPi();
  const Wide product = Multiply(static_cast<U128>(pi.value), static_cast<U128>(numerator.ToInt64()));
  const std::optional<U128> x = Divided(product, static_cast<U128>(180 * denominator.ToInt64()));
  if (!x) return {};
  return SeriesOf(*x, 2);
}

FastSineCosine FastSinCosRadians(float radians) {
  const FastApproximation x = FastOfSingle(radians);
  if (!x.valid || x.value > 2 * static_cast<I128>(kOne)) return {};
  return SeriesOf(static_cast<U128>(x.value), x.error);
}

FastApproximation FastOfSingle(float value) {
  if (!(value >= 0) || !std::isfinite(value)) return Invalid();
  int exponent = 0;
  const auto mantissa = static_cast<std::uint64_t>(std::ldexp(std::frexp(value, &exponent), 24));
  const int shift = exponent - 24 + kFastBits;  // value = mantissa · 2^(shift − 96)
  if (shift > 100) return Invalid();
  if (shift >= 0) return Valid(static_cast<I128>(U128{mantissa} << shift), 0);
  if (shift <= -64) return Valid(0, 1);
  return Valid(static_cast<I128>(mantissa >> -shift), 1);
}

FastFactor FastFactorOf(const BigInt& numerator, const BigInt& denominator) {
  if (numerator.IsZero() || numerator.IsNegative() || denominator.IsZero() || denominator.IsNegative()) return {};
  // ⌊numerator · 2^s / denominator⌋ of exactly 128 bits.
  int shift = 127 - numerator.BitLength() + denominator.BitLength();
  const auto quotient = [&] {
    return shift >= 0 ? FloorDivide(numerator << shift, denominator) : FloorDivide(numerator, denominator << -shift);
  };
  BigInt q = quotient();
  if (q.BitLength() < 128) {
    ++shift;
    q = quotient();
  }
  FastFactor factor;
  for (int i = 3; i >= 0; --i) factor.mantissa = (factor.mantissa << 32) | q.Limb(static_cast<std::size_t>(i));
  // Exact where nothing was floored away.
  const bool exact = shift >= 0 ? q * denominator == numerator << shift : q * (denominator << -shift) == numerator;
  factor.width = exact ? 0 : 1;
  factor.exponent = -shift;
  factor.valid = true;
  return factor;
}

FastFactor FastFactorOf(std::uint32_t numerator, std::uint32_t denominator) {
  if (numerator == 0 || denominator == 0) return {};
  // ⌊numerator · 2^s / denominator⌋ of exactly 128 bits, in 128-bit integers.
  int shift = 127 - BitLength(U128{numerator}) + BitLength(U128{denominator});
  const auto shifted = [&] {  // numerator << shift, shift < 160
    return shift >= 128 ? Wide{U128{numerator} << (shift - 128), 0}
                        : Wide{shift == 0 ? 0 : U128{numerator} >> (128 - shift), U128{numerator} << shift};
  };
  U128 q = *Divided(shifted(), denominator);
  if ((q >> 127) == 0) {
    ++shift;
    q = *Divided(shifted(), denominator);
  }
  const Wide back = Multiply(q, denominator), exact = shifted();
  FastFactor factor;
  factor.mantissa = q;
  factor.width = back.high == exact.high && back.low == exact.low ? 0 : 1;
  factor.exponent = -shift;
  factor.valid = true;
  return factor;
}

FastFactor FastFactorOf(Extended value) {
  if (!(value > 0) || IsInf(value)) return {};
  const ExtendedBits bits = ToBits(value);
  if ((bits.significand >> 63) == 0) return {};  // not normal
  FastFactor factor;
  factor.mantissa = U128{bits.significand} << 64;
  factor.exponent = (bits.sign_exponent & 0x7FFF) - kExtendedBias - 127;
  factor.valid = true;
  return factor;
}

FastFactor FastReciprocal(float value) {
  if (!(value > 0) || !std::isfinite(value)) return {};
  int exponent = 0;
  const auto mantissa = static_cast<std::uint64_t>(std::ldexp(std::frexp(value, &exponent), 24));
  // 1 / (mantissa · 2^(exponent − 24)) = (2^150 / mantissa) · 2^(−126 − exponent):
  // 128 bits for the mantissa 2^23, else 127 and one more worked out.
  FastFactor factor;
  factor.mantissa = *Divided({U128{1} << 22, 0}, mantissa);
  factor.exponent = -126 - exponent;
  if ((factor.mantissa >> 127) == 0) {
    factor.mantissa = *Divided({U128{1} << 23, 0}, mantissa);
    --factor.exponent;
  }
  factor.width = 1;
  factor.valid = true;
  return factor;
}

FastFactor operator*(const FastFactor& a, const FastFactor& b) {
  if (!a.valid || !b.valid) return {};
  if (a.width >= (1u << 30) || b.width >= (1u << 30)) return {};
  // [ma, ma + wa] × [mb, mb + wb] from ma·mb's top 128 bits: the rest,
  // ma·wb + mb·wa + wa·wb and the bits dropped, is below (2wa + 2wb + 2) ×
  // 2^shift, each mantissa being below 2^128 and the shift at least 127.
  const Wide product = Multiply(a.mantissa, b.mantissa);  // >= 2^254
  const int shift = BitLength(product) - 128;             // 127 or 128
  FastFactor factor;
  factor.mantissa = shift == 128 ? product.high : *ShiftedRight(product, shift);
  factor.exponent = a.exponent + b.exponent + shift;
  factor.width = 2 * (a.width + b.width) + 2;
  factor.valid = true;
  return factor;
}

std::optional<Extended> RoundedWhenDecided(const FastApproximation& a, const FastFactor& factor) {
  if (!a.valid || !factor.valid || !(a.error < 0x1p100)) return std::nullopt;
  const double ceiling = std::ceil(a.error);
  const U128 error = ceiling < 0x1p63 ? U128{static_cast<std::uint64_t>(ceiling)} : static_cast<U128>(ceiling);
  const U128 magnitude = Magnitude(a.value);
  if (magnitude <= error) return std::nullopt;  // the interval holds 0, or touches it
  // The real lies in [(|a| − e)·m, (|a| + e)·(m + w)] × 2^(exponent − 96).
  const Wide low = Multiply(magnitude - error, factor.mantissa);
  Wide high = Multiply(magnitude + error, factor.mantissa);
  const Wide add = Multiply(magnitude + error, factor.width);
  high.low += add.low;
  high.high += add.high + (high.low < add.low ? 1 : 0);
  // Each end rounded to 64 bits, ties to even: the same bits, the same value.
  const auto rounded = [](const Wide& x, int& length) {
    length = BitLength(x);
    if (length <= 64) return static_cast<std::uint64_t>(x.low) << (64 - length);
    const int dropped = length - 64;
    auto significand = static_cast<std::uint64_t>(dropped >= 128 ? x.high >> (dropped - 128) : *ShiftedRight(x, dropped));
    if (Bit(x, dropped - 1) && (AnyBelow(x, dropped - 1) || (significand & 1) != 0)) {
      if (++significand == 0) {
        significand = std::uint64_t{1} << 63;
        ++length;
      }
    }
    return significand;
  };
  int low_length = 0, high_length = 0;
  const std::uint64_t low_bits = rounded(low, low_length), high_bits = rounded(high, high_length);
  if (low_bits != high_bits || low_length != high_length) return std::nullopt;
  // significand · 2^(length − 64 + exponent − 96), the significand's top bit 2^63.
  const int biased = low_length - 1 + factor.exponent - kFastBits + kExtendedBias;
  if (biased <= 0 || biased >= kExtendedMaxBiased) return std::nullopt;
  ExtendedBits bits;
  bits.significand = low_bits;
  bits.sign_exponent = static_cast<std::uint16_t>(biased | (a.value < 0 ? 0x8000 : 0));
  return FromBits(bits);
}

#else  // no 128-bit integers: every figure is worked out in big integers

FastApproximation FastExactly(std::int64_t) { return {}; }
FastApproximation operator+(const FastApproximation&, const FastApproximation&) { return {}; }
FastApproximation operator-(const FastApproximation&, const FastApproximation&) { return {}; }
FastApproximation operator*(const FastApproximation&, const FastApproximation&) { return {}; }
FastApproximation operator*(const FastApproximation&, const BigInt&) { return {}; }
FastApproximation Quotient(const FastApproximation&, const FastApproximation&) { return {}; }
FastApproximation SquareRoot(const FastApproximation&) { return {}; }
bool Above0(const FastApproximation&) { return false; }
bool Below0(const FastApproximation&) { return false; }
FastApproximation FastPi() { return {}; }
FastSineCosine FastSinCosDegrees(const BigInt&, const BigInt&) { return {}; }
FastSineCosine FastSinCosRadians(float) { return {}; }
FastApproximation FastOfSingle(float) { return {}; }
FastFactor FastFactorOf(const BigInt&, const BigInt&) { return {}; }
FastFactor FastFactorOf(std::uint32_t, std::uint32_t) { return {}; }
FastFactor FastFactorOf(Extended) { return {}; }
FastFactor FastReciprocal(float) { return {}; }
FastFactor operator*(const FastFactor&, const FastFactor&) { return {}; }
std::optional<Extended> RoundedWhenDecided(const FastApproximation&, const FastFactor&) { return std::nullopt; }

#endif

}  // namespace lampe
