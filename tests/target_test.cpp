// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// The answers backwards through the calculator: the power solved for a
// wanted flux, intensity or illuminance, and the slider position for a typed
// solid angle or surface, against tests/tools/target_oracle.py (exact
// rationals on an independent model), on both scales, both models and both
// separators; and every bad target refused with nothing changed.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "calc/calculator.h"
#include "calc/plane_targets.h"
#include "numeric/exceptions.h"
#include "numeric/format_settings.h"
#include "numeric/decimal_text.h"
#include "tests/support/exact_decimal.h"
#include "tests/support/fake_window.h"
#include "tests/support/reference_rows.h"

namespace lampe {
namespace {

using testing::FakeWindow;
using testing::WithSeparator;

// Reads a tab-separated table from the test data folder, dropping the first line as a header. A
// missing file throws, which fails the test instead of leaving it no rows to check. Cells stay as
// text, so "26,666666" reaches the window unrounded. The number of columns is not checked here,
// and the tests index rows directly, so each line needs all the columns its test reads.
std::vector<std::vector<std::string>> LoadTable(const std::string& name) {
  std::ifstream file(std::string(LAMPE_TEST_DATA "/") + name);
  if (!file) throw std::runtime_error("cannot read " + name);
  std::vector<std::vector<std::string>> rows;
  std::string line;
  std::getline(file, line);  // the header
  while (std::getline(file, line)) {
    std::vector<std::string> columns;
    std::istringstream in(line);
    // A tab at the very end of a line adds no empty last column: "a, tab, b, tab" gives two
    // columns, not three.
    for (std::string column; std::getline(in, column, '\t');) columns.push_back(column);
    rows.push_back(columns);
  }
  return rows;
}

// Takes the fifth character as the field's digit: "Edit5" gives '5' - '1' = 4, the enumerator with
// value 4. This relies on Field being numbered from Edit1 = 0 in order, and on one-digit names of
// at least five characters.
Field FieldNamed(const std::string& name) { return static_cast<Field>(name[4] - '1'); }

// A window at a state: the scale selected, the model chosen, the sliders
// at their positions as a move of the distance slider leaves them.
struct State {
  bool one_metre, cone;
  int trackbar1, trackbar2;
  std::string efficacy = "26,666666";
};

// Needs a fresh window: the two flags only switch the scale and the cone on, and a false one
// leaves things as they are. The efficacy goes in first, so that the recalculations that follow
// read it. The slider positions are set directly, and the single TrackBar2Change at the end works
// out the fields from both.
void Reach(FakeWindow& window, const State& state, char separator) {
  window[Field::Edit6] = WithSeparator(state.efficacy, separator);
  if (state.one_metre) window.Click();
  if (state.cone) window.calculator.CheckBox1Click(window, true);
  window.trackbar1 = state.trackbar1;
  window.trackbar2 = state.trackbar2;
  window.calculator.TrackBar2Change(window);
}

// Takes SetUp and TearDown from EachSeparator, so the global decimal separator already matches
// GetParam() when a test body starts.
class Targets : public testing::EachSeparator {};

INSTANTIATE_TEST_SUITE_P(BothSeparators, Targets, ::testing::Values(',', '.'),
                         testing::SeparatorName);

TEST_P(Targets, ThePowerForAWantedFigureIsTheOraclesAndRecalculatesAsReturnInThePowerField) {
  const char separator = GetParam();
  const auto rows = LoadTable("power_targets.tsv");
  // A floor on the row count: an emptied or cut-off table would otherwise pass with little or
  // nothing compared.
  ASSERT_GE(rows.size(), 25u);
  for (const auto& row : rows) {
    SCOPED_TRACE(::testing::Message() << row[0] << ' ' << row[1] << ' ' << row[2] << ' ' << row[3]
                                      << " efficacy " << row[4] << ' ' << row[5] << " = "
                                      << row[6]);
    FakeWindow window;
    Reach(window, {row[0] == "one-metre", row[1] == "cone", std::stoi(row[2]), std::stoi(row[3]),
                   row[4]},
          separator);
    const Field target = FieldNamed(row[5]);
    // Overwrites the figure that Reach had calculated, as a user typing the wanted value would.
    // The power is then solved from this text.
    window[target] = WithSeparator(row[6], separator);
    // Tests for a prefix, so the cell may carry more text after "refused". The snapshot below is
    // taken after the target is typed, so it includes that text.
    if (row[7].rfind("refused", 0) == 0) {
      const auto before = window.texts;
      EXPECT_THROW(window.calculator.PowerFor(window, target), ERangeError);
      EXPECT_EQ(window.texts, before);
      continue;
    }
    // PowerFor returns the power as text, and the test puts it in the field itself. The
    // recalculation below then starts from that rounded text and writes over the typed target, so
    // the last three columns are what the found power really yields, which may differ from the
    // wanted figure in its last digits.
    window[Field::Edit5] = window.calculator.PowerFor(window, target);
    EXPECT_EQ(window[Field::Edit5], WithSeparator(row[7], separator));
    window.calculator.TrackBar2Change(window);
    EXPECT_EQ(window[Field::Edit7], WithSeparator(row[8], separator));
    EXPECT_EQ(window[Field::Edit8], WithSeparator(row[9], separator));
    EXPECT_EQ(window[Field::Edit9], WithSeparator(row[10], separator));
  }
}

// The lit plane's targets: a PPFD or a DLI at the centre, an illuminance at
// the aimed point; each refusal changes no field.
TEST_P(Targets, ThePowerForAWantedPlaneFigureIsTheOracles) {
  const char separator = GetParam();
  const auto rows = LoadTable("plane_power_targets.tsv");
  ASSERT_GE(rows.size(), 12u);
  for (const auto& row : rows) {
    SCOPED_TRACE(::testing::Message() << row[0] << ' ' << row[1] << ' ' << row[2] << ' ' << row[3] << " efficacy "
                                      << row[4] << ' ' << row[5] << " k " << row[6] << " h " << row[7] << " α "
                                      << row[8] << ' ' << row[9] << " = " << row[10]);
    FakeWindow window;
    Reach(window, {row[0] == "one-metre", row[1] == "cone", std::stoi(row[2]), std::stoi(row[3]), row[4]},
          separator);
    PlaneChoices choices;
    choices.aim = AimOf(WithSeparator(row[8], separator), separator);
    choices.plants = PlantsOf(WithSeparator(row[6], separator), WithSeparator(row[7], separator), separator);
    // Both choices must have been understood before the target is tried; otherwise a row marked
    // "refused" could pass merely because its aim or plants were missing.
    ASSERT_TRUE(choices.aim && choices.plants);
    // Any word other than "ppfd" and "dli" is taken as the aim target, and below any word other
    // than "imperial" as metric, so a misspelt cell in the table is not reported as such.
    const PlaneTarget target = row[5] == "ppfd" ? PlaneTarget::kPpfd : row[5] == "dli" ? PlaneTarget::kDli
                                                                                        : PlaneTarget::kAim;
    const Units units = row[9] == "imperial" ? Units::kImperial : Units::kMetric;
    const std::string wanted = WithSeparator(row[10], separator);
    // The wanted figure is passed as an argument and not typed into a field, so this snapshot must
    // hold after a success as well as after a refusal.
    const auto before = window.texts;
    if (row[11] == "refused") {
      EXPECT_THROW(PowerForPlaneTarget(window.calculator, window, target, wanted, choices, units), ERangeError);
    } else {
      EXPECT_EQ(PowerForPlaneTarget(window.calculator, window, target, wanted, choices, units),
                WithSeparator(row[11], separator));
    }
    EXPECT_EQ(window.texts, before);
  }
  // A target without its choice.
  FakeWindow window;
  Reach(window, {false, true, 50, 8}, separator);
  EXPECT_THROW(PowerForPlaneTarget(window.calculator, window, PlaneTarget::kPpfd, "400", {}, Units::kMetric),
               ERangeError);
  // An aim of "0" stands for a lamp that is not tilted, so there is no separate aimed point to
  // solve for.
  PlaneChoices down;
  down.aim = AimOf("0", separator);
  // Written out instead of EXPECT_THROW because the message is compared too. ADD_FAILURE covers
  // the case where nothing is thrown.
  try {
    PowerForPlaneTarget(window.calculator, window, PlaneTarget::kAim, "400", down, Units::kMetric);
    ADD_FAILURE() << "an aim target without an aim";
  } catch (const ERangeError& refusal) {
    EXPECT_EQ(refusal.Message(), "Éclairement voulu au point visé\u00A0: la lampe n'est pas inclinée.");
  }
}

// The typed figure against the same state reached by moving the slider to
// the oracle's position: every field alike, and the note exactly when the
// figure lies beyond the slider's reach.
TEST_P(Targets, ATypedSolidAngleOrSurfaceMovesItsSliderWhereTheOracleSays) {
  const char separator = GetParam();
  const auto rows = LoadTable("position_targets.tsv");
  ASSERT_GE(rows.size(), 15u);
  for (const auto& row : rows) {
    SCOPED_TRACE(::testing::Message() << row[0] << ' ' << row[1] << ' ' << row[2] << ' ' << row[3]
                                      << ' ' << row[4] << " = " << row[5]);
    const State state{row[0] == "one-metre", row[1] == "cone", std::stoi(row[2]),
                      std::stoi(row[3])};
    const Field field = FieldNamed(row[4]);
    // The solid angle belongs to the angle slider, with positions 7 to 180; the surface belongs to
    // the distance slider, with positions 0 to 8. Each call below picks its range and its handler
    // from this flag.
    const bool angle = field == Field::Edit2;
    FakeWindow typed;
    Reach(typed, state, separator);
    typed[field] = WithSeparator(row[5], separator);
    if (row[6] == "refused") {
      const auto before = typed.texts;
      EXPECT_THROW(typed.calculator.TypedPosition(typed, field, angle ? 7 : 0, angle ? 180 : 8),
                   ERangeError);
      EXPECT_EQ(typed.texts, before);
      continue;
    }
    const SliderTarget target =
        typed.calculator.TypedPosition(typed, field, angle ? 7 : 0, angle ? 180 : 8);
    EXPECT_EQ(target.slider, angle ? Slider::TrackBar1 : Slider::TrackBar2);
    EXPECT_EQ(target.position, std::stoi(row[6]));
    EXPECT_EQ(target.note.empty(), row[7] == "within") << target.note;
    (angle ? typed.trackbar1 : typed.trackbar2) = target.position;
    // TypedPosition only names the position. The test moves the slider there and runs the matching
    // handler, which replaces the typed figure with the one for that position.
    angle ? typed.calculator.TrackBar1Change(typed) : typed.calculator.TrackBar2Change(typed);

    FakeWindow moved;
    Reach(moved, state, separator);
    (angle ? moved.trackbar1 : moved.trackbar2) = std::stoi(row[6]);
    angle ? moved.calculator.TrackBar1Change(moved) : moved.calculator.TrackBar2Change(moved);
    // Compares the typed field as well, so the typed text must have given way to the slider's own
    // figure.
    EXPECT_EQ(typed.texts, moved.texts);
  }
}

TEST_P(Targets, AFigureBeyondTheAngleOrDistanceSliderIsNotedWithTheRange) {
  FakeWindow window;
  // 500 lies past the slider's end, so the position stops at 180 and the note gives the range.
  // Typing 180 itself, below, gives the same position without a note.
  window[Field::Edit1] = "500";
  SliderTarget target = window.calculator.TypedPosition(window, Field::Edit1, 7, 180);
  EXPECT_EQ(target.position, 180);
  EXPECT_NE(target.note.find("Angle d'ouverture(°)"), std::string::npos) << target.note;
  EXPECT_NE(target.note.find("de 7 à 180"), std::string::npos) << target.note;
  window[Field::Edit1] = "180";
  EXPECT_EQ(window.calculator.TypedPosition(window, Field::Edit1, 7, 180).note, "");
  // The note speaks in the field's centimetres, not in slider positions: on a fresh window's scale
  // positions 0 to 8 are 10 to 50 cm, so -3 stops at position 0, shown as 10.
  window[Field::Edit4] = "-3";
  target = window.calculator.TypedPosition(window, Field::Edit4, 0, 8);
  EXPECT_EQ(target.position, 0);
  EXPECT_NE(target.note.find("de 10 à 50"), std::string::npos) << target.note;
  EXPECT_NE(target.note.find("il s'arrête à 10"), std::string::npos) << target.note;
}

// The slider's own ends are within its reach: no note there, one just past.
TEST_P(Targets, TheSlidersEndsAreWithinReachAndJustPastThemIsNot) {
  const char s = GetParam();
  // The note depends on the typed figure, not on the position it ends at: "6,9" goes to 7 as "7"
  // does, but lies below the range and is noted. Likewise "9,5" goes to position 0, the place of
  // 10 cm, with a note.
  const struct {
    Field field;
    const char* typed;
    int position;
    bool noted;
  } cases[] = {
      {Field::Edit1, "7", 7, false},    {Field::Edit1, "180", 180, false},
      {Field::Edit1, "6", 7, true},     {Field::Edit1, "6,9", 7, true},
      {Field::Edit1, "181", 180, true}, {Field::Edit4, "10", 0, false},
      {Field::Edit4, "50", 8, false},   {Field::Edit4, "9,5", 0, true},
      {Field::Edit4, "51", 8, true},
  };
  for (const auto& c : cases) {
    FakeWindow window;
    // Starts the distance slider away from both its ends, so that an answer of 0 or 8 cannot be
    // the position it already had.
    window.MoveTrackBar2(3);
    window[c.field] = WithSeparator(c.typed, s);
    const bool angle = c.field == Field::Edit1;
    const SliderTarget target = window.calculator.TypedPosition(window, c.field, angle ? 7 : 0, angle ? 180 : 8);
    EXPECT_EQ(target.position, c.position) << c.typed;
    EXPECT_EQ(!target.note.empty(), c.noted) << c.typed << ": " << target.note;
  }
}

// A wanted solid angle exactly halfway, as 80-bit values, between the shown
// figures of two neighbouring positions goes to the lower; a unit in the
// last place above it, to the upper. In both models.
TEST_P(Targets, AWantedSolidAngleHalfwayBetweenTwoPositionsGoesToTheLower) {
  const char s = GetParam();
  for (const bool cone : {false, true}) {
    SCOPED_TRACE(cone ? "exact cone" : "the program's model");
    // Reads the figure back from the field's text, since the halfway point is meant between the
    // figures as shown, not between unrounded results.
    const auto shown = [&](int position) {
      FakeWindow window;
      if (cone) window.calculator.CheckBox1Click(window, true);
      window.trackbar1 = position;
      window.calculator.TrackBar1Change(window);
      return StrToFloat(window[Field::Edit2], s);
    };
    int ties = 0;
    // Stops below 180 because each step also reads lower + 1. Three ties for each model are
    // enough.
    for (int lower = 7; lower < 180 && ties < 3; ++lower) {
      const Extended a = shown(lower), b = shown(lower + 1);
      const Extended middle = (a + b) / 2;
      // The sum may need one bit more than the 64 of the significand, and is then rounded. With a
      // = 2^63 and b = 2^63 + 1, the middle comes out as 2^63, at distances 0 and 1: not a tie, so
      // the pair is skipped.
      if (!(middle - a == b - middle)) continue;  // no 80-bit value halfway
      ++ties;
      const auto typed = [&](Extended value) {
        // Writes out all the digits of the value, since a rounded text could fall on the other
        // side of the tie. Digits "125" with point 1 become "1,25E0" under the comma.
        const testing::ExactDecimal exact = testing::ExpandExactly(value);
        std::string text = exact.digits.substr(0, 1) + s + exact.digits.substr(1);
        text += "E" + std::to_string(exact.point - 1);
        EXPECT_TRUE(StrToFloat(text, s) == value) << text;  // read back exactly
        FakeWindow window;
        if (cone) window.calculator.CheckBox1Click(window, true);
        window.trackbar1 = 90;
        window.calculator.TrackBar1Change(window);
        // Typed after TrackBar1Change, which writes this field itself and would otherwise erase
        // the text.
        window[Field::Edit2] = text;
        return window.calculator.TypedPosition(window, Field::Edit2, 7, 180).position;
      };
      // Adding one to the significand gives the next larger 80-bit value, as the figure is
      // positive. It is the smallest step that must tip the choice to the upper position.
      ExtendedBits above = ToBits(middle);
      ++above.significand;
      EXPECT_EQ(typed(middle), lower) << "halfway between " << lower << " and " << lower + 1;
      EXPECT_EQ(typed(FromBits(above)), lower + 1) << "just above halfway after " << lower;
    }
    // Without this, a model with no exact tie would pass with nothing tested.
    EXPECT_GE(ties, 1) << "no pair of positions has a halfway 80-bit value";
  }
}

struct BadTarget {
  const char* name;
  Field field;
  const char* text;
  const char* efficacy;
  const char* named_caption;  // the field the message names
  const char* says;           // words the message has
};

// Each kind of bad target: one message that names the field and says why,
// and not a text nor the state changed.
TEST_P(Targets, EachBadTargetSaysWhyAndChangesNothing) {
  const char s = GetParam();
  // A number written with the separator not in force. The string has to outlive the table below,
  // which keeps only its c_str() pointer.
  const std::string other = s == ',' ? "60.5" : "60,5";
  // The limits are those of single precision, about 3.4E38 at the top. An efficacy of 1E39 is
  // beyond it by itself. A flux of 1E41 is a readable number, but at 90 lm/W it asks for about
  // 1.1E39 W; 1E-50 asks for about 1.1E-52 W, below the smallest single above zero.
  const BadTarget cases[] = {
      {"NoNumber", Field::Edit9, "beaucoup", "90", "Eclairement (lux)", "n'est pas un nombre"},
      {"OtherSeparator", Field::Edit8, other.c_str(), "90", "Intensité lumineux(cd)",
       "séparateur décimal"},
      {"Zero", Field::Edit7, "0", "90", "Flux lumineux(lm)", "plus grand que 0"},
      {"Negative", Field::Edit9, "-500", "90", "Eclairement (lux)", "plus grand que 0"},
      {"NegativeSolidAngle", Field::Edit2, "-1", "90", "Angle solide(sr)", "plus grand que 0"},
      {"ZeroSurface", Field::Edit3, "0", "90", "Surface(m²)", "plus grand que 0"},
      {"ZeroEfficacy", Field::Edit9, "500", "0", "Efficacité lumineuse(lm/W)", "plus grand que 0"},
      {"EfficacyNoNumber", Field::Edit9, "500", "x", "Efficacité lumineuse(lm/W)",
       "n'est pas un nombre"},
      {"EfficacyBeyondTheSingles", Field::Edit9, "500", "1E39", "Efficacité lumineuse(lm/W)",
       "trop grand"},
      {"PowerBeyondTheSingles", Field::Edit7, "1E41", "90", "Flux lumineux(lm)",
       "il faudrait une puissance"},
      {"PowerBelowTheSingles", Field::Edit7, "1E-50", "90", "Flux lumineux(lm)",
       "il faudrait une puissance"},
  };
  for (const BadTarget& c : cases) {
    SCOPED_TRACE(c.name);
    FakeWindow window;
    window.MoveTrackBar1(50);
    window[Field::Edit6] = WithSeparator(c.efficacy, s);
    window[c.field] = c.text;  // written as typed, whatever the separator
    const auto texts = window.texts;
    // A copy, because State() refers to the calculator's own state and would show any change on
    // both sides of the comparison.
    const CalculatorState state = window.calculator.State();
    // The count of writes catches a field rewritten with the same text, which comparing the texts
    // would miss.
    const int writes = window.writes;
    // Stays empty when nothing is thrown, and the caption check below then fails, so a bad target
    // that is accepted does not pass unnoticed.
    std::string message;
    try {
      if (c.field == Field::Edit2 || c.field == Field::Edit3) {
        window.calculator.TypedPosition(window, c.field, c.field == Field::Edit2 ? 7 : 0,
                                        c.field == Field::Edit2 ? 180 : 8);
      } else {
        window.calculator.PowerFor(window, c.field);
      }
    } catch (const Exception& error) {
      message = error.Message();
    }
    EXPECT_EQ(message.rfind(c.named_caption, 0), 0u) << message;
    EXPECT_NE(message.find(c.says), std::string::npos) << message;
    EXPECT_EQ(window.texts, texts);
    EXPECT_EQ(window.writes, writes);
    EXPECT_EQ(std::memcmp(&window.calculator.State(), &state, sizeof state), 0);
  }
}

}  // namespace
}  // namespace lampe
