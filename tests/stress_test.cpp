// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// A long random sequence of user actions through the real form, each checked
// against the core driven by the same actions.
#include <gtest/gtest.h>

#include <QApplication>

#include "tests/support/form_fixture.h"
#include "tests/support/stress_harness.h"

namespace lampe::testing {
namespace {

constexpr long kActions = 10000;

// AddressSanitizer holds freed memory back, so resident memory says nothing there.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kResidentMemoryMeaningful = false;
#else
constexpr bool kResidentMemoryMeaningful = true;
#endif

class Stress : public FormFixture, public ::testing::WithParamInterface<char> {
 protected:
  void SetUp() override { CreateForm(GetParam()); }
};

TEST_P(Stress, RealWindowAgreesWithTheCoreAfterEveryAction) {
  MessageLog shown;
  Application->SetExceptionDisplay([&shown](const std::string& m) { shown.Add(m); });
  StressHarness harness(form(), shown, 20261221);
  long resident_after_warm_up = 0;
  for (long i = 0; i < kActions; ++i) {
    const std::string difference = harness.Step();
    ASSERT_EQ(difference, "") << "after action " << harness.Actions() << ": "
                              << harness.LastAction();
    if (i % 512 == 0) QApplication::processEvents();  // paint now and then, as a user sees it
    if (i == 1000) resident_after_warm_up = ResidentKiB();
  }
  EXPECT_GT(harness.Failures(), kActions / 20);  // the error paths were exercised
  if (kResidentMemoryMeaningful) {
    // No growth beyond noise once Qt's caches are warm.
    EXPECT_LT(ResidentKiB() - resident_after_warm_up, 8 * 1024);
  }
}

INSTANTIATE_TEST_SUITE_P(BothLocales, Stress, ::testing::Values(',', '.'));

}  // namespace
}  // namespace lampe::testing
