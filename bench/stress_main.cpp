// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// The long stress run: 100,000 random actions through the real form, each
// checked against the core, with the time and the resident memory.
//   lampe_stress [ACTIONS]
#include <QApplication>
#include <QByteArray>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "numeric/format_settings.h"
#include "forms/TApplication.h"
#include "tests/support/process_memory.h"
#include "tests/support/stress_harness.h"
#include "ui/Unit1.h"

int main(int argc, char** argv) {
  // Text that is not a number reads as 0, and then no action runs.
  const long actions = argc > 1 ? std::atol(argv[1]) : 100000;
  // Qt chooses its platform when the application object is made, so this must come first.
  qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
  // Only the program's name is passed on; ACTIONS is kept from the application.
  int qt_argc = 1;
  TApplication application(qt_argc, argv);
  Application->Initialize();
  lampe::SetDecimalSeparator(',');
  lampe::testing::MessageLog messages;
  Application->SetExceptionDisplay([&](const std::string& m) { messages.Add(m); });
  Application->CreateForm(Form1);
  Form1->show();
  QApplication::processEvents();

  lampe::testing::StressHarness harness(*Form1, messages, 100000);
  // Read after the form is shown and the harness built, so their memory does not count as growth
  // during the run.
  const long resident_start = lampe::testing::ResidentKiB();
  // Holds the start figure unless the run has at least 1,001 actions, since it is replaced only at
  // i == 1000.
  long resident_warm = resident_start;
  const auto start = std::chrono::steady_clock::now();
  for (long i = 0; i < actions; ++i) {
    const std::string difference = harness.Step();
    // An empty text means the form and the core agree. The first difference ends the run with
    // status 1, naming the action that led to it.
    if (!difference.empty()) {
      std::fprintf(stderr, "after action %ld (%s): %s\n", harness.Actions(),
                   harness.LastAction().c_str(), difference.c_str());
      return 1;
    }
    // Runs at i = 0, 512, 1024 and so on, letting the form handle queued events such as repaints;
    // their time is part of the total.
    if (i % 512 == 0) QApplication::processEvents();
    if (i == 1000) resident_warm = lampe::testing::ResidentKiB();
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("%ld actions, %ld failures shown, %.2f s (%.1f us an action)\n", harness.Actions(),
              harness.Failures(), seconds, seconds * 1e6 / static_cast<double>(actions));
  std::printf("resident memory: %ld KiB at start, %ld KiB after 1,000 actions, %ld KiB at the end\n",
              resident_start, resident_warm, lampe::testing::ResidentKiB());
  return 0;
}
