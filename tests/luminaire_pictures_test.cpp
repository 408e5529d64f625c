// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// The polar curve and the isolux picture: drawn where the figures say, in
// the units they say, and their SVG whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "drawing/picture.h"
#include "luminaire/figures.h"
#include "luminaire/opened.h"
#include "luminaire/pictures.h"

namespace lampe::luminaire {
namespace {

constexpr double kPi = 3.14159265358979323846;

OpenedLuminaire Open(const std::string& name) {
  std::ifstream in(std::filesystem::path(LAMPE_TEST_DATA) / "luminaires" / name, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return OpenLuminaire(bytes.str(), name, Untranslated());
}

bool HasLabel(const drawing::Picture& picture, const std::string& part) {
  return std::any_of(picture.labels.begin(), picture.labels.end(),
                     [&](const drawing::Label& label) { return label.text.find(part) != std::string::npos; });
}

// The 1986 spot: one plane, 1000 800 400 100 0 cd at 0 to 40°, 1000 lm of
// lamps (so 1 cd is 1 cd/klm); its beam falls to 500 cd at 17,5° each side.
TEST(PolarCurve, TheCurveAndTheBeamMarksLieWhereTheFiguresAre) {
  const OpenedLuminaire spot = Open("lm63-1986.ies");
  const drawing::Picture p = PolarCurveOf(spot, ',', Untranslated());
  // Rings of 200 cd/klm up to 1000, on a radius of 230 px from (280, 300).
  const drawing::Point centre{280, 300};
  const double px_per_cd = 230.0 / 1000;
  const drawing::Path& c0 = p.paths[1];
  ASSERT_EQ(c0.ink, drawing::Ink::kFirst);
  const std::vector<drawing::Point>& run = c0.runs.front();
  // γ = 0 straight down; 20° on the C0 side (right) at 400 cd/klm.
  EXPECT_NEAR(run[720].x, centre.x, 1e-9);
  EXPECT_NEAR(run[720].y, centre.y + 1000 * px_per_cd, 1e-9);
  const drawing::Point at20 = run[720 + 80];
  EXPECT_NEAR(at20.x, centre.x + 400 * px_per_cd * std::sin(20 * kPi / 180), 1e-9);
  EXPECT_NEAR(at20.y, centre.y + 400 * px_per_cd * std::cos(20 * kPi / 180), 1e-9);
  // Dark past 40°: at the centre.
  EXPECT_NEAR(run[720 + 200].x, centre.x, 1e-9);

  const auto beam = std::find_if(p.paths.begin(), p.paths.end(),
                                 [](const drawing::Path& path) { return path.ink == drawing::Ink::kBeam; });
  ASSERT_NE(beam, p.paths.end());
  for (const auto& spoke : beam->runs) {
    const double gamma = std::atan2(std::abs(spoke[1].x - centre.x), spoke[1].y - centre.y) * 180 / kPi;
    EXPECT_NEAR(gamma, 17.5, 1e-9);
  }
  EXPECT_TRUE(HasLabel(p, "C0–C180 (cd/klm)"));
  EXPECT_TRUE(HasLabel(p, "faisceau 35° · champ 60°"));
  EXPECT_TRUE(HasLabel(p, "1000"));
}

TEST(PolarCurve, AnAbsoluteFileIsDrawnInCandelas) {
  const drawing::Picture p = PolarCurveOf(Open("isym4-absolute.ldt"), '.', Untranslated());
  EXPECT_FALSE(HasLabel(p, "cd/klm"));
  EXPECT_TRUE(HasLabel(p, "C0–C180 (cd)"));
}

// Seen from above at 2,5 m, the rotational spot's lines are circles, each
// inside the one of the next lower level, crossing C0 where the exact
// plane's rows say the illuminance passes their level.
TEST(Isolux, TheLinesOfARotationalSpotAreNestedCirclesAtTheirLevels) {
  const OpenedLuminaire spot = Open("lm63-1986.ies");
  const Rational height{5, 2};
  const drawing::Picture p = IsoluxOf(spot, height, false, ',', Untranslated());
  // 440 px for 10 m, centred at (280, 280).
  const drawing::Point centre{280, 280};
  const double px_per_m = 440.0 / 10;
  const PlaneBelow plane = PlaneBelowOf(spot.distribution, spot.figures, height);
  std::vector<double> radii;
  std::string levels_seen;
  for (const drawing::Path& path : p.paths) {
    if (path.ink != drawing::Ink::kFirst && path.ink != drawing::Ink::kSecond) continue;
    ASSERT_FALSE(path.runs.empty());
    double low = 1e9, high = 0;
    for (const auto& run : path.runs) {
      for (const drawing::Point& q : run) {
        const double r = std::hypot(q.x - centre.x, q.y - centre.y) / px_per_m;
        low = std::min(low, r);
        high = std::max(high, r);
      }
    }
    EXPECT_LT(high - low, 0.07) << "a circle";
    radii.push_back((low + high) / 2);
  }
  // 160 lx under it (1000 cd / 6,25 m²): 100, 50, 20, 10, 5 and 2 lx.
  ASSERT_EQ(radii.size(), 6u);
  EXPECT_TRUE(HasLabel(p, "Lignes isolux (lx)\u00A0: 100 · 50 · 20 · 10 · 5 · 2"));
  EXPECT_TRUE(std::is_sorted(radii.begin(), radii.end())) << "a higher level lies inside a lower";
  // 100 lx lies between the rows at 10° (0,44 m, 120 lx) and 20° (0,91 m, 53 lx).
  EXPECT_GT(radii[0], static_cast<double>(plane.rows[1].offset));
  EXPECT_LT(radii[0], static_cast<double>(plane.rows[2].offset));
  EXPECT_GT(static_cast<double>(plane.rows[1].illuminance), 100);
  EXPECT_LT(static_cast<double>(plane.rows[2].illuminance), 100);
  EXPECT_TRUE(HasLabel(p, "-5")) << "the marks at −2h";
  EXPECT_TRUE(HasLabel(p, "2,5 m au-dessus du plan"));
}

TEST(Isolux, InFeetTheLinesAreInFootCandles) {
  const drawing::Picture p = IsoluxOf(Open("lm63-1986.ies"), Rational{8, 1}, true, '.', Untranslated());
  // 1000 cd over 64 ft²: 15,6 fc under it.
  EXPECT_TRUE(HasLabel(p, "Lignes isolux (fc)\u00A0: 10 · 5 · 2 · 1 · 0.5 · 0.2"));
  EXPECT_TRUE(HasLabel(p, "C0 → (ft)"));
  EXPECT_TRUE(HasLabel(p, "16"));
}

TEST(PictureSvg, PathsAndLabelsAreWrittenWholeAndEscaped) {
  drawing::Picture p;
  p.width = 100;
  p.height = 50;
  p.title = "A & B <1>";
  p.paths.push_back({{{{0, 0}, {10, 5}}, {{20, 20}, {30, 30.26}}}, drawing::Ink::kSecond, 2, true});
  p.paths.push_back({{}, drawing::Ink::kGrid, 1, false});  // nothing to draw
  p.labels.push_back({{5, 6}, "\"x\" > y", drawing::Ink::kQuiet, drawing::Anchor::kEnd});
  const std::string svg = drawing::SvgOf(p);
  EXPECT_NE(svg.find("<title>A &amp; B &lt;1&gt;</title>"), std::string::npos);
  EXPECT_NE(svg.find("<path d=\"M0.0 0.0 L10.0 5.0 M20.0 20.0 L30.0 30.3\" fill=\"none\" stroke=\"#c00000\" "
                     "stroke-width=\"2.0\" stroke-dasharray=\"6 4\"/>"),
            std::string::npos);
  EXPECT_EQ(svg.find("<path", svg.find("<path") + 1), std::string::npos) << "an empty path is left out";
  EXPECT_NE(svg.find("<text x=\"5.0\" y=\"6.0\" fill=\"#606060\" text-anchor=\"end\">&quot;x&quot; &gt; y</text>"),
            std::string::npos);
  EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
}

}  // namespace
}  // namespace lampe::luminaire
