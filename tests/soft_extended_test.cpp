// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// The software Extended against the x87 itself, bit for bit: every
// arithmetic operation, widening, narrowing and comparison, on random bit
// patterns and on operands chosen where rounding is hardest.
#include "numeric/soft_extended.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iterator>
#include <random>
#include <vector>

#include "numeric/uint128.h"
#include "numeric/x87_bits.h"

namespace lampe {
namespace {

static_assert(sizeof(long double) >= 10, "the oracle is the x87 format");

ExtendedBits BitsOf(long double value) { return X87Bits(value); }
long double NativeOf(ExtendedBits bits) { return X87Value(bits); }

constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
constexpr int kCases = 1'000'000;

// Operand pairs of one kind: random patterns, or pairs made to be hard.
class Operands {
 public:
  explicit Operands(std::uint64_t seed) : random_(seed) {}

  std::uint64_t Word() { return random_(); }
  int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

  // A valid encoding with the given biased exponent (the integer bit set
  // exactly when the exponent is not zero).
  ExtendedBits Canonical(int biased, std::uint64_t significand, bool negative) {
    significand = biased == 0 ? significand & ~kIntegerBit : significand | kIntegerBit;
    return {significand, static_cast<std::uint16_t>((negative ? 0x8000 : 0) | biased)};
  }
  ExtendedBits Any() {
    // Now and then the ends of the exponent range, so that zeros,
    // subnormals, infinities and NaNs are common enough.
    const int pick = Between(0, 15);
    const int biased = pick == 0   ? 0
                       : pick == 1 ? 0x7FFF
                       : pick == 2 ? Between(0, 70)
                                   : Between(0, 0x7FFF);
    std::uint64_t significand = Word();
    if (pick == 1 && Between(0, 1) == 0) significand = kIntegerBit;  // infinity
    if (pick == 0 && Between(0, 3) == 0) significand = 0;            // zero
    return Canonical(biased, significand, Between(0, 1) == 1);
  }
  ExtendedBits Finite(int biased_low, int biased_high) {
    return Canonical(Between(biased_low, biased_high), Word(), Between(0, 1) == 1);
  }
  ExtendedBits Near(ExtendedBits a, int exponent_offset, std::uint64_t significand) {
    const int biased = std::clamp((a.sign_exponent & 0x7FFF) + exponent_offset, 1, 0x7FFE);
    return Canonical(biased, significand, (a.sign_exponent & 0x8000) != 0);
  }

