// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// The whole-process yardstick: the baseline window shown offscreen, then
// optionally N slider events' worth of plain Qt work.
//   lampe_baseline [EVENTS]
#include <QApplication>
#include <QByteArray>
#include <cstdlib>

#include "bench/baseline_window.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
  const int events = argc > 1 ? std::atoi(argv[1]) : 0;
  int qt_argc = 1;
  QApplication application(qt_argc, argv);
  BaselineWindow window;
  window.show();
  QApplication::processEvents();  // the first frame
  for (int i = 0; i < events; ++i) window.SliderEvent(7 + i % 174);
  return 0;
}
