// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// The answers backwards against the recalculation they end with: a whole
// Return in each target field (the solve, then the recalculation it runs),
// in both models, against one move of the distance slider in the same run
// (bench/targets.sh turns them into ratios with their limit).
#include <benchmark/benchmark.h>

#include <string>

#include "calc/calculator.h"
#include "numeric/format_settings.h"
#include "tests/support/fake_window.h"

namespace {

using lampe::Field;
using lampe::testing::FakeWindow;

// 60 W at 90 lm/W, 50°, 30 cm, each model's solid angle worked out once.
void Prepare(FakeWindow& window, bool cone) {
  lampe::SetDecimalSeparator(',');
  window[Field::Edit5] = "60";
  window[Field::Edit6] = "90";
  window.trackbar1 = 50;
  window.trackbar2 = 4;
  if (cone) window.calculator.CheckBox1Click(window, true);
  window.calculator.TrackBar2Change(window);
}

void BM_TrackBar2Change(benchmark::State& state) {
  FakeWindow window;
  Prepare(window, state.range(0) != 0);
  for (auto _ : state) {
    window.calculator.TrackBar2Change(window);
    benchmark::DoNotOptimize(window.texts);
  }
}
BENCHMARK(BM_TrackBar2Change)->ArgName("cone")->Arg(0)->Arg(1);

// Return in Edit(field + 1) with a figure typed there: the slider to its
// position and its move's recalculation, or the power and Return in Edit5.
void BM_Target(benchmark::State& state) {
  static const char* const kWanted[] = {"", "1", "0,1", "", "", "", "5400", "3000", "500"};
  const auto field = static_cast<Field>(state.range(0));
  FakeWindow window;
  Prepare(window, state.range(1) != 0);
  for (auto _ : state) {
    window[field] = kWanted[static_cast<int>(field)];
    if (field == Field::Edit2 || field == Field::Edit3) {
      const bool angle = field == Field::Edit2;
      const lampe::SliderTarget target =
          window.calculator.TypedPosition(window, field, angle ? 7 : 0, angle ? 180 : 8);
      (angle ? window.trackbar1 : window.trackbar2) = target.position;
      angle ? window.calculator.TrackBar1Change(window) : window.calculator.TrackBar2Change(window);
    } else {
      window[Field::Edit5] = window.calculator.PowerFor(window, field);
      window.calculator.TrackBar2Change(window);
    }
    benchmark::DoNotOptimize(window.texts);
  }
}
BENCHMARK(BM_Target)
    ->ArgNames({"field", "cone"})
    ->ArgsProduct({{1, 2, 6, 7, 8}, {0, 1}});

// The first solid angle wanted with the exact cone: no angle's solid angle
// worked out yet, against a move of the angle slider to a new angle, which
// works out one.
void BM_FirstConeSolidAngleTarget(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    FakeWindow window;
    window[Field::Edit2] = "1";
    window.calculator.CheckBox1Click(window, true);
    state.ResumeTiming();
    const lampe::SliderTarget target = window.calculator.TypedPosition(window, Field::Edit2, 7, 180);
    window.trackbar1 = target.position;
    window.calculator.TrackBar1Change(window);
    benchmark::DoNotOptimize(window.texts);
  }
}
BENCHMARK(BM_FirstConeSolidAngleTarget);

}  // namespace
