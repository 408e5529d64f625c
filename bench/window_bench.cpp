// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// One slider event through the real form offscreen, against plain Qt doing
// the same visible work in the same run.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QByteArray>

#include "bench/baseline_window.h"
#include "forms/TApplication.h"
#include "ui/Unit1.h"

namespace {

// The program's form, shown offscreen as Form1 for as long as it lives.
struct ShownForm {
  ShownForm() {
    Form1 = &form;
    form.show();
    QApplication::processEvents();
  }
  ~ShownForm() { Form1 = nullptr; }
  TForm1 form;
};

void BM_FormAngleEvent(benchmark::State& state) {
  ShownForm shown;
  int degrees = 7;
  for (auto _ : state) {
    shown.form.TrackBar1->setValue(degrees);
    if (++degrees > 180) degrees = 8;
  }
}
BENCHMARK(BM_FormAngleEvent);

void BM_FormDistanceEvent(benchmark::State& state) {
  ShownForm shown;
  int position = 0;
  for (auto _ : state) {
    shown.form.TrackBar2->setValue(position);
    position = (position + 1) % 9;
  }
}
BENCHMARK(BM_FormDistanceEvent);

void BM_PlainQtBaseline(benchmark::State& state) {
  BaselineWindow window;
  window.show();
  QApplication::processEvents();
  int degrees = 7;
  for (auto _ : state) {
    window.SliderEvent(degrees);
    if (++degrees > 180) degrees = 8;
  }
}
BENCHMARK(BM_PlainQtBaseline);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
  int qt_argc = 1;
  TApplication application(qt_argc, argv);
  Application->Initialize();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
