// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// The lit plane's view after a slider move, against that move's
// recalculation in the same run: a sweep of the angle slider (each sweep in
// a new window, as BM_TrackBar1Change has it) and one of the distance
// slider, each move followed by the view of the lit plane and its table
// (bench/plane.sh turns them into ratios with their limits); and a change of
// the aim or of the grower's light source, with what the view then shows of
// them (bench/choices.sh sets it against the distance slider's move).
#include <benchmark/benchmark.h>

#include <memory>

#include "calc/chosen_figures.h"
#include "calc/lit_plane.h"
#include "numeric/fast_approximation.h"
#include "numeric/format_settings.h"
#include "tests/support/fake_window.h"

namespace {

using lampe::Field;
using lampe::testing::FakeWindow;

// A window and the views of its lit plane, kept as the front ends keep them.
struct Window {
  FakeWindow form;
  lampe::PlaneViews views;
};

std::unique_ptr<Window> NewWindow() {
  lampe::SetDecimalSeparator(',');
  auto window = std::make_unique<Window>();
  window->form[Field::Edit5] = "60";
  window->form[Field::Edit6] = "90";
  window->form.trackbar2 = 4;
  return window;
}

// Argument 1: the view of the lit plane after each move.
void BM_PlaneAngleSweep(benchmark::State& state) {
  auto window = NewWindow();
  int degrees = 7;
  const std::uint64_t fallbacks = lampe::FastStepFallbacks();
  for (auto _ : state) {
    window->form.trackbar1 = degrees;
    window->form.calculator.TrackBar1Change(window->form);
    if (state.range(0) != 0) {
      benchmark::DoNotOptimize(window->views.Of(window->form.calculator.State(), window->form, 8,
                                                lampe::Units::kMetric, ""));
    }
    if (++degrees > 180) {
      degrees = 7;
      window = NewWindow();
    }
  }
  state.counters["fallbacks"] = benchmark::Counter(static_cast<double>(lampe::FastStepFallbacks() - fallbacks),
                                                   benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PlaneAngleSweep)->ArgName("view")->Arg(0)->Arg(1);

void BM_PlaneDistanceSweep(benchmark::State& state) {
  auto window = NewWindow();
  window->form.trackbar1 = 50;
  window->form.calculator.TrackBar1Change(window->form);
  int position = 0;
  const std::uint64_t fallbacks = lampe::FastStepFallbacks();
  for (auto _ : state) {
    window->form.trackbar2 = position;
    window->form.calculator.TrackBar2Change(window->form);
    if (state.range(0) != 0) {
      benchmark::DoNotOptimize(window->views.Of(window->form.calculator.State(), window->form, 8,
                                                lampe::Units::kMetric, ""));
    }
    if (++position > 8) position = 0;
  }
  state.counters["fallbacks"] = benchmark::Counter(static_cast<double>(lampe::FastStepFallbacks() - fallbacks),
                                                   benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PlaneDistanceSweep)->ArgName("view")->Arg(0)->Arg(1);

// Argument 0: the aim changed (35° and 36° in turn); 1: the light source
// (sunlight and sodium in turn, the lamp aimed at 35°). Each change followed
// by the figures, the table's columns and the picture the view shows.
void BM_PlaneChoiceChange(benchmark::State& state) {
  auto window = NewWindow();
  window->form.trackbar1 = 50;
  window->form.calculator.TrackBar1Change(window->form);
  lampe::PlaneChoices choices;
  choices.aim = lampe::AimOf("35", ',');
  choices.plants = lampe::PlantsOf("sun", "16", ',');
  bool other = false;
  const std::uint64_t fallbacks = lampe::FastStepFallbacks();
  for (auto _ : state) {
    other = !other;
    if (state.range(0) == 0) {
      choices.aim = lampe::AimOf(other ? "36" : "35", ',');
    } else {
      choices.plants = lampe::PlantsOf(other ? "hps" : "sun", "16", ',');
    }
    const lampe::CalculatorState& calculator = window->form.calculator.State();
    benchmark::DoNotOptimize(lampe::ChosenViewOf(calculator, window->form, 8, lampe::Units::kMetric, choices));
  }
  // The figures the quick first step left to the big integers, per change.
  state.counters["fallbacks"] = benchmark::Counter(static_cast<double>(lampe::FastStepFallbacks() - fallbacks),
                                                   benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PlaneChoiceChange)->ArgName("plants")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
