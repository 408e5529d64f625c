// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#include "numeric/soft_extended.h"

#include <ostream>
#include <utility>
#include "numeric/bit_cast.h"

#include "numeric/uint128.h"

namespace lampe {
namespace {

using uint128::UInt128;

using soft_extended::kIntegerBit;
constexpr std::uint64_t kQuietBit = std::uint64_t{1} << 62;
constexpr int kMinExponent = 1 - kExtendedBias;                       // of a normal number, -16382
constexpr int kMaxExponent = kExtendedMaxBiased - 1 - kExtendedBias;  // 16383

enum class Kind { kZero, kFinite, kInfinity, kNaN, kInvalid };

// A value taken apart: for kFinite, |value| = significand * 2^(exponent - 63)
// with the significand's top bit set (subnormals normalised).
struct Unpacked {
  Kind kind;
  bool negative;
  int exponent;
  std::uint64_t significand;
};

Unpacked Unpack(ExtendedBits bits) {
  const bool negative = (bits.sign_exponent & 0x8000) != 0;
  const int biased = bits.sign_exponent & 0x7FFF;
  std::uint64_t significand = bits.significand;
  if (biased == kExtendedMaxBiased) {
    if ((significand & kIntegerBit) == 0) return {Kind::kInvalid, negative, 0, significand};
    if (significand == kIntegerBit) return {Kind::kInfinity, negative, 0, significand};
    return {Kind::kNaN, negative, 0, significand};
  }
  if (biased == 0) {
    if (significand == 0) return {Kind::kZero, negative, 0, 0};
    // A subnormal (or a pseudo-denormal, whose integer bit is set): the
    // exponent of the smallest normal number.
    const int shift = uint128::LeadingZeros64(significand);
    return {Kind::kFinite, negative, kMinExponent - shift, significand << shift};
  }
  if ((significand & kIntegerBit) == 0)
    return {Kind::kInvalid, negative, 0, significand};  // unnormal
  return {Kind::kFinite, negative, biased - kExtendedBias, significand};
}

constexpr std::uint16_t SignBit(bool negative) { return negative ? 0x8000 : 0; }

SoftExtended Zero(bool negative) { return SoftExtended::FromBits({0, SignBit(negative)}); }
SoftExtended Infinity(bool negative) {
  return SoftExtended::FromBits(
      {kIntegerBit, static_cast<std::uint16_t>(SignBit(negative) | kExtendedMaxBiased)});
}
// The x87's "real indefinite", the result of an invalid operation.
SoftExtended DefaultNaN() {
  return SoftExtended::FromBits({kIntegerBit | kQuietBit, 0x8000 | kExtendedMaxBiased});
}
SoftExtended Quieted(const Unpacked& nan) {
  return SoftExtended::FromBits(
      {nan.significand | kQuietBit,
       static_cast<std::uint16_t>(SignBit(nan.negative) | kExtendedMaxBiased)});
}

// The NaN an operation with a NaN operand gives, as the x87 chooses it, made
// quiet: the one NaN; of a signalling and a quiet one, the quiet one; of two
// alike, the one with the larger significand.
SoftExtended PropagateNaN(const Unpacked& a, const Unpacked& b) {
  if (a.kind == Kind::kNaN && b.kind == Kind::kNaN) {
    const bool a_quiet = (a.significand & kQuietBit) != 0,
               b_quiet = (b.significand & kQuietBit) != 0;
    if (a_quiet != b_quiet) return Quieted(a_quiet ? a : b);
    if (a.significand != b.significand) return Quieted(a.significand > b.significand ? a : b);
    return Quieted(a.negative ? b : a);  // equal significands: the positive one
  }
  return Quieted(a.kind == Kind::kNaN ? a : b);
}

// Rounds |value| = wide * 2^(exponent - 127), wide's top bit set, to the
// format: nearest, ties to even, subnormal below the normal range, infinite
// above it.
SoftExtended RoundAndPack(bool negative, int exponent, UInt128 wide) {
  if (exponent > kMaxExponent) return Infinity(negative);
  if (exponent < kMinExponent) {
    const int shift = kMinExponent - exponent;
    wide = uint128::ShiftRightJamming(wide, shift > 128 ? 128 : shift);
    exponent = kMinExponent;
  }
  std::uint64_t significand = wide.high;
  const std::uint64_t rest = wide.low;
  if (rest > kIntegerBit || (rest == kIntegerBit && (significand & 1) != 0)) {
    if (++significand == 0) {
      significand = kIntegerBit;
      if (++exponent > kMaxExponent) return Infinity(negative);
    }
  }
  if ((significand & kIntegerBit) == 0) {  // subnormal, or zero
    return SoftExtended::FromBits({significand, SignBit(negative)});
  }
  return SoftExtended::FromBits(
      {significand, static_cast<std::uint16_t>(SignBit(negative) | (exponent + kExtendedBias))});
}

// a + b for operands with their signs; subtract when the signs differ.
SoftExtended AddMagnitudes(Unpacked a, Unpacked b, bool subtract) {
  // |a| >= |b| from here on; the result takes a's sign.
  if (a.exponent < b.exponent || (a.exponent == b.exponent && a.significand < b.significand)) {
    std::swap(a, b);
  }
  const int distance = a.exponent - b.exponent;
  const UInt128 wide_a{a.significand, 0};
  const UInt128 wide_b =
      uint128::ShiftRightJamming({b.significand, 0}, distance > 128 ? 128 : distance);
  if (!subtract) {
    bool carry = false;
    UInt128 sum = uint128::Add(wide_a, wide_b, carry);
    int exponent = a.exponent;
    if (carry) {
      sum = uint128::ShiftRightJamming(sum, 1);
      sum.high |= kIntegerBit;
      ++exponent;
    }
    return RoundAndPack(a.negative, exponent, sum);
  }
  const UInt128 difference = uint128::Subtract(wide_a, wide_b);
  if (difference.high == 0 && difference.low == 0) return Zero(false);  // x - x is +0
  const int shift = uint128::LeadingZeros(difference);
  return RoundAndPack(a.negative, a.exponent - shift, uint128::ShiftLeft(difference, shift));
}

SoftExtended AddEncodings(SoftExtended x, SoftExtended y, bool subtract) {
  Unpacked a = Unpack(x.Bits());
  Unpacked b = Unpack(y.Bits());
  if (a.kind == Kind::kInvalid || b.kind == Kind::kInvalid) return DefaultNaN();
  if (a.kind == Kind::kNaN || b.kind == Kind::kNaN) return PropagateNaN(a, b);
  const bool b_negative = b.negative != subtract;
  if (a.kind == Kind::kInfinity || b.kind == Kind::kInfinity) {
    if (a.kind == Kind::kInfinity && b.kind == Kind::kInfinity && a.negative != b_negative) {
      return DefaultNaN();
    }
    return Infinity(a.kind == Kind::kInfinity ? a.negative : b_negative);
  }
  // With a zero the other operand comes back as it is (in its canonical
  // encoding, as the x87 writes it).
  if (b.kind == Kind::kZero) {
    if (a.kind == Kind::kZero) return Zero(a.negative && b_negative);
    return RoundAndPack(a.negative, a.exponent, {a.significand, 0});
  }
  if (a.kind == Kind::kZero) return RoundAndPack(b_negative, b.exponent, {b.significand, 0});
  b.negative = b_negative;
  return AddMagnitudes(a, b, a.negative != b.negative);
}

}  // namespace

namespace soft_extended {

SoftExtended AddAny(SoftExtended a, SoftExtended b, bool subtract) {
  return AddEncodings(a, b, subtract);
}

SoftExtended MultiplyAny(SoftExtended x, SoftExtended y) {
  const Unpacked a = Unpack(x.Bits());
  const Unpacked b = Unpack(y.Bits());
  if (a.kind == Kind::kInvalid || b.kind == Kind::kInvalid) return DefaultNaN();
  if (a.kind == Kind::kNaN || b.kind == Kind::kNaN) return PropagateNaN(a, b);
  const bool negative = a.negative != b.negative;
  if (a.kind == Kind::kInfinity || b.kind == Kind::kInfinity) {
    if (a.kind == Kind::kZero || b.kind == Kind::kZero) return DefaultNaN();
    return Infinity(negative);
  }
  if (a.kind == Kind::kZero || b.kind == Kind::kZero) return Zero(negative);
  UInt128 product = uint128::Multiply(a.significand, b.significand);
  int exponent = a.exponent + b.exponent + 1;
  if ((product.high & kIntegerBit) == 0) {
    product = uint128::ShiftLeft(product, 1);
    --exponent;
  }
  return RoundAndPack(negative, exponent, product);
}

SoftExtended DivideAny(SoftExtended x, SoftExtended y) {
  const Unpacked a = Unpack(x.Bits());
  const Unpacked b = Unpack(y.Bits());
  if (a.kind == Kind::kInvalid || b.kind == Kind::kInvalid) return DefaultNaN();
  if (a.kind == Kind::kNaN || b.kind == Kind::kNaN) return PropagateNaN(a, b);
  const bool negative = a.negative != b.negative;
  if (a.kind == Kind::kInfinity)
    return b.kind == Kind::kInfinity ? DefaultNaN() : Infinity(negative);
  if (b.kind == Kind::kInfinity) return Zero(negative);
  if (b.kind == Kind::kZero) return a.kind == Kind::kZero ? DefaultNaN() : Infinity(negative);
  if (a.kind == Kind::kZero) return Zero(negative);
  int exponent = a.exponent - b.exponent;
  const UInt128 quotient = DivideSignificands(a.significand, b.significand, exponent);
  return RoundAndPack(negative, exponent, quotient);
}

}  // namespace soft_extended

namespace {

// A NaN, or an encoding the x87 refuses: no number at all.
bool NoNumber(const Unpacked& u) { return u.kind == Kind::kNaN || u.kind == Kind::kInvalid; }

// Either side no number: no order holds.
bool Unordered(const Unpacked& a, const Unpacked& b) { return NoNumber(a) || NoNumber(b); }

}  // namespace

namespace soft_extended {

bool EqualAny(SoftExtended x, SoftExtended y) {
  const Unpacked a = Unpack(x.Bits());
  const Unpacked b = Unpack(y.Bits());
  if (Unordered(a, b)) return false;
  if (a.kind == Kind::kZero && b.kind == Kind::kZero) return true;
  return a.kind == b.kind && a.negative == b.negative && a.exponent == b.exponent &&
         a.significand == b.significand;
}

bool LessAny(SoftExtended x, SoftExtended y) {
  const Unpacked a = Unpack(x.Bits());
  const Unpacked b = Unpack(y.Bits());
  if (Unordered(a, b)) return false;
  if (a.kind == Kind::kZero && b.kind == Kind::kZero) return false;
  // Order the magnitudes: zero, then finite by exponent and significand, then infinity.
  const auto rank = [](const Unpacked& u) {
    return u.kind == Kind::kZero ? 0 : u.kind == Kind::kFinite ? 1 : 2;
  };
  const auto magnitude_less = [&](const Unpacked& p, const Unpacked& q) {
    if (rank(p) != rank(q)) return rank(p) < rank(q);
    if (p.kind != Kind::kFinite) return false;
    return p.exponent < q.exponent || (p.exponent == q.exponent && p.significand < q.significand);
  };
  const bool a_negative = a.negative && a.kind != Kind::kZero;
  const bool b_negative = b.negative && b.kind != Kind::kZero;
  if (a_negative != b_negative) return a_negative;
  return a_negative ? magnitude_less(b, a) : magnitude_less(a, b);
}

}  // namespace soft_extended

std::ostream& operator<<(std::ostream& out, SoftExtended value) {
  const std::ios_base::fmtflags flags = out.flags();
  out << std::hex << value.Bits().sign_exponent << ':' << value.Bits().significand;
  out.flags(flags);
  return out;
}


// ---------------------------------------------------------------------------
// Widening and narrowing.

namespace {

// An IEEE binary format narrower than the extended one.
struct BinaryFormat {
  int fraction_bits;  // stored, without the hidden bit
  int bias;
  int exponent_bits;
};

SoftExtended Widened(std::uint64_t bits, const BinaryFormat& format) {
  const int total = 1 + format.exponent_bits + format.fraction_bits;
  const bool negative = ((bits >> (total - 1)) & 1) != 0;
  const int max_biased = (1 << format.exponent_bits) - 1;
  const int biased =
      static_cast<int>((bits >> format.fraction_bits) & static_cast<std::uint64_t>(max_biased));
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << format.fraction_bits) - 1);
  const int align = 63 - format.fraction_bits;
  if (biased == max_biased) {
    if (fraction == 0) return Infinity(negative);
    // Loading a NaN makes it quiet, its payload kept in the leading bits.
    return SoftExtended::FromBits(
        {kIntegerBit | kQuietBit | (fraction << align),
         static_cast<std::uint16_t>(SignBit(negative) | kExtendedMaxBiased)});
  }
  if (biased == 0) {
    if (fraction == 0) return Zero(negative);
    const int shift = uint128::LeadingZeros64(fraction);
    const int exponent = (63 - shift) - format.fraction_bits + 1 - format.bias;
    return SoftExtended::FromBits(
        {fraction << shift,
         static_cast<std::uint16_t>(SignBit(negative) | (exponent + kExtendedBias))});
  }
  return SoftExtended::FromBits(
      {kIntegerBit | (fraction << align),
       static_cast<std::uint16_t>(SignBit(negative) | (biased - format.bias + kExtendedBias))});
}