 private:
  std::mt19937_64 random_;
};

using SoftOperation = std::function<SoftExtended(SoftExtended, SoftExtended)>;
using NativeOperation = std::function<long double(long double, long double)>;

// Runs kCases pairs from make_pair through both and stops at the first difference.
void ExpectSameBits(const char* name, const SoftOperation& soft, const NativeOperation& native,
                    const std::function<std::pair<ExtendedBits, ExtendedBits>()>& make_pair) {
  for (int i = 0; i < kCases; ++i) {
    const auto [a, b] = make_pair();
    const ExtendedBits expected = BitsOf(native(NativeOf(a), NativeOf(b)));
    const ExtendedBits got = (soft(SoftExtended::FromBits(a), SoftExtended::FromBits(b))).Bits();
    if (got != expected) {
      ADD_FAILURE() << std::hex << name << " of " << a.sign_exponent << ':' << a.significand
                    << " and " << b.sign_exponent << ':' << b.significand << " gave "
                    << got.sign_exponent << ':' << got.significand << ", the x87 "
                    << expected.sign_exponent << ':' << expected.significand;
      return;
    }
  }
}

struct Operation {
  const char* name;
  SoftOperation soft;
  NativeOperation native;
};

const Operation kOperations[] = {
    {"+", [](SoftExtended a, SoftExtended b) { return a + b; },
     [](long double a, long double b) { return a + b; }},
    {"-", [](SoftExtended a, SoftExtended b) { return a - b; },
     [](long double a, long double b) { return a - b; }},
    {"*", [](SoftExtended a, SoftExtended b) { return a * b; },
     [](long double a, long double b) { return a * b; }},
    {"/", [](SoftExtended a, SoftExtended b) { return a / b; },
     [](long double a, long double b) { return a / b; }},
};

class Arithmetic : public ::testing::TestWithParam<Operation> {};

TEST_P(Arithmetic, RandomPatterns) {
  Operands operands(1);
  ExpectSameBits(GetParam().name, GetParam().soft, GetParam().native, [&] {
    return std::pair{operands.Any(), operands.Any()};
  });
}

TEST_P(Arithmetic, NearTiesAndCancellation) {
  Operands operands(2);
  ExpectSameBits(GetParam().name, GetParam().soft, GetParam().native, [&] {
    const ExtendedBits a = operands.Finite(1, 0x7FFE);
    switch (operands.Between(0, 5)) {
      case 0:  // b's bits straddle a's last place: sums near a half
        return std::pair{
            a, operands.Near(a, -operands.Between(62, 66),
                             kIntegerBit | (operands.Word() & (operands.Between(0, 1) ? 0 : 3)))};
      case 1:  // times 1.5: a quarter of the products end exactly on a half
        return std::pair{a, operands.Canonical(operands.Between(16300, 16460),
                                               kIntegerBit | (kIntegerBit >> 1), false)};
      case 2: {  // nearly equal: cancellation down to a few bits
        ExtendedBits b = a;
        b.significand ^= operands.Word() >> operands.Between(1, 63);
        b.significand |= kIntegerBit;
        if (operands.Between(0, 1)) b.sign_exponent ^= 0x8000;
        return std::pair{a, b};
      }
      case 3:  // neighbouring exponents, all bits set or nearly
        return std::pair{a, operands.Near(a, operands.Between(-1, 1),
                                          ~std::uint64_t{0} << operands.Between(0, 3))};
      case 4:  // divisors near the ends of the significand's range
        return std::pair{
            a, operands.Near(a, operands.Between(-3, 3),
                             operands.Between(0, 1) ? kIntegerBit + operands.Between(0, 7)
                                                    : ~std::uint64_t{0} - operands.Between(0, 7))};
      default:  // powers of two and their neighbours
        return std::pair{operands.Near(a, 0, kIntegerBit + operands.Between(0, 1)),
                         operands.Near(a, operands.Between(-70, 70), kIntegerBit)};
    }
  });
}

TEST_P(Arithmetic, AcrossTheSubnormalBoundaryAndNearOverflow) {
  Operands operands(3);
  ExpectSameBits(GetParam().name, GetParam().soft, GetParam().native, [&] {
    switch (operands.Between(0, 3)) {
      case 0:  // tiny results
        return std::pair{operands.Finite(0, 200), operands.Finite(0, 200)};
      case 1:  // products and quotients that fall below the normal range
        return std::pair{operands.Finite(1, 8300), operands.Finite(8100, 24700)};
      case 2:  // huge results
        return std::pair{operands.Finite(32600, 0x7FFE), operands.Finite(32600, 0x7FFE)};
      default:  // products and quotients that pass the top
        return std::pair{operands.Finite(24500, 0x7FFE), operands.Finite(8000, 24600)};
    }
  });
}

// The encodings at the edges of the format, canonical or not, drawn against
// each other and against random operands: zeros, the smallest and largest
// subnormals, the smallest normal, the largest finite, infinities, NaNs, and
// the encodings no arithmetic makes (pseudo-denormals, unnormals,
// pseudo-infinities and pseudo-NaNs), each of either sign.
ExtendedBits Boundary(Operands& operands) {
  constexpr std::uint64_t kAllOnes = ~std::uint64_t{0};
  const ExtendedBits edges[] = {
      {0, 0},                                        // zero
      {1, 0},                                        // the smallest subnormal
      {kAllOnes >> 1, 0},                            // the largest subnormal
      {kIntegerBit, 1},                              // the smallest normal
      {kAllOnes, 0x7FFE},                            // the largest finite
      {kIntegerBit, 0x7FFF},                         // infinity
      {kIntegerBit | (kIntegerBit >> 1), 0x7FFF},    // the default NaN
      {kIntegerBit | 1, 0x7FFF},                     // a signalling NaN
      {kIntegerBit | operands.Word(), 0},            // a pseudo-denormal
      {operands.Word() & ~kIntegerBit, static_cast<std::uint16_t>(operands.Between(1, 0x7FFE))},  // an unnormal
      {0, 0x7FFF},                                   // a pseudo-infinity
      {operands.Word() & ~kIntegerBit, 0x7FFF},      // a pseudo-NaN
      {kIntegerBit | (operands.Word() >> operands.Between(1, 63)), 0},  // pseudo-denormals near the smallest normal
  };
  ExtendedBits bits = edges[operands.Between(0, std::size(edges) - 1)];
  if (operands.Between(0, 1)) bits.sign_exponent |= 0x8000;
  return bits;
}

TEST_P(Arithmetic, BoundaryAndNonCanonicalOperands) {
  Operands operands(8);
  ExpectSameBits(GetParam().name, GetParam().soft, GetParam().native, [&] {
    switch (operands.Between(0, 2)) {
      case 0:
        return std::pair{Boundary(operands), Boundary(operands)};
      case 1:
        return std::pair{Boundary(operands), operands.Any()};
      default:
        return std::pair{operands.Any(), Boundary(operands)};
    }
  });
}

// Products whose exact value lies just above or below half the smallest
// subnormal, 2^-16446, whatever way their exponents split: the right shift
// into the subnormal range is wide, and only its sticky bit tells above
// from exactly half.
TEST(Multiply, ProductsNearHalfTheSmallestSubnormal) {
  const Operation& multiply = kOperations[2];
  Operands operands(9);
  ExpectSameBits(multiply.name, multiply.soft, multiply.native, [&] {
    // 2^-16446 = 2^(ea - 16383) * 2^(eb - 16383) with ea + eb - 32766 = -16446 - shift.
    const int shift = operands.Between(-2, 2);
    const int ea = operands.Between(1, 16319);
    const int eb = 32766 - 16446 - shift - ea;
    const std::uint64_t low = static_cast<std::uint64_t>(operands.Between(0, 3));
    const std::uint64_t a = operands.Between(0, 1) ? kIntegerBit + low : ~std::uint64_t{0} - low;
    const std::uint64_t b = operands.Between(0, 1) ? kIntegerBit + static_cast<std::uint64_t>(operands.Between(0, 1))
                                                   : ~std::uint64_t{0};
    return std::pair{operands.Canonical(ea, a, operands.Between(0, 1) == 1),
                     operands.Canonical(std::clamp(eb, 1, 0x7FFE), b, false)};
  });
}

std::string OperationName(const ::testing::TestParamInfo<Operation>& operation) {
  const char symbol = operation.param.name[0];
  return symbol == '+' ? "Add" : symbol == '-' ? "Subtract" : symbol == '*' ? "Multiply" : "Divide";
}

INSTANTIATE_TEST_SUITE_P(X87, Arithmetic, ::testing::ValuesIn(kOperations), OperationName);

TEST(Conversions, WideningFromDoubleFloatAndIntegersIsExact) {
  Operands operands(4);
  for (int i = 0; i < kCases; ++i) {
    const std::uint64_t word = operands.Word();
    const double d = std::bit_cast<double>(word);
    const float f = std::bit_cast<float>(static_cast<std::uint32_t>(word >> 17));
    const auto i64 = static_cast<std::int64_t>(word >> operands.Between(0, 63));
    const auto i32 = static_cast<std::int32_t>(word);
    ASSERT_EQ(SoftExtended(d).Bits(), BitsOf(static_cast<long double>(d))) << std::hex << word;
    ASSERT_EQ(SoftExtended(f).Bits(), BitsOf(static_cast<long double>(f))) << std::hex << word;
    ASSERT_EQ(SoftExtended(i64).Bits(), BitsOf(static_cast<long double>(i64))) << i64;
    ASSERT_EQ(SoftExtended(-i64).Bits(), BitsOf(static_cast<long double>(-i64))) << i64;
    ASSERT_EQ(SoftExtended(i32).Bits(), BitsOf(static_cast<long double>(i32))) << i32;
  }
  EXPECT_EQ(SoftExtended(INT64_MIN).Bits(), BitsOf(static_cast<long double>(INT64_MIN)));
}

TEST(Conversions, NarrowingRoundsAsTheStoresDo) {
  Operands operands(5);
  for (int i = 0; i < kCases; ++i) {
    // Around the ranges of float and double, and across the whole format.
    const int centre = operands.Between(0, 2);
    const ExtendedBits bits = centre == 0   ? operands.Finite(16383 - 160, 16383 + 130)
                              : centre == 1 ? operands.Finite(16383 - 1100, 16383 + 1030)
                                            : operands.Any();
    const SoftExtended soft = SoftExtended::FromBits(bits);
    const long double native = NativeOf(bits);
    ASSERT_EQ(std::bit_cast<std::uint32_t>(static_cast<float>(soft)),
              std::bit_cast<std::uint32_t>(static_cast<float>(native)))
        << std::hex << bits.sign_exponent << ':' << bits.significand;
    ASSERT_EQ(std::bit_cast<std::uint64_t>(static_cast<double>(soft)),
              std::bit_cast<std::uint64_t>(static_cast<double>(native)))
        << std::hex << bits.sign_exponent << ':' << bits.significand;
    const ExtendedBits small = operands.Finite(16383 - 3, 16383 + 64);
    ASSERT_EQ(static_cast<std::int32_t>(SoftExtended::FromBits(small)),
              static_cast<std::int32_t>(NativeOf(small)))
        << std::hex << small.sign_exponent << ':' << small.significand;
    ASSERT_EQ(static_cast<std::int64_t>(SoftExtended::FromBits(small)),
              static_cast<std::int64_t>(NativeOf(small)))
        << std::hex << small.sign_exponent << ':' << small.significand;
  }
}

// Narrowing a value that lies exactly halfway between two subnormal singles
// or doubles, and one unit of its last place to either side: ties go to the
// even one, as the x87's stores do, and the top of the subnormal range
// carries into the smallest normal.
TEST(Conversions, NarrowingHalfwayBetweenSubnormals) {
  // (2k + 1) * 2^(lowest - 1), as an Extended: the midpoint of subnormals k and k + 1.
  const auto midpoint = [](std::uint64_t k, int lowest) {
    const std::uint64_t odd = 2 * k + 1;
    const int width = 64 - std::countl_zero(odd);
    return ExtendedBits{odd << (64 - width), static_cast<std::uint16_t>(kExtendedBias + width - 1 + lowest - 1)};
  };
  Operands operands(10);
  std::vector<std::pair<std::uint64_t, int>> cases;  // k, and the exponent of the smallest subnormal
  for (const auto& [lowest, largest] : {std::pair{-149, (std::uint64_t{1} << 23) - 1},
                                        std::pair{-1074, (std::uint64_t{1} << 52) - 1}}) {
    for (const std::uint64_t k : {std::uint64_t{0}, std::uint64_t{1}, std::uint64_t{2}, std::uint64_t{3},
                                  largest / 2, largest / 2 + 1, largest - 1, largest}) {
      cases.emplace_back(k, lowest);
    }
    for (int i = 0; i < 1000; ++i) cases.emplace_back(operands.Word() & largest, lowest);
  }
  for (const auto& [k, lowest] : cases) {
    const ExtendedBits centre = midpoint(k, lowest);
    for (const int step : {-1, 0, 1}) {
      for (const bool negative : {false, true}) {
        ExtendedBits bits = centre;
        bits.significand += static_cast<std::uint64_t>(step);  // the low bits are zero: no carry
        if (negative) bits.sign_exponent |= 0x8000;
        const SoftExtended soft = SoftExtended::FromBits(bits);
        const long double native = NativeOf(bits);
        if (lowest == -149) {
          ASSERT_EQ(std::bit_cast<std::uint32_t>(static_cast<float>(soft)),
                    std::bit_cast<std::uint32_t>(static_cast<float>(native)))
              << "single, k " << k << ", step " << step << (negative ? ", negative" : "");
        } else {
          ASSERT_EQ(std::bit_cast<std::uint64_t>(static_cast<double>(soft)),
                    std::bit_cast<std::uint64_t>(static_cast<double>(native)))
              << "double, k " << k << ", step " << step << (negative ? ", negative" : "");
        }
      }
    }
  }
}

TEST(Conversions, ComparisonsAgree) {
  Operands operands(6);
  for (int i = 0; i < kCases; ++i) {
    const ExtendedBits a = operands.Any();
    const ExtendedBits b = operands.Between(0, 3) == 0 ? a
                           : operands.Between(0, 1)    ? operands.Any()
                                                       : operands.Near(a, 0, a.significand + 1);
    const SoftExtended x = SoftExtended::FromBits(a), y = SoftExtended::FromBits(b);
    const long double p = NativeOf(a), q = NativeOf(b);
    ASSERT_EQ(x == y, p == q) << std::hex << a.sign_exponent << ':' << a.significand;
    ASSERT_EQ(x < y, p < q) << std::hex << a.sign_exponent << ':' << a.significand;
    ASSERT_EQ(x <= y, p <= q);
    ASSERT_EQ(x > y, p > q);
    ASSERT_EQ(x >= y, p >= q);
    ASSERT_EQ(IsNaN(x), p != p);
    ASSERT_EQ(Abs(x).Bits(), BitsOf(__builtin_fabsl(p)));
    ASSERT_EQ((-x).Bits(), BitsOf(-p));
  }
}

TEST(Conversions, SpecialOperandsAsTheX87TreatsThem) {
  const ExtendedBits one{kIntegerBit, 0x3FFF};
  const ExtendedBits cases[][2] = {
      {{0x4000000000000000, 0x3FFF}, one},  // an unnormal: refused, the default NaN
      {{0, 0x7FFF}, one},                   // a pseudo-infinity: likewise
      {{0xC000000000000001, 0x7FFF}, {0xC000000000000001, 0xFFFF}},  // two NaNs alike but the sign
      {{0xC000000000000001, 0xFFFF}, {0xC000000000000001, 0x7FFF}},
      {{0x8000000000000001, 0x7FFF}, {0x8000000000000001, 0xFFFF}},  // signalling ones
      {{kIntegerBit, 0x7FFF}, {kIntegerBit, 0xFFFF}},                // inf and -inf
      {{0, 0x8000}, {0, 0x0000}},                                    // -0 and +0
      // A NaN and an encoding the x87 refuses, in both orders: the refusal wins.
      {{0xC000000000000001, 0x7FFF}, {0x4000000000000000, 0x3FFF}},  // quiet NaN, unnormal
      {{0x4000000000000000, 0x3FFF}, {0xC000000000000001, 0x7FFF}},
      {{0x8000000000000001, 0x7FFF}, {0, 0x7FFF}},                   // signalling NaN, pseudo-infinity
      {{0, 0xFFFF}, {0x8000000000000001, 0x7FFF}},
      {{0xC000000000000001, 0xFFFF}, {0x4000000000000001, 0x7FFF}},  // quiet NaN, pseudo-NaN
      {{0x4000000000000001, 0x7FFF}, {0xC000000000000001, 0xFFFF}},
      // A pseudo-denormal (integer bit set, exponent zero) is a number: with a NaN, the NaN.
      {{kIntegerBit | 5, 0x0000}, {0xC000000000000001, 0x7FFF}},
      {{0x8000000000000001, 0xFFFF}, {kIntegerBit | 5, 0x8000}},
      {{kIntegerBit | 5, 0x0000}, one},
  };
  for (const auto& [a, b] : cases) {
    for (const Operation& operation : kOperations) {
      EXPECT_EQ(operation.soft(SoftExtended::FromBits(a), SoftExtended::FromBits(b)).Bits(),
                BitsOf(operation.native(NativeOf(a), NativeOf(b))))
          << operation.name << std::hex << ' ' << a.sign_exponent << ':' << a.significand << ' '
          << b.sign_exponent << ':' << b.significand;
    }
  }
}

// Products whose exact value lies below the smallest subnormal, 2^-16445:
// above half of it they round up to it, at half to even (zero), below to zero.
TEST(Conversions, TinyProductsRoundToTheSmallestSubnormalOrToZero) {
  constexpr std::uint64_t kOneAndAHalf = kIntegerBit | (kIntegerBit >> 1);
  const struct {
    std::uint64_t a_significand;  // times 2^-8000
    std::uint64_t b_significand;  // times 2^b_exponent
    int b_exponent;
    std::uint64_t result;  // the significand of a result whose exponent field is 0
  } cases[] = {
      {kIntegerBit | 1, kIntegerBit, -8446, 1},  // 2^-16446 (1 + 2^-63): just above half
      {kIntegerBit, kOneAndAHalf, -8446, 1},     // three quarters: up
      {~std::uint64_t{0}, kIntegerBit, -8446, 1},  // just below a whole one: up
      {kIntegerBit, kIntegerBit, -8446, 0},      // exactly half: to even, zero
      {kIntegerBit, kOneAndAHalf, -8447, 0},     // three eighths: zero
      {kOneAndAHalf, kIntegerBit, -8445, 2},     // one and a half: to even, two
  };
  for (const auto& c : cases) {
    for (const bool negative : {false, true}) {
      const ExtendedBits a{c.a_significand,
                           static_cast<std::uint16_t>((negative ? 0x8000 : 0) | (kExtendedBias - 8000))};
      const ExtendedBits b{c.b_significand, static_cast<std::uint16_t>(kExtendedBias + c.b_exponent)};
      const ExtendedBits got = (SoftExtended::FromBits(a) * SoftExtended::FromBits(b)).Bits();
      EXPECT_EQ(got, BitsOf(NativeOf(a) * NativeOf(b))) << std::hex << c.a_significand;
      EXPECT_EQ(got, (ExtendedBits{c.result, static_cast<std::uint16_t>(negative ? 0x8000 : 0)}))
          << std::hex << c.a_significand << " * " << c.b_significand << " at 2^" << std::dec
          << c.b_exponent;
    }
  }
}

TEST(UInt128, PortableFormsAgreeWithTheCompilers) {
  Operands operands(7);
  for (int i = 0; i < kCases; ++i) {
    const std::uint64_t a = operands.Word() >> operands.Between(0, 40);
    const std::uint64_t b = operands.Word() | (operands.Between(0, 1) ? kIntegerBit : 1);
    ASSERT_EQ(uint128::PortableMultiply(a, b), uint128::Multiply(a, b)) << a << ' ' << b;
    const std::uint64_t high = a % b;
    std::uint64_t portable_remainder = 0, remainder = 0;
    ASSERT_EQ(uint128::PortableDivide(high, b, portable_remainder),
              uint128::Divide(high, b, remainder));
    ASSERT_EQ(portable_remainder, remainder);
  }
}

}  // namespace
}  // namespace lampe
