// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// Runs widget tests on Qt's offscreen platform, on one 1280x1024 screen (the
// window's designed place fits there) or the one the program names, with the
// program's own application object, and settings of the tests' own.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QStandardPaths>
#include <QtGlobal>

#include "forms/TApplication.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
#ifndef LAMPE_TEST_SCREEN
#define LAMPE_TEST_SCREEN "screen_1280x1024.json"
#endif
  qputenv("QT_QPA_PLATFORM",
          QByteArray("offscreen:configfile=" LAMPE_TEST_DATA "/" LAMPE_TEST_SCREEN));
#ifdef LAMPE_TEST_SCALE_FACTOR
  qputenv("QT_SCALE_FACTOR", QByteArray(LAMPE_TEST_SCALE_FACTOR));
#endif
  // What the windows remember (the lit plane left open) stays with the tests.
  QStandardPaths::setTestModeEnabled(true);
  int qt_argc = 1;
  TApplication application(qt_argc, argv);
  Application->Initialize();
  return RUN_ALL_TESTS();
}
