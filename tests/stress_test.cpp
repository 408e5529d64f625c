// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// A long random sequence of user actions through the real form, each checked
// against the core driven by the same actions, and the memory the program
// keeps over the sequence.
#include <gtest/gtest.h>

#include <QApplication>
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <vector>

#include "tests/support/form_fixture.h"
#include "tests/support/process_memory.h"
#include "tests/support/reference_rows.h"
#include "tests/support/stress_harness.h"

namespace lampe::testing {
namespace {

constexpr long kActions = 10000;
// Allocators and Qt's caches settle at their own pace, under emulation too;
// the memory is compared between two windows of actions after that.
constexpr long kWarmUp = 4000;
constexpr long kWindow = 2000;
constexpr long kSampleEvery = 25;
// One block leaked in every ten actions, of any size, is more than this.
constexpr long kBlockLimit = (kActions - kWarmUp - kWindow) / 10;

// AddressSanitizer holds freed memory back, and an emulator's code cache
// grows as new paths run, so resident memory says nothing there; the count
// of live heap blocks still does.
#if defined(__SANITIZE_ADDRESS__) || defined(LAMPE_TEST_UNDER_EMULATOR)
constexpr bool kResidentMemoryMeaningful = false;
#else
constexpr bool kResidentMemoryMeaningful = true;
#endif

struct StressRun {
  std::string difference;  // the first disagreement with the core, if any
  long failures = 0;
  long resident_growth_kib = 0;
  // The fewest live heap blocks in the last window less the fewest in the
  // first after the warm-up: transient caches fill and empty within a window,
  // what is kept for good raises its floor.
  long block_growth = 0;
};

class Stress : public FormFixture, public ::testing::WithParamInterface<char> {
 protected:
  void SetUp() override { CreateForm(GetParam()); }

  // leak_every: 0, or leak a 4-byte block every that many actions.
  StressRun Actions(long leak_every) {
    MessageLog shown;
    Application->SetExceptionDisplay([&shown](const std::string& m) { shown.Add(m); });
    StressHarness harness(form(), shown, 20261221);
    std::vector<void*> leaked;
    leaked.reserve(leak_every ? kActions / leak_every + 1 : 0);
    long resident_after_warm_up = 0;
    long first_floor = LONG_MAX, last_floor = LONG_MAX;
    StressRun run;
    for (long i = 0; i < kActions; ++i) {
      run.difference = harness.Step();
      if (!run.difference.empty()) {
        run.difference = "after action " + std::to_string(harness.Actions()) + ": " +
                         harness.LastAction() + ": " + run.difference;
        break;
      }
      if (leak_every && i % leak_every == 0) leaked.push_back(std::malloc(4));
      if (i % 512 == 0) QApplication::processEvents();  // paint now and then, as a user sees it
      if (i == kWarmUp) resident_after_warm_up = ResidentKiB();
      if (i % kSampleEvery == 0) {
        if (i >= kWarmUp && i < kWarmUp + kWindow) first_floor = std::min(first_floor, LiveHeapBlocks());
        if (i >= kActions - kWindow) last_floor = std::min(last_floor, LiveHeapBlocks());
      }
    }
    run.failures = harness.Failures();
    run.resident_growth_kib = ResidentKiB() - resident_after_warm_up;
    run.block_growth = last_floor - first_floor;
    for (void* block : leaked) std::free(block);
    return run;
  }
};

TEST_P(Stress, RealWindowAgreesWithTheCoreAfterEveryAction) {
  const StressRun run = Actions(0);
  ASSERT_EQ(run.difference, "");
  EXPECT_GT(run.failures, kActions / 20);  // the error paths were exercised
  if (kResidentMemoryMeaningful) {
    // No growth beyond noise once Qt's caches are warm.
    EXPECT_LT(run.resident_growth_kib, 8 * 1024);
  }
  if (LiveHeapBlocks() >= 0) {
    EXPECT_LT(run.block_growth, kBlockLimit) << "live heap blocks";
  }
}

// The block count catches a leak far smaller than resident memory shows:
// 4 bytes in every 8 actions.
TEST_P(Stress, APlantedLeakOfAFewBytesFailsTheMemoryCheck) {
  if (LiveHeapBlocks() < 0) GTEST_SKIP() << "heap blocks cannot be counted under AddressSanitizer";
  const StressRun run = Actions(8);
  ASSERT_EQ(run.difference, "");
  EXPECT_GE(run.block_growth, kBlockLimit);
}

INSTANTIATE_TEST_SUITE_P(BothLocales, Stress, ::testing::Values(',', '.'), testing::SeparatorName);

}  // namespace
}  // namespace lampe::testing
