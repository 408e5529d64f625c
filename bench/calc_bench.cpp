// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// Conversions and one recalculation on the values a sweep of both sliders
// produces, each against the C library doing comparable work in the same run;
// the recalculation with the exact cone against the same with the model.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "calc/calculator.h"
#include "numeric/decimal_text.h"
#include "numeric/format_settings.h"
#include "bench/c_library_value.h"
#include "calc/photometry.h"
#include "tests/support/fake_window.h"

namespace {

using lampe::Extended;
namespace ph = lampe::photometry;

// Every value the recalculations hand to FloatToStr over all angles and
// positions of both scales.
const std::vector<Extended>& SweepValues() {
  static const std::vector<Extended> values = [] {
    std::vector<Extended> out;
    const float power = 0.3f, efficacy = 26.666666f;
    for (int degrees = 7; degrees <= 180; ++degrees) {
      const float angle = ph::OpeningAngleOf(degrees);
      for (int position = 0; position <= 8; ++position) {
        for (const bool large : {false, true}) {
          const float distance_sq = ph::Square(
              large ? ph::DistanceOf(position, ph::kLargeStep, ph::kLargeOffset)
                    : ph::DistanceOf(position, ph::kFineStep, ph::kFineOffset));
          const Extended flux = ph::Flux(power, efficacy);
          const Extended intensity = ph::Intensity(flux, angle);
          out.insert(out.end(), {Extended(degrees), ph::SolidAngle(angle),
                                 ph::Surface(distance_sq, angle), flux, intensity,
                                 ph::Illuminance(intensity, distance_sq)});
        }
      }
    }
    return out;
  }();
  return values;
}

// The same values as the C library's baseline takes them.
const std::vector<long double>& SweepLongDoubles() {
  static const std::vector<long double> values = [] {
    std::vector<long double> out;
    for (const Extended value : SweepValues()) out.push_back(lampe::bench::CLibraryValue(value));
    return out;
  }();
  return values;
}

// The texts of the same sweep, as the fields hold them.
const std::vector<std::string>& SweepTexts(char separator) {
  static std::vector<std::string> texts[2];
  auto& slot = texts[separator == '.' ? 1 : 0];
  if (slot.empty()) {
    for (const Extended value : SweepValues()) slot.push_back(lampe::FloatToStr(value, separator));
  }
  return slot;
}

void BM_FloatToStr(benchmark::State& state) {
  const auto& values = SweepValues();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(lampe::FloatToStr(values[i], ','));
    if (++i == values.size()) i = 0;
  }
}
BENCHMARK(BM_FloatToStr);

void BM_Snprintf(benchmark::State& state) {
  const auto& values = SweepLongDoubles();
  std::size_t i = 0;
  char buffer[64];
  for (auto _ : state) {
    benchmark::DoNotOptimize(std::snprintf(buffer, sizeof buffer, "%.14Le", values[i]));
    benchmark::ClobberMemory();
    if (++i == values.size()) i = 0;
  }
}
BENCHMARK(BM_Snprintf);

void BM_StrToFloat(benchmark::State& state) {
  const auto& texts = SweepTexts(',');
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(lampe::StrToFloat(texts[i], ','));
    if (++i == texts.size()) i = 0;
  }
}
BENCHMARK(BM_StrToFloat);

void BM_Strtold(benchmark::State& state) {
  const auto& texts = SweepTexts('.');  // the C locale reads points
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(std::strtold(texts[i].c_str(), nullptr));
    if (++i == texts.size()) i = 0;
  }
}
BENCHMARK(BM_Strtold);

// A sweep of the angle slider, with the model's solid angle or (argument 1)
// the exact cone's, whose every new angle costs its correctly rounded value:
// each sweep starts in a new window, whose calculator has worked out none.
void BM_TrackBar1Change(benchmark::State& state) {
  lampe::SetDecimalSeparator(',');
  auto window = std::make_unique<lampe::testing::FakeWindow>();
  const bool cone = state.range(0) != 0;
  if (cone) window->calculator.CheckBox1Click(*window, true);
  int degrees = 7;
  for (auto _ : state) {
    window->trackbar1 = degrees;
    window->calculator.TrackBar1Change(*window);
    benchmark::DoNotOptimize(window->texts);
    if (++degrees > 180) {
      degrees = 7;
      window = std::make_unique<lampe::testing::FakeWindow>();
      if (cone) window->calculator.CheckBox1Click(*window, true);
    }
  }
}
BENCHMARK(BM_TrackBar1Change)->ArgName("cone")->Arg(0)->Arg(1);

}  // namespace