std::uint64_t Narrowed(SoftExtended value, const BinaryFormat& format) {
  const Unpacked u = Unpack(value.Bits());
  const int total = 1 + format.exponent_bits + format.fraction_bits;
  const std::uint64_t sign = std::uint64_t{u.negative ? 1u : 0u} << (total - 1);
  const std::uint64_t max_biased = (std::uint64_t{1} << format.exponent_bits) - 1;
  const std::uint64_t infinity = sign | (max_biased << format.fraction_bits);
  const std::uint64_t quiet = std::uint64_t{1} << (format.fraction_bits - 1);
  switch (u.kind) {
    case Kind::kZero:
      return sign;
    case Kind::kInfinity:
      return infinity;
    case Kind::kInvalid:
      return (std::uint64_t{1} << (total - 1)) | (max_biased << format.fraction_bits) | quiet;
    case Kind::kNaN:
      return infinity | quiet | ((u.significand & ~kIntegerBit) >> (63 - format.fraction_bits));
    case Kind::kFinite:
      break;
  }
  // The unit of the last place: of the value's own exponent, or of the
  // smallest normal one for a subnormal result.
  const int precision = format.fraction_bits + 1;
  const int min_exponent = 1 - format.bias;
  const int unit = (u.exponent < min_exponent ? min_exponent : u.exponent) - (precision - 1);
  const int dropped = 63 + unit - u.exponent;  // low bits of the significand below the unit
  std::uint64_t kept;
  bool above_half, at_half;
  if (dropped >= 65) {
    kept = 0;
    above_half = false;
    at_half = false;
  } else if (dropped == 64) {
    kept = 0;
    above_half = u.significand > kIntegerBit;
    at_half = u.significand == kIntegerBit;
  } else {
    kept = u.significand >> dropped;
    const std::uint64_t rest = u.significand & ((std::uint64_t{1} << dropped) - 1);
    const std::uint64_t half = std::uint64_t{1} << (dropped - 1);
    above_half = rest > half;
    at_half = rest == half;
  }
  if (above_half || (at_half && (kept & 1) != 0)) ++kept;
  int exponent = unit + (precision - 1);  // of the leading bit when kept is normal
  if (kept >> precision) {                // carried into a new bit
    kept >>= 1;
    ++exponent;
  }
  if ((kept >> (precision - 1)) == 0) return sign | kept;  // subnormal or zero
  if (exponent + format.bias >= static_cast<int>(max_biased)) return infinity;
  return sign | (static_cast<std::uint64_t>(exponent + format.bias) << format.fraction_bits) |
         (kept & ((std::uint64_t{1} << format.fraction_bits) - 1));
}

