// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// The number library against the hardware and the C library, on the same
// operands in the same run: the software Extended's four operations against
// the x87's long double (where there is one), and the two text conversions
// against strtold and snprintf("%.17Lg") over the whole 80-bit range and over
// 1E-19 to 1E19.
#include <benchmark/benchmark.h>

#include <array>
#include <cfloat>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "bench/c_library_value.h"
#include "numeric/decimal_text.h"
#include "numeric/soft_extended.h"
#include "numeric/x87_bits.h"

namespace {

using lampe::Extended;
using lampe::ExtendedBits;

// A finite normal value with a random significand and sign, its binary
// exponent spread evenly over [low, high].
ExtendedBits RandomNormal(std::mt19937_64& random, int low, int high) {
  // The three draws stand in separate statements, so the generator is consumed in a fixed order:
  // exponent, significand, sign.
  const int exponent = std::uniform_int_distribution<int>(low, high)(random);
  // The x87 format stores the leading 1 of the significand explicitly in bit 63; a normal value
  // must have it set.
  const std::uint64_t significand = random() | (std::uint64_t{1} << 63);
  const auto sign = static_cast<std::uint16_t>((random() & 1) << 15);
  // The sign is bit 15 and the biased exponent the 15 bits below it. With the x87 bias of 16383,
  // the widest range used here, -16381 to 16383, becomes 2 to 32766, clear of 0 (zero and
  // denormals) and 32767 (infinities and NaNs).
  return {significand, static_cast<std::uint16_t>(sign | (exponent + lampe::kExtendedBias))};
}


constexpr std::size_t kOperands = 4096;

// Operand pairs whose results stay normal: exponents within ±64.
const std::vector<ExtendedBits>& Operands(int which) {
  // Built on the first call and kept. The fixed seed gives the software and the native benchmarks
  // the same pairs.
  static const auto operands = [] {
    std::mt19937_64 random(20261221);
    std::array<std::vector<ExtendedBits>, 2> pairs;
    for (auto& side : pairs) {
      for (std::size_t i = 0; i < kOperands; ++i) side.push_back(RandomNormal(random, -64, 64));
    }
    return pairs;
  }();
  // `which` is 0 for the left operands and 1 for the right ones; it is not checked.
  return operands[which];
}

// Times one operation over all the operand pairs. `from_bits` decides the number type and runs
// only before the timed loop, so the conversion costs nothing in the result.
template <class Number, class Operation>
void RunOperation(benchmark::State& state, Number (*from_bits)(ExtendedBits), Operation operation) {
  // Only `out` gets its full size here; `a` and `b` start empty and grow below.
  std::vector<Number> a, b, out(kOperands);
  for (std::size_t i = 0; i < kOperands; ++i) {
    a.push_back(from_bits(Operands(0)[i]));
    b.push_back(from_bits(Operands(1)[i]));
  }
  for (auto _ : state) {
    for (std::size_t i = 0; i < kOperands; ++i) out[i] = operation(a[i], b[i]);
    // Letting the pointer escape and then clobbering memory forces the results to be stored;
    // otherwise the compiler could drop the whole loop.
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  // One iteration is a pass over 4096 pairs, so 10 iterations count as 40960 items: the reported
  // time is for a pass, the item rate for single operations.
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kOperands));
}

lampe::SoftExtended SoftOf(ExtendedBits bits) { return lampe::SoftExtended::FromBits(bits); }

