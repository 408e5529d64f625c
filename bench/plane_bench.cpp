// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// The lit plane's view after a slider move, against that move's
// recalculation in the same run: a sweep of the angle slider (each sweep in
// a new window, as BM_TrackBar1Change has it) and one of the distance
// slider, each move followed by the view of the lit plane and its table
// (bench/plane.sh turns them into ratios with their limits).
#include <benchmark/benchmark.h>

#include <memory>

#include "calc/lit_plane.h"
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
}
BENCHMARK(BM_PlaneAngleSweep)->ArgName("view")->Arg(0)->Arg(1);

void BM_PlaneDistanceSweep(benchmark::State& state) {
  auto window = NewWindow();
  window->form.trackbar1 = 50;
  window->form.calculator.TrackBar1Change(window->form);
  int position = 0;
  for (auto _ : state) {
    window->form.trackbar2 = position;
    window->form.calculator.TrackBar2Change(window->form);
    if (state.range(0) != 0) {
      benchmark::DoNotOptimize(window->views.Of(window->form.calculator.State(), window->form, 8,
                                                lampe::Units::kMetric, ""));
    }
    if (++position > 8) position = 0;
  }
}
BENCHMARK(BM_PlaneDistanceSweep)->ArgName("view")->Arg(0)->Arg(1);

}  // namespace