std::int64_t Truncated(SoftExtended value, int bits) {
  const std::int64_t indefinite = bits == 64 ? INT64_MIN : INT32_MIN;
  const Unpacked u = Unpack(value.Bits());
  if (u.kind == Kind::kZero) return 0;
  if (u.kind != Kind::kFinite) return indefinite;
  if (u.exponent < 0) return 0;
  if (u.exponent >= bits - 1) return indefinite;  // the lowest value itself is the indefinite
  const std::uint64_t magnitude = u.significand >> (63 - u.exponent);
  return u.negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
}

}  // namespace

namespace soft_extended {

SoftExtended WidenAny(std::uint64_t bits, int fraction_bits, int exponent_bits) {
  return Widened(bits, {fraction_bits, (1 << (exponent_bits - 1)) - 1, exponent_bits});
}
std::uint64_t NarrowAny(SoftExtended value, int fraction_bits, int exponent_bits) {
  return Narrowed(value, {fraction_bits, (1 << (exponent_bits - 1)) - 1, exponent_bits});
}

}  // namespace soft_extended
SoftExtended::operator std::int32_t() const {
  return static_cast<std::int32_t>(Truncated(*this, 32));
}
SoftExtended::operator std::int64_t() const { return Truncated(*this, 64); }

}  // namespace lampe
