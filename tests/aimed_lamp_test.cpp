// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// The aimed lamp's spot and the grower's PPFD and DLI against
// tests/tools/aim_oracle.py (the cone cut by the plane worked out
// geometrically with mpmath, then the nearest 80-bit value): every figure's
// exact value and its text under both separators; and the aims, factors and
// photoperiods refused.
#include "calc/aimed_lamp.h"
#include "calc/aimed_picture.h"
#include "calc/plant_light.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <algorithm>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "numeric/decimal_text.h"
#include "tests/support/reference_rows.h"

namespace lampe {
namespace {

using testing::WithSeparator;

// The parameter is the decimal separator: each TEST_P below runs once with a comma and once with a
// point.
class AimedLamp : public testing::EachSeparator {};
INSTANTIATE_TEST_SUITE_P(BothSeparators, AimedLamp, ::testing::Values(',', '.'), testing::SeparatorName);

// The inputs are stored as the bits of a single, so no decimal conversion can alter them:
// "3f800000" is 1 exactly.
float SingleOf(const std::string& hex) {
  const auto bits = static_cast<std::uint32_t>(std::stoul(hex, nullptr, 16));
  float value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

// "M p E": M·2^E exactly.
Extended ExactOf(const std::string& text) {
  const std::size_t p = text.find('p');
  const std::string digits = text.substr(0, p);
  const bool negative = digits[0] == '-';
  // The digits are read unsigned, which leaves all 64 bits to the magnitude, and the sign is put
  // back afterwards.
  BigInt m = BigInt::FromUnsigned(std::stoull(negative ? digits.substr(1) : digits));
  if (negative) m = -m;
  const int exponent = std::stoi(text.substr(p + 1));
  // A negative exponent goes into the denominator, keeping both sides whole: "3p-1" is 3 over 2,
  // or 1.5, and "-5p2" is -20 over 1.
  return exponent >= 0 ? NearestExtended(m << exponent, 1) : NearestExtended(m, BigInt(1) << -exponent);
}

// Column 0 is the kind, so the data starts at c[1]. A file that cannot be opened yields no rows,
// which the row counts at the end of the tests turn into a failure.
std::vector<std::vector<std::string>> Rows(const std::string& kind) {
  std::ifstream file(LAMPE_TEST_DATA "/aim_figures.tsv");
  std::vector<std::vector<std::string>> rows;
  for (std::string line; std::getline(file, line);) {
    // The tab belongs to the prefix, so a kind that merely begins with the same letters is not
    // taken.
    if (line.rfind(kind + '\t', 0) != 0) continue;
    std::vector<std::string> c;
    std::istringstream in(line);
    // getline gives no column for an empty cell at the very end of a line. The padding to 27
    // columns lets the tests index such a cell as an empty string.
    for (std::string column; std::getline(in, column, '\t');) c.push_back(column);
    while (c.size() < 7 + 2 * 10) c.emplace_back();
    rows.push_back(c);
  }
  return rows;
}

// A figure's text and, where it is a number, its exact value.
void ExpectFigure(const std::string& text, Extended value, const std::string& oracle_text,
                  const std::string& oracle_value, char separator, int figure) {
  EXPECT_EQ(text, WithSeparator(oracle_text, separator)) << figure;
  // A cell without a 'p' holds no number, and then only the text is compared.
  if (oracle_value.find('p') != std::string::npos) {
    // Both fields are compared as bits, so a result one unit off in the last place fails even
    // where its text is the same.
    EXPECT_EQ(ToBits(value).significand, ToBits(ExactOf(oracle_value)).significand) << figure;
    EXPECT_EQ(ToBits(value).sign_exponent, ToBits(ExactOf(oracle_value)).sign_exponent) << figure;
  }
}

TEST_P(AimedLamp, EveryFigureIsTheNearestToTheGeometry) {
  const char separator = GetParam();
  const auto rows = Rows("aim");
  int horizons = 0;
  for (const auto& c : rows) {
    SCOPED_TRACE(c[1] + " " + c[2] + " " + c[3] + " " + c[4] + " α " + c[5]);
    // c[3] is read with a point whichever separator is being tested; only the aim is rewritten for
    // it.
    const PlaneInputs inputs{SingleOf(c[1]), SingleOf(c[2]), 0, StrToFloat(c[3], '.')};
    const std::optional<luminaire::Rational> aim = AimOf(WithSeparator(c[5], separator), separator);
    ASSERT_TRUE(aim);
    const AimedSpot spot = AimedSpotOf(inputs, *aim, c[4] == "imperial" ? Units::kImperial : Units::kMetric);
    const auto texts = AimTexts(spot);
    // The figures stand in pairs from column 6, text then value: figure 2 is in columns 10 and 11.
    for (int i = 0; i < kAimFigures; ++i) ExpectFigure(texts[i], spot.value[i], c[6 + 2 * i], c[7 + 2 * i], separator, i);
    horizons += spot.reaches_horizon ? 1 : 0;
  }
  // A missing or shortened table would otherwise pass with few comparisons or none. The number has
  // to change with the rows of the data file.
  EXPECT_EQ(rows.size(), 70u);
  EXPECT_GT(horizons, 10);  // both sides of α + θ/2 = 90° are in the table
  EXPECT_LT(horizons, 50);
}

TEST_P(AimedLamp, PpfdAndDliAreTheNearestToTheirRealFigures) {
  const char separator = GetParam();
  const auto rows = Rows("plants");
  for (const auto& c : rows) {
    SCOPED_TRACE(c[1] + " " + c[2] + " " + c[3] + " α " + c[4] + " k " + c[5] + " h " + c[6]);
    const PlaneInputs inputs{SingleOf(c[1]), SingleOf(c[2]), 0, StrToFloat(c[3], '.')};
    const std::optional<Plants> plants =
        PlantsOf(WithSeparator(c[5], separator), WithSeparator(c[6], separator), separator);
    ASSERT_TRUE(plants);
    // An aim that AimOf refuses is handed on as an empty optional, without an assertion, unlike
    // the factor and hours above.
    const PlantFigures figures = PlantFiguresOf(inputs, *plants, AimOf(c[4], ','));
    const auto texts = PlantTexts(figures);
    for (int i = 0; i < kPlantFigures; ++i) {
      // These rows have one more input than the aim rows, so the pairs start at column 7.
      ExpectFigure(texts[i], figures.value[i], c[7 + 2 * i], c[8 + 2 * i], separator, i);
    }
  }
  EXPECT_EQ(rows.size(), 56u);
}

// The picture puts each distance under its point and closes the spot's
// outline only where it is an ellipse; every point lies within the frame.
TEST(AimedLampPicture, TheSideViewAndTheSpotFromAbove) {
  // Half the opening plus the aim decides the horizon: 15 + 35 = 50 and 60 + 10 = 70 stay below 90
  // degrees, while 25 + 70 = 95 passes it.
  const struct {
    float degrees;
    const char* aim;
    bool horizon;
  } cases[] = {{30, "35", false}, {50, "70", true}, {120, "10", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.aim);
    const PlaneInputs inputs{c.degrees * 3.14159265f / 180, 36, 600, StrToFloat("800", '.')};
    const luminaire::Rational aim = *AimOf(c.aim, ',');
    const AimedSpot spot = AimedSpotOf(inputs, aim, Units::kMetric);
    // The label and outline checks below depend on this case being the intended one, so the test
    // stops here if it is not.
    ASSERT_EQ(spot.reaches_horizon, c.horizon);
    const auto texts = AimTexts(spot);
    const drawing::Picture picture = AimedSpotPictureOf(inputs, aim, spot, texts, Untranslated(), Units::kMetric);
    std::vector<std::string> labels;
    for (const drawing::Label& label : picture.labels) labels.push_back(label.text);
    for (const AimFigure f : {AimFigure::kAimOffset, AimFigure::kNearOffset}) {
      EXPECT_NE(std::find(labels.begin(), labels.end(), texts[static_cast<int>(f)]), labels.end());
    }
    // Past the horizon the far edge never meets the plane, so an arrow to infinity replaces the
    // distance.
    EXPECT_NE(std::find(labels.begin(), labels.end(), c.horizon ? "→ ∞" : texts[static_cast<int>(AimFigure::kFarOffset)]),
              labels.end());
    for (const drawing::Path& path : picture.paths) {
      for (const auto& run : path.runs) {
        for (const drawing::Point& p : run) {
          EXPECT_TRUE(p.x >= 0 && p.x <= picture.width && p.y >= 0 && p.y <= picture.height) << p.x << ' ' << p.y;
        }
      }
    }
    // The outline is found by its place among the paths. A path drawn before it in
    // AimedSpotPictureOf would shift this index.
    const auto& outline = picture.paths[4].runs.front();  // the spot from above
    // Exact equality is meant: a closed outline ends on the very point it began with.
    const bool closed = outline.front().x == outline.back().x && outline.front().y == outline.back().y;
    EXPECT_EQ(closed, !c.horizon);
  }
}

TEST(AimedLampInputs, PresetsAndRefusals) {
  // Each preset is its factor exactly.
  for (const LightSource& source : kLightSources) {
    const std::optional<Plants> plants = PlantsOf(source.key, "16", ',');
    ASSERT_TRUE(plants) << source.key;
    // A preset keeps its key as `source`, while a typed factor leaves it empty, even when the two
    // factors are equal.
    EXPECT_EQ(plants->source, source.key);
    std::string factor = source.factor;
    // The table writes factors with a point and the test types them with a comma. A factor without
    // a point would make `replace` throw.
    factor.replace(factor.find('.'), 1, ",");
    const std::optional<Plants> typed = PlantsOf(factor, "16", ',');
    ASSERT_TRUE(typed);
    EXPECT_EQ(typed->source, "");
    // Cross-multiplying compares the fractions without rounding or reducing them: 1/50 and 2/100
    // agree because 1 × 100 = 2 × 50.
    EXPECT_EQ(plants->factor.numerator * typed->factor.denominator,
              typed->factor.numerator * plants->factor.denominator);
  }
  // Both ends of the range are taken. The limit applies to the value and not to its spelling:
  // "1e1" is 10 and passes, "9e1" is 90 and does not. A point is refused while the separator is a
  // comma.
  const struct {
    const char* aim;
    bool taken;
  } aims[] = {{"0", true}, {"89", true}, {"35,5", true}, {" 12 ", true}, {"89,0001", false}, {"-1", false},
              {"35.5", false}, {"", false}, {"abc", false}, {"1e1", true}, {"9e1", false}};
  for (const auto& a : aims) EXPECT_EQ(AimOf(a.aim, ',').has_value(), a.taken) << a.aim;
  EXPECT_EQ(AimProblem(Untranslated(), "95"), "Inclinaison\u00A0: «\u00A095\u00A0» n'est pas un nombre de 0 à 89 degrés.");

  // An empty `problem` marks an input that must be accepted.
  const struct {
    const char* source;
    const char* hours;
    const char* problem;
  } plants[] = {
      {"sun", "16", ""},
      {"0,02", "24", ""},
      {"0,02", "0,5", ""},
      {"moon", "16", "Source de lumière\u00A0: «\u00A0moon\u00A0» n'est ni une source connue ni un facteur plus grand que 0."},
      {"0", "16", "Source de lumière\u00A0: «\u00A00\u00A0» n'est ni une source connue ni un facteur plus grand que 0."},
      {"-0,01", "16", "Source de lumière\u00A0: «\u00A0-0,01\u00A0» n'est ni une source connue ni un facteur plus grand que 0."},
      {"sun", "0", "Photopériode\u00A0: «\u00A00\u00A0» n'est pas un nombre d'heures plus grand que 0 et d'au plus 24."},
      {"sun", "24,5", "Photopériode\u00A0: «\u00A024,5\u00A0» n'est pas un nombre d'heures plus grand que 0 et d'au plus 24."},
      {"sun", "16.5", "Photopériode\u00A0: «\u00A016.5\u00A0» n'est pas un nombre d'heures plus grand que 0 et d'au plus 24."},
  };
  for (const auto& p : plants) {
    // PlantsOf and PlantsProblem judge the same input separately, so the two checks together hold
    // them to one verdict: a value exactly when there is no message.
    EXPECT_EQ(PlantsOf(p.source, p.hours, ',').has_value(), std::string(p.problem).empty()) << p.source << p.hours;
    EXPECT_EQ(PlantsProblem(Untranslated(), p.source, p.hours, ','), p.problem);
  }
}

}  // namespace
}  // namespace lampe
