// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#include "calc/calculator.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "numeric/exceptions.h"
#include "numeric/format_settings.h"
#include "tests/support/case_names.h"
#include "tests/support/fake_window.h"
#include "tests/support/french_text.h"
#include "tests/support/reference_rows.h"

namespace lampe {
namespace {

using testing::FakeWindow;
using testing::LoadConeReferenceRows;
using testing::LoadReferenceRows;
using testing::ReferenceRow;
using testing::WithSeparator;
using testing::WithNoBreakSpaces;

// Drives the calculator through a fake window and compares the texts and state it leaves with
// exact expected figures, down to the last printed digit. Reference rows are replayed through one
// handler per row, once with the comma and once with the point as decimal separator. The remaining
// tests set up a window by hand to pin what a single figure can't show: which slider moved last,
// what survives a failing handler, where the single range ends, and how often the scale button
// recalculates. A slider move to the position it already has fires no change, so the tests move
// away first or call the handler directly.
class ReferenceDigits : public testing::EachSeparator {};

// One reference state reached through its handler, the cone checked first
// where the row says so.
void ExpectRow(const ReferenceRow& row, char separator) {
  // The reference tables run to thousands of rows, so the trace carries the row's whole input; a
  // bare mismatch of two digit strings would not say which row failed.
  SCOPED_TRACE(::testing::Message() << (row.one_metre ? "one-metre " : "fine ")
                                    << (row.angle_moved ? "angle " : "distance ") << row.trackbar1
                                    << ' ' << row.trackbar2 << ' ' << row.edit5 << ' ' << row.edit6
                                    << (row.exact_cone ? " cone" : ""));
  FakeWindow window;
  window[Field::Edit5] = WithSeparator(row.edit5, separator);
  window[Field::Edit6] = WithSeparator(row.edit6, separator);
  // The click comes before the positions are set because it moves the distance slider to 0; after
  // them it would wipe out the row's trackbar2.
  if (row.one_metre) window.Click();
  if (row.exact_cone) window.calculator.CheckBox1Click(window, true);
  // The positions are assigned directly rather than through the Move helpers, so no handler runs
  // until the one the row asks for and the results come from that handler's arithmetic.
  window.trackbar1 = row.trackbar1;
  window.trackbar2 = row.trackbar2;
  // Emptied so that line Edit4 below can tell a handler that left the field alone from one that
  // wrote it.
  window[Field::Edit4] = "";
  if (row.angle_moved) {
    window.calculator.TrackBar1Change(window);
  } else {
    window.calculator.TrackBar2Change(window);
  }
  EXPECT_EQ(window[Field::Edit1], WithSeparator(row.edit1, separator));
  EXPECT_EQ(window[Field::Edit2], WithSeparator(row.edit2, separator));
  EXPECT_EQ(window[Field::Edit3], WithSeparator(row.edit3, separator));
  // A "-" in the table means the handler must not write this field, so the text emptied above is
  // still empty. The other values are whole centimetres and need no separator.
  EXPECT_EQ(window[Field::Edit4], row.edit4 == "-" ? "" : row.edit4);
  EXPECT_EQ(window[Field::Edit7], WithSeparator(row.edit7, separator));
  EXPECT_EQ(window[Field::Edit8], WithSeparator(row.edit8, separator));
  EXPECT_EQ(window[Field::Edit9], WithSeparator(row.edit9, separator));
}

TEST_P(ReferenceDigits, EveryRowThroughItsHandler) {
  const std::vector<ReferenceRow> rows = LoadReferenceRows();
  // A lower bound guards against a table that loads short or empty, which would let the loop pass
  // without checking anything.
  ASSERT_GE(rows.size(), 18u + 48u);
  for (const ReferenceRow& row : rows) ExpectRow(row, GetParam());
}

TEST_P(ReferenceDigits, EveryStateWithTheExactCone) {
  const std::vector<ReferenceRow> rows = LoadConeReferenceRows();
  // The product is the full grid, 6264 rows: 174 is the number of angle positions from 7 to 180,
  // and 9 the number of distance positions from 0 to 8.
  ASSERT_EQ(rows.size(), 2u * 2u * 174u * 9u);
  for (const ReferenceRow& row : rows) ExpectRow(row, GetParam());
}

TEST_P(ReferenceDigits, TheExactConeWithOtherPowersAndEfficacies) {
  const std::vector<ReferenceRow> rows = testing::LoadConeOtherInputRows();
  ASSERT_EQ(rows.size(), 6u * 7u + 4u);
  for (const ReferenceRow& row : rows) ExpectRow(row, GetParam());
}

INSTANTIATE_TEST_SUITE_P(BothSeparators, ReferenceDigits, ::testing::Values(',', '.'),
                         testing::SeparatorName);

// ---------------------------------------------------------------------------

TEST(Calculator, FirstAngleMoveComputesAtHalfAMetre) {
  FakeWindow window;
  window.MoveTrackBar1(30);
  // The distance slider starts at 8, which is 10 + 8 × 5 = 50 cm, and 0.5 squared is exact in a
  // single, so plain equality holds.
  EXPECT_EQ(window.calculator.State().DistanceSq, 0.25f);
  EXPECT_EQ(window[Field::Edit1], "30");
  EXPECT_EQ(window[Field::Edit4], "");  // only the distance slider writes it
}

TEST(Calculator, SliderExtremesAndTheDefaultFlux) {
  FakeWindow window;
  window.MoveTrackBar1(180);
  // Twice the single nearest to 3.141592654, with the extended product's digits.
  EXPECT_EQ(window[Field::Edit2], "6,28318548202515");
  // 0.3f * 26.666666f is a little above 8, although the decimal product is below.
  EXPECT_EQ(window[Field::Edit7], "8,00000012715657");
  // The lowest position: 14 degrees in radians, 2 × 7 × π / 180 = 0.2443, as 180 gives 2π above.
  window.MoveTrackBar1(7);
  EXPECT_EQ(window[Field::Edit1], "7");
  EXPECT_EQ(window[Field::Edit2], "0,244346097111702");
}

TEST(Calculator, PositionSevenDependsOnWhichSliderMovedLast) {
  FakeWindow window;
  window.MoveTrackBar2(7);
  const std::string surface_after_distance = window[Field::Edit3];
  const std::string intensity_after_distance = window[Field::Edit8];
  const float distance_sq_after_distance = window.calculator.State().DistanceSq;
  // The angle slider starts at 7, so it has to leave and come back for its handler to run at the
  // same position.
  window.MoveTrackBar1(8);
  window.MoveTrackBar1(7);
  EXPECT_NE(window[Field::Edit3], surface_after_distance);
  // The intensity is flux over solid angle and doesn't involve the distance, so it stays identical
  // while the surface changes.
  EXPECT_EQ(window[Field::Edit8], intensity_after_distance);
  // For two singles of the same sign, the difference of their bit patterns counts the
  // representable steps between them: the two handlers' squared distances lie two steps apart.
  EXPECT_EQ(std::abs(std::bit_cast<std::int32_t>(window.calculator.State().DistanceSq) -
                     std::bit_cast<std::int32_t>(distance_sq_after_distance)),
            2);
}

TEST(Calculator, ResultFieldsTypedByTheUserAreOverwrittenBeforeUse) {
  FakeWindow window;
  window.MoveTrackBar1(30);
  const std::vector<std::string> before(window.texts.begin(), window.texts.end());
  window[Field::Edit7] = "abc";
  window[Field::Edit8] = "";
  // Called directly since the slider stays at 30. The flux text is read back for the later
  // results, so a stale "abc" would make the handler throw if it weren't rewritten first.
  window.calculator.TrackBar1Change(window);
  EXPECT_EQ(std::vector<std::string>(window.texts.begin(), window.texts.end()), before);
}

// ---------------------------------------------------------------------------
// A failure leaves at the failing step; what was written stays written.

struct FailureCase {
  const char* power;
  const char* efficacy;
  bool power_stored;  // the efficacy failed, the power was read
};

class FailureMidHandler : public ::testing::TestWithParam<FailureCase> {};

TEST_P(FailureMidHandler, KeepsEarlierResultsAndTheOldOutputs) {
  const FailureCase& c = GetParam();
  for (const bool by_distance : {false, true}) {
    SCOPED_TRACE(by_distance ? "TrackBar2Change" : "TrackBar1Change");
    FakeWindow window, control;
    window.MoveTrackBar1(30);  // old outputs to keep
    const std::vector<std::string> before(window.texts.begin(), window.texts.end());
    window[Field::Edit5] = c.power;
    window[Field::Edit6] = c.efficacy;
    // The control keeps the default power and efficacy and makes the same moves, so it shows what
    // the steps before the failure should have written.
    control.MoveTrackBar1(30);
    if (by_distance) {
      EXPECT_THROW(window.MoveTrackBar2(2), Exception);
      control.MoveTrackBar2(2);
    } else {
      EXPECT_THROW(window.MoveTrackBar1(60), Exception);
      control.MoveTrackBar1(60);
    }
    // Written before the failing step: the new values, as a run that succeeds has them.
    for (Field field : {Field::Edit1, Field::Edit2, Field::Edit3, Field::Edit4}) {
      EXPECT_EQ(window[field], control[field]);
    }
    // Proves that the surface really was recalculated; without it, a handler that failed before
    // doing anything could look like one that kept its old outputs.
    EXPECT_NE(window[Field::Edit3], before[FakeWindow::Index(Field::Edit3)]);
    // Not reached: the old texts.
    for (Field field : {Field::Edit7, Field::Edit8, Field::Edit9}) {
      EXPECT_EQ(window[field], before[FakeWindow::Index(field)]);
    }
    // A power that was read stays stored as 2 even though the efficacy then failed; one that could
    // not be read leaves the earlier 0.3.
    EXPECT_EQ(window.calculator.State().Power, c.power_stored ? 2.0f : 0.3f);
    EXPECT_EQ(window.calculator.State().DistanceSq, control.calculator.State().DistanceSq);
  }
}

// The window uses the decimal comma, which is why "0.3" is among the failures. The last case,
// 3,40282357E38, lies just above the midpoint between FLT_MAX and 2^128 and so cannot round down
// into range.
INSTANTIATE_TEST_SUITE_P(
    Inputs, FailureMidHandler,
    ::testing::Values(FailureCase{"", "26,666666", false}, FailureCase{"0.3", "26,666666", false},
                      FailureCase{"2", "abc", true}, FailureCase{"2", "", true},
                      // beyond the single range: refused at the store, not infinity
                      FailureCase{"1E39", "26,666666", false},
                      FailureCase{"-1E39", "26,666666", false}, FailureCase{"2", "1E39", true},
                      FailureCase{"3,40282357E38", "1", false}),
    [](const ::testing::TestParamInfo<FailureCase>& test) {
      // GoogleTest accepts only letters, digits and underscores here and wants names unique, so
      // the typed texts, with their commas, signs and empty strings, are converted first.
      return testing::CaseName(test.index, "Power" + testing::TextInName(test.param.power) + "_Efficacy" +
                                               testing::TextInName(test.param.efficacy));
    });

TEST(Calculator, OverflowIsAClearErrorOfTheFamily) {
  FakeWindow window;
  window[Field::Edit5] = "1E39";
  EXPECT_THROW(window.MoveTrackBar1(30), EOverflow);
  // The largest single still goes through, and so does a tiny value (to zero).
  window[Field::Edit5] = "3,4028235E38";  // between FLT_MAX and the half ulp above it
  // Each move in this test goes to a new angle, so the handler runs every time, whatever the step
  // before did.
  window.MoveTrackBar1(31);
  EXPECT_EQ(window.calculator.State().Power, std::numeric_limits<float>::max());
  // Far below the smallest subnormal single, about 1.4E-45, so the power is stored as zero and the
  // flux is zero too, without an error.
  window[Field::Edit5] = "1E-50";
  window.MoveTrackBar1(32);
  EXPECT_EQ(window[Field::Edit7], "0");
  // Exactly at the tie between FLT_MAX and infinity, 2^128 - 2^103: refused.
  window[Field::Edit5] = "340282356779733661637539395458142568448";
  // FLT_MAX is 2^128 - 2^104 and its last mantissa bit is odd, so rounding ties to even goes up to
  // 2^128, which is out of range.
  EXPECT_THROW(window.MoveTrackBar1(33), EOverflow);
  window[Field::Edit5] = "-340282356779733661637539395458142568448";
  EXPECT_THROW(window.MoveTrackBar1(34), EOverflow);
  // A hair below it, still above FLT_MAX: rounded down to it.
  window[Field::Edit5] = "340282356779733661637539395458142568447";
  // An 80-bit value has 64 mantissa bits, so near 2^128 its steps are 2^64 wide; a difference of 1
  // vanishes when the text is read.
  EXPECT_THROW(window.MoveTrackBar1(35), EOverflow);  // the same 80-bit value as the tie
  window[Field::Edit5] = "3,402823567797336E38";
  // About 6E22 below the tie, thousands of 80-bit steps, so it stays distinct from it and rounds
  // down to FLT_MAX.
  window.MoveTrackBar1(36);
  EXPECT_EQ(window.calculator.State().Power, std::numeric_limits<float>::max());
}

TEST(Calculator, MessagesNameTheFieldAndSayWhatIsWrong) {
  struct Case {
    Field field;
    const char* text;
    const char* message;
  };
  // 1E5000 exceeds even the 80-bit range and fails while being read, whereas 1E39 is read and then
  // refused as a single, hence the two different messages. The "~" marks become no-break spaces
  // before the comparison.
  const Case cases[] = {
      {Field::Edit5, "60 W", "Puissance(w)~: «~60 W~» n'est pas un nombre valide."},
      {Field::Edit6, "", "Efficacité lumineuse(lm/W)~: «~» n'est pas un nombre valide."},
      {Field::Edit5, "0.3",
       "Puissance(w)~: «~0.3~» n'est pas un nombre valide~; le séparateur décimal est «~,~»."},
      {Field::Edit6, "1E5000", "Efficacité lumineuse(lm/W)~: «~1E5000~» est hors de la plage des nombres."},
      {Field::Edit5, "1E39", "Puissance(w)~: «~1E39~» est trop grand~: au plus 3,40282346638529E38."},
      {Field::Edit6, "-1E39",
       "Efficacité lumineuse(lm/W)~: «~-1E39~» est trop petit~: au moins -3,40282346638529E38."},
  };
  for (const Case& c : cases) {
    FakeWindow window;
    window[c.field] = c.text;
    // A try block instead of EXPECT_THROW, because the message has to be examined; the ADD_FAILURE
    // catches a handler that returns normally.
    try {
      window.MoveTrackBar2(3);
      ADD_FAILURE() << "no exception for " << c.text;
    } catch (const Exception& error) {
      EXPECT_EQ(error.Message(), WithNoBreakSpaces(c.message));
    }
  }
}

// ---------------------------------------------------------------------------
// The scale button.

TEST(Button1Click, SwitchesTheScaleAndRecalculatesOnce) {
  FakeWindow window;
  window.Click();  // 8 -> 0: the slider's nested change runs the recalculation
  EXPECT_TRUE(window.calculator.State().LargeScale);
  EXPECT_EQ(window.trackbar2, 0);
  EXPECT_EQ(window[Field::Edit4], "100");
  EXPECT_EQ(window.writes, 7);  // one TrackBar2Change (seven fields), not two
  window.MoveTrackBar2(8);
  // On the large scale a position is worth 100 cm from a start of 100, so position 8 gives 100 + 8
  // × 100 = 900.
  EXPECT_EQ(window[Field::Edit4], "900");
  window.Click();
  EXPECT_FALSE(window.calculator.State().LargeScale);
  EXPECT_EQ(window[Field::Edit4], "10");
}

TEST(Button1Click, AtPositionZeroStillRefreshesEveryField) {
  FakeWindow window;
  window.MoveTrackBar2(0);
  EXPECT_EQ(window[Field::Edit4], "10");
  const int writes_before = window.writes;
  window.Click();  // 0 -> 0: no change event, the click recalculates itself
  EXPECT_EQ(window.writes - writes_before, 7);
  EXPECT_EQ(window[Field::Edit4], "100");
  // At 1 m the surface equals the solid angle of position 7, and the illuminance is the flux over
  // it: 8.0000001 / 0.2443461 = 32.74.
  EXPECT_EQ(window[Field::Edit3], "0,244346097111702");
  EXPECT_EQ(window[Field::Edit9], "32,7404457109024");
  window.Click();
  EXPECT_EQ(window[Field::Edit4], "10");
  // A hundredth of the surface at 1 m, but the digits part from the eighth on, since 0.1 has no
  // exact single.
  EXPECT_EQ(window[Field::Edit3], "0,00244346114406645");
}

TEST(Button1Click, AngleMovesFollowTheSelectedScale) {
  FakeWindow window;
  window.Click();
  window.MoveTrackBar2(5);
  const std::vector<std::string> after_distance(window.texts.begin(), window.texts.end());
  window.MoveTrackBar1(8);
  window.MoveTrackBar1(7);
  // Unlike position 7 on the small scale, here both handlers reach the same distance, so every
  // text must match to the last digit.
  EXPECT_EQ(std::vector<std::string>(window.texts.begin(), window.texts.end()), after_distance);
}

// 1E9 W at 1E9 lm/W: the flux's digits carry into a new decade, 1E18, and
// the intensity and the illuminance are worked out from that text. The
// expected texts are tests/tools/photometry_oracle.py's recalculate().
TEST(Calculator, AFluxThatCarriesIntoANewDecadeThroughTheFields) {
  // The third case can be checked by hand: the exact cone of 120 degrees is 2π(1 - cos 60°) = π,
  // so the intensity is 1E18 / π, and at 4 m the illuminance is a sixteenth of it.
  const struct {
    bool angle_moved, one_metre, cone;
    int trackbar1, trackbar2;
    const char *edit7, *edit8, *edit9;
  } cases[] = {
      {false, false, false, 50, 4, "1E18", "5,7295779223152E17", "6,36619743849138E18"},
      {true, false, false, 50, 4, "1E18", "5,7295779223152E17", "6,36619743849138E18"},
      {false, true, true, 120, 3, "1E18", "3,18309870117556E17", "1,98943668823473E16"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << (c.angle_moved ? "angle " : "distance ") << c.trackbar1 << ' '
                                      << c.trackbar2 << (c.one_metre ? " one-metre" : "") << (c.cone ? " cone" : ""));
    FakeWindow window;
    window[Field::Edit5] = "1E9";
    window[Field::Edit6] = "1E9";
    if (c.one_metre) window.Click();
    if (c.cone) window.calculator.CheckBox1Click(window, true);
    window.trackbar1 = c.trackbar1;
    window.trackbar2 = c.trackbar2;
    // The first two cases differ in nothing but this choice, and both handlers must give the same
    // texts.
    c.angle_moved ? window.calculator.TrackBar1Change(window) : window.calculator.TrackBar2Change(window);
    EXPECT_EQ(window[Field::Edit7], c.edit7);
    EXPECT_EQ(window[Field::Edit8], c.edit8);
    EXPECT_EQ(window[Field::Edit9], c.edit9);
  }
}

}  // namespace
}  // namespace lampe