// Defines and registers one benchmark; (Add, +) makes BM_SoftAdd. The native macro below makes
// BM_NativeAdd from the same arguments, so the results pair up by name.
#define LAMPE_OPERATION_BENCHMARKS(name, op)                                                       \
  void BM_Soft##name(benchmark::State& state) {                                                    \
    RunOperation(state, SoftOf, [](lampe::SoftExtended x, lampe::SoftExtended y) { return x op y; }); \
  }                                                                                                \
  BENCHMARK(BM_Soft##name);
LAMPE_OPERATION_BENCHMARKS(Add, +)
LAMPE_OPERATION_BENCHMARKS(Subtract, -)
LAMPE_OPERATION_BENCHMARKS(Multiply, *)
LAMPE_OPERATION_BENCHMARKS(Divide, /)

#if LDBL_MANT_DIG == 64
#define LAMPE_NATIVE_BENCHMARKS(name, op)                                                          \
  void BM_Native##name(benchmark::State& state) {                                                  \
    RunOperation(state, lampe::X87Value, [](long double x, long double y) { return x op y; });      \
  }                                                                                                \
  BENCHMARK(BM_Native##name);
LAMPE_NATIVE_BENCHMARKS(Add, +)
LAMPE_NATIVE_BENCHMARKS(Subtract, -)
LAMPE_NATIVE_BENCHMARKS(Multiply, *)
LAMPE_NATIVE_BENCHMARKS(Divide, /)
#endif

// ---------------------------------------------------------------------------
// Conversions over a range of decimal magnitudes.

enum Range { kWholeRange, kNearOne };

// Values spread evenly in binary exponent over the whole finite range
// (1E-4931 to 1E4932), or over 1E-19 to 1E19.
const std::vector<Extended>& Values(Range range) {
  static const auto values = [] {
    std::array<std::vector<Extended>, 2> out;
    std::mt19937_64 random(4932);
    for (std::size_t i = 0; i < kOperands; ++i) {
      // Both sets draw in turn from one generator, so changing either line, or their order,
      // changes the values of both.
      out[kWholeRange].push_back(lampe::FromBits(RandomNormal(random, -16381, 16383)));
      // With a significand from 1 to just under 2, exponents -63 to 63 reach from 2^-63, about
      // 1.08E-19, to just under 2^64, about 1.8E19.
      out[kNearOne].push_back(lampe::FromBits(RandomNormal(random, -63, 63)));
    }
    return out;
  }();
  return values[range];
}

// The texts both parsers read, written with a point because strtold expects one in the C locale.
// They are made at the first call for a range, which the benchmarks do before their timed loops.
const std::vector<std::string>& Texts(Range range) {
  static std::array<std::vector<std::string>, 2> texts;
  if (texts[range].empty()) {
    for (const Extended value : Values(range)) texts[range].push_back(lampe::FloatToStr(value, '.'));
  }
  return texts[range];
}

void BM_FloatToStrOver(benchmark::State& state) {
  const auto& values = Values(static_cast<Range>(state.range(0)));
  std::size_t i = 0;
  // The text goes into a local buffer, as in the snprintf baseline, so neither side returns a
  // std::string.
  char text[lampe::kMaxFloatTextLength];
  for (auto _ : state) {
    benchmark::DoNotOptimize(lampe::FloatToChars(values[i], '.', text));
    benchmark::ClobberMemory();
    if (++i == values.size()) i = 0;
  }
}
// The argument is the Range value itself: near_one:0 is the whole range, near_one:1 the narrow
// one.
BENCHMARK(BM_FloatToStrOver)->ArgName("near_one")->Arg(kWholeRange)->Arg(kNearOne);

void BM_SnprintfOver(benchmark::State& state) {
  std::vector<long double> values;
  // Converted before timing, so the loop measures snprintf alone.
  for (const Extended value : Values(static_cast<Range>(state.range(0)))) values.push_back(lampe::bench::CLibraryValue(value));
  std::size_t i = 0;
  char text[64];
  for (auto _ : state) {
    // The longest text has 25 characters: sign, 17 digits, point, "e", exponent sign and four
    // exponent digits. It fits the buffer with its end mark.
    benchmark::DoNotOptimize(std::snprintf(text, sizeof text, "%.17Lg", values[i]));
    benchmark::ClobberMemory();
    if (++i == values.size()) i = 0;
  }
}
BENCHMARK(BM_SnprintfOver)->ArgName("near_one")->Arg(kWholeRange)->Arg(kNearOne);

void BM_StrToFloatOver(benchmark::State& state) {
  const auto& texts = Texts(static_cast<Range>(state.range(0)));
  std::size_t i = 0;
  for (auto _ : state) {
    Extended value;
    // The return value and `value` are both marked as used, so the compiler can't discard the work
    // behind either.
    benchmark::DoNotOptimize(lampe::ConvertText(texts[i], '.', value));
    benchmark::DoNotOptimize(value);
    if (++i == texts.size()) i = 0;
  }
}
BENCHMARK(BM_StrToFloatOver)->ArgName("near_one")->Arg(kWholeRange)->Arg(kNearOne);

void BM_StrtoldOver(benchmark::State& state) {
  const auto& texts = Texts(static_cast<Range>(state.range(0)));
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(std::strtold(texts[i].c_str(), nullptr));
    if (++i == texts.size()) i = 0;
  }
}
BENCHMARK(BM_StrtoldOver)->ArgName("near_one")->Arg(kWholeRange)->Arg(kNearOne);

}  // namespace
