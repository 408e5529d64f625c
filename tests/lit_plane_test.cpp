// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// The lit plane's figures of every slider state, on both scales, in both
// models and both units, against tests/tools/plane_oracle.py (mpmath, then
// the nearest 80-bit value, then the program's text), under both
// separators; the view's table, its current row and its refusals; and the
// CSV and SVG it exports.
#include "calc/cone_diagram.h"
#include "calc/lit_plane.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "numeric/decimal_text.h"
#include "numeric/format_settings.h"
#include "tests/support/fake_window.h"
#include "tests/support/reference_rows.h"

namespace lampe {
namespace {

using testing::FakeWindow;
using testing::WithSeparator;

class LitPlane : public testing::EachSeparator {};

INSTANTIATE_TEST_SUITE_P(BothSeparators, LitPlane, ::testing::Values(',', '.'),
                         testing::SeparatorName);

// 60 W at 90 lm/W at 50°, 30 cm, on the fine scale with the model.
void Reach(FakeWindow& window, bool one_metre, bool cone, int trackbar1, int trackbar2,
           const std::string& power, const std::string& efficacy, char separator) {
  window[Field::Edit5] = WithSeparator(power, separator);
  window[Field::Edit6] = WithSeparator(efficacy, separator);
  if (one_metre) window.Click();
  if (cone) window.calculator.CheckBox1Click(window, true);
  window.trackbar1 = trackbar1;
  window.trackbar2 = trackbar2;
  window.calculator.TrackBar2Change(window);
}

TEST_P(LitPlane, EveryFigureOfEveryStateIsTheOraclesText) {
  const char separator = GetParam();
  std::ifstream file(LAMPE_TEST_DATA "/plane_figures.tsv");
  std::string line;
  int rows = 0;
  while (std::getline(file, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> c;
    std::istringstream in(line);
    for (std::string column; std::getline(in, column, '\t');) c.push_back(column);
    SCOPED_TRACE(line);
    FakeWindow window;
    Reach(window, c[0] == "one-metre", c[1] == "cone", std::stoi(c[3]), std::stoi(c[4]), c[5], c[6],
          separator);
    const Units units = c[2] == "imperial" ? Units::kImperial : Units::kMetric;
    const CalculatorState& state = window.calculator.State();
    PlaneInputs inputs{state.OpeningAngle, state.DistanceSq, std::stoi(window[Field::Edit4]),
                       StrToFloat(window[Field::Edit8])};
    const auto texts = PlaneTexts(PlaneFiguresOf(inputs, units));
    for (int i = 0; i < kPlaneFigures; ++i) EXPECT_EQ(texts[i], WithSeparator(c[7 + i], separator));
    Extended distance;
    if (c[13] == "-") {
      EXPECT_FALSE(DistanceFor(inputs.intensity, 500, distance));
    } else {
      ASSERT_TRUE(DistanceFor(inputs.intensity, 500, distance));
      EXPECT_EQ(FloatToStr(distance), WithSeparator(c[13], separator));
    }
    ++rows;
  }
  EXPECT_EQ(rows, 2 * 2 * (174 * 9 + 87 * 9 + 87));
}

// No distance where the intensity or the wanted illuminance is no figure
// above 0, whoever calls: 0, negative or NaN on either side.
TEST(DistanceFor, OnlyFiguresAboveZeroGiveADistance) {
  const Extended zero = StrToFloat("0", '.');
  const Extended nan = zero / zero;
  const struct {
    Extended intensity, wanted;
  } refused[] = {{45, 0}, {45, -500}, {45, nan}, {0, 500}, {-45, 500}, {nan, 500}};
  for (const auto& c : refused) {
    Extended distance = 7;
    EXPECT_FALSE(DistanceFor(c.intensity, c.wanted, distance)) << FloatToStr(c.intensity, ',') << " cd, "
                                                              << FloatToStr(c.wanted, ',') << " lx";
    EXPECT_EQ(distance, 7);
  }
  Extended distance;
  ASSERT_TRUE(DistanceFor(45, 500, distance));
  EXPECT_EQ(FloatToStr(distance, ','), "0,3");
}

TEST_P(LitPlane, TheViewHasARowForEachPositionAndMarksTheCurrentOne) {
  const char separator = GetParam();
  FakeWindow window;
  ViewOfPlane(window.calculator.State(), window, 8, Units::kMetric, "");
  EXPECT_TRUE(ViewOfPlane(window.calculator.State(), window, 8, Units::kMetric, "").table.empty())
      << "nothing before the first recalculation";
  Reach(window, false, false, 50, 4, "60", "90", separator);
  PlaneView view = ViewOfPlane(window.calculator.State(), window, 8, Units::kMetric, "500");
  ASSERT_EQ(view.table.size(), 9u);
  EXPECT_EQ(view.current_row, 4);
  EXPECT_EQ(view.table[4], view.current);
  EXPECT_EQ(view.current[1], WithSeparator("0,279784602064648", separator));
  EXPECT_EQ(view.wanted_distance, WithSeparator("2,4875578698998", separator));
  // A move of the angle slider at position 7 stores another squared distance
  // than the distance slider's, which the table's row keeps.
  window.trackbar2 = 7;
  window.calculator.TrackBar2Change(window);
  const std::string row = ViewOfPlane(window.calculator.State(), window, 8, Units::kMetric, "").current[1];
  window.calculator.TrackBar1Change(window);
  view = ViewOfPlane(window.calculator.State(), window, 8, Units::kMetric, "");
  EXPECT_EQ(view.table[7][1], row);
  // The current figures are the state's own, not that row's, which shows the
  // same centimetres: the centre is the illuminance field's I / d².
  EXPECT_EQ(view.current[static_cast<int>(PlaneFigure::kCentre)], window[Field::Edit9]);
  EXPECT_NE(view.current, view.table[7]);
  PlaneViews views;
  window.calculator.TrackBar2Change(window);
  views.Of(window.calculator.State(), window, 8, Units::kMetric, "");  // kept at the row
  window.calculator.TrackBar1Change(window);
  EXPECT_EQ(views.Of(window.calculator.State(), window, 8, Units::kMetric, "").current, view.current);
  // A wanted illuminance that is no positive number gives no distance.
  EXPECT_EQ(ViewOfPlane(window.calculator.State(), window, 8, Units::kMetric, "abc").wanted_distance, "");
  EXPECT_EQ(ViewOfPlane(window.calculator.State(), window, 8, Units::kMetric, "-5").wanted_distance, "");
}

// The kept views against views worked out afresh, through moves of both
// sliders, a click, the model switched and a failed power.
TEST_P(LitPlane, AKeptViewIsTheViewWorkedOutAfresh) {
  const char separator = GetParam();
  FakeWindow window;
  Reach(window, false, false, 50, 4, "60", "90", separator);
  PlaneViews views;
  const std::vector<std::function<void()>> actions = {
      [&] { window.MoveTrackBar2(7); },  [&] { window.MoveTrackBar1(60); },
      [&] { window.MoveTrackBar2(3); },  [&] { window.MoveTrackBar2(7); },
      [&] { window.Click(); },           [&] { window.MoveTrackBar2(5); },
      [&] { window.calculator.CheckBox1Click(window, true); },
      [&] { window[Field::Edit5] = "2"; window.MoveTrackBar2(6); },
      [&] { window[Field::Edit5] = "abc"; try { window.MoveTrackBar1(70); } catch (...) {} },
      [&] { window[Field::Edit5] = "3"; window.MoveTrackBar2(1); },
  };
  for (std::size_t i = 0; i < actions.size(); ++i) {
    actions[i]();
    for (const std::string wanted : {"", "500"}) {
      const PlaneView& kept = views.Of(window.calculator.State(), window, 8, Units::kMetric, wanted);
      const PlaneView fresh = ViewOfPlane(window.calculator.State(), window, 8, Units::kMetric, wanted);
      EXPECT_EQ(kept.current, fresh.current) << "action " << i;
      EXPECT_EQ(kept.table, fresh.table) << "action " << i;
      EXPECT_EQ(kept.current_row, fresh.current_row) << "action " << i;
      EXPECT_EQ(kept.wanted_distance, fresh.wanted_distance) << "action " << i;
    }
  }
}

TEST_P(LitPlane, TheCsvHasAHeaderAndARowAPositionWithTheSeparatorTheDecimalsLeave) {
  const char separator = GetParam();
  FakeWindow window;
  Reach(window, true, true, 120, 3, "60", "90", separator);
  PlaneView view = ViewOfPlane(window.calculator.State(), window, 8, Units::kImperial, "");
  const char between = separator == ',' ? ';' : ',';
  // The last column says whether the row's illuminances are out of date.
  for (const bool out_of_date : {false, true}) {
    view.out_of_date = out_of_date;
    const std::string csv = PlaneTableCsv(view, window, Units::kImperial, separator);
    std::istringstream lines(csv);
    std::string line;
    int count = 0;
    while (std::getline(lines, line)) {
      ASSERT_FALSE(line.empty());
      EXPECT_EQ(line.back(), '\r');  // CR LF
      EXPECT_EQ(std::count(line.begin(), line.end(), between), kPlaneFigures) << line;
      const std::string last = line.substr(line.rfind(between) + 1);
      EXPECT_EQ(last, count == 0 || out_of_date ? "périmé\r" : "\r") << line;
      ++count;
    }
    EXPECT_EQ(count, 10);
    EXPECT_EQ(csv.rfind("Distance (ft)", 0), 0u);
  }
}

// `plane` marks the figures an out-of-date result feeds, and only those.
TEST_P(LitPlane, TheFigureLinesMarkTheIlluminancesOfAViewOutOfDate) {
  FakeWindow window;
  Reach(window, false, false, 50, 4, "60", "90", GetParam());
  PlaneView view = ViewOfPlane(window.calculator.State(), window, 8, Units::kMetric, "500");
  for (const bool out_of_date : {false, true}) {
    view.out_of_date = out_of_date;
    std::istringstream lines(PlaneFigureLines(view, window, Units::kMetric, "500"));
    std::string line;
    int figure = 0;
    for (; std::getline(lines, line); ++figure) {
      const std::string mark = "\tpérimé";
      const bool marked = line.size() > mark.size() && line.substr(line.size() - mark.size()) == mark;
      EXPECT_EQ(marked, out_of_date && (figure == kPlaneFigures || TakesResults(figure))) << line;
    }
    EXPECT_EQ(figure, kPlaneFigures + 1);  // and the wanted distance
  }
  // The diagram greys its rows' figures, not its captions.
  for (const bool out_of_date : {false, true}) {
    view.out_of_date = out_of_date;
    const std::string svg = SvgOf(ConeDiagramOf(view, window, Units::kMetric));
    std::size_t grey = 0;
    for (std::size_t at = svg.find("fill=\"#808080\">"); at != std::string::npos;
         at = svg.find("fill=\"#808080\">", at + 1)) {
      ++grey;
    }
    EXPECT_EQ(grey, out_of_date ? view.table.size() : 0u);
  }
}

// Whatever the distance slider's position, the last one too, the diagram
// draws that row, and only that one, as the current one.
TEST_P(LitPlane, TheDiagramDrawsTheSlidersRowAsTheCurrentOneAtEveryPosition) {
  for (const bool one_metre : {false, true}) {
    for (int position = 0; position <= 8; ++position) {
      SCOPED_TRACE(::testing::Message() << (one_metre ? "one-metre " : "fine ") << position);
      FakeWindow window;
      Reach(window, one_metre, false, 50, position, "60", "90", GetParam());
      const PlaneView view = ViewOfPlane(window.calculator.State(), window, 8, Units::kMetric, "");
      const ConeDiagram diagram = ConeDiagramOf(view, window, Units::kMetric);
      std::vector<int> current_labels, current_spots;
      for (std::size_t i = 2; i < diagram.labels.size(); ++i) {
        if (diagram.labels[i].current) current_labels.push_back(static_cast<int>(i) - 2);
      }
      int spot = 0;
      for (const ConeDiagram::Line& line : diagram.lines) {
        if (line.stroke == ConeDiagram::Stroke::kBeam) continue;
        if (line.stroke == ConeDiagram::Stroke::kCurrentSpot) current_spots.push_back(spot);
        ++spot;
      }
      EXPECT_EQ(current_labels, std::vector<int>{position});
      EXPECT_EQ(current_spots, std::vector<int>{position});
      const std::string svg = SvgOf(diagram);
      const std::size_t bold = svg.find("font-weight=\"bold\"");
      ASSERT_NE(bold, std::string::npos);
      EXPECT_EQ(svg.find("font-weight=\"bold\"", bold + 1), std::string::npos);
      EXPECT_EQ(svg.find(diagram.labels[2 + position].text, bold), svg.find('>', bold) + 1);
    }
  }
}

TEST_P(LitPlane, TheSvgLabelsEachRowWithTheTablesTexts) {
  const char separator = GetParam();
  FakeWindow window;
  Reach(window, false, false, 50, 4, "60", "90", separator);
  const PlaneView view = ViewOfPlane(window.calculator.State(), window, 8, Units::kMetric, "");
  const std::string svg = SvgOf(ConeDiagramOf(view, window, Units::kMetric));
  EXPECT_NE(svg.find("version=\"1.1\""), std::string::npos);
  for (const auto& row : view.table) {
    EXPECT_NE(svg.find(row[0] + " · " + row[1] + " · " + row[3] + " · " + row[4]), std::string::npos);
  }
  // Coordinates are written with points whatever the separator.
  EXPECT_NE(svg.find("x1=\"210.0\""), std::string::npos);
  if (separator == '.') {
    EXPECT_EQ(svg.find(','), std::string::npos);
  }
}


// Before the first recalculation there are no figures: nothing is drawn,
// not even the captions over an empty cone.
TEST(ConeDiagram, BeforeAnyFigureThereIsNothingToDraw) {
  FakeWindow window;
  const PlaneView view = ViewOfPlane(window.calculator.State(), window, 8, Units::kMetric, "");
  ASSERT_TRUE(view.rows.empty());
  for (const ConeDiagram& diagram :
       {ConeDiagramOf(view, window, Units::kMetric),
        FittedConeDiagram(view, window, Units::kMetric, 600, 16, [](const std::string&) { return 10.0; })}) {
    EXPECT_TRUE(diagram.Empty());
    EXPECT_TRUE(diagram.labels.empty());
  }
}

// Drawn where it is seen, at every width from a phone's column to a wide
// panel, narrow angles and wide, the labels keep their size, stay inside the
// picture, never overlap, never break inside a figure, and each either
// stands at its spot or has a leader line to it.
TEST(ConeDiagram, FittedLabelsStayWholeInsideAndApart) {
  struct Case {
    int angle;
    bool one_metre;
  };
  for (const Case c : {Case{7, false}, Case{50, false}, Case{120, false}, Case{170, true}, Case{180, false}}) {
    for (const double width : {280.0, 320.0, 450.0, 800.0, 1200.0}) {
      for (const double font : {12.0, 16.0}) {
        SCOPED_TRACE(::testing::Message() << c.angle << "° " << width << " px " << font << " px");
        FakeWindow window;
        Reach(window, c.one_metre, false, c.angle, 4, "60", "90", ',');
        const PlaneView view = ViewOfPlane(window.calculator.State(), window, 8, Units::kMetric, "");
        // A sans-serif digit is about 0.6 em.
        const auto text_width = [font](const std::string& text) {
          const auto characters = std::count_if(text.begin(), text.end(), [](char byte) {
            return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
          });
          return 0.6 * font * static_cast<double>(characters);
        };
        const ConeDiagram d = FittedConeDiagram(view, window, Units::kMetric, width, font, text_width);
        EXPECT_EQ(d.font_px, font);
        EXPECT_EQ(d.width, width);
        // The rows' labels, after the captions (which name units): their texts
        // give back the figures.
        std::size_t first_row_label = 0;
        while (first_row_label < d.labels.size() && d.labels[first_row_label].text.find('(') != std::string::npos) {
          ++first_row_label;
        }
        EXPECT_GE(first_row_label, 2u);
        std::string shown, expected;
        for (std::size_t i = first_row_label; i < d.labels.size(); ++i) shown += d.labels[i].text + " · ";
        for (const auto& row : view.table) expected += row[0] + " · " + row[1] + " · " + row[3] + " · " + row[4] + " · ";
        EXPECT_EQ(shown, expected);
        for (std::size_t i = 0; i < d.labels.size(); ++i) {
          const ConeDiagram::Label& a = d.labels[i];
          EXPECT_GE(a.x, 0);
          EXPECT_LE(a.x + text_width(a.text), width) << a.text;
          EXPECT_GE(a.y - 0.8 * font, 0) << a.text;
          EXPECT_LE(a.y + 0.25 * font, d.height) << a.text;
          for (std::size_t j = i + 1; j < d.labels.size(); ++j) {
            const ConeDiagram::Label& b = d.labels[j];
            const bool across = a.x < b.x + text_width(b.text) && b.x < a.x + text_width(a.text);
            if (across) {
              EXPECT_GE(std::abs(a.y - b.y), font) << a.text << " / " << b.text;
            }
          }
        }
        int spots = 0, leaders = 0;
        for (const ConeDiagram::Line& line : d.lines) {
          EXPECT_GE(std::min(line.x1, line.x2), 0);
          EXPECT_LE(std::max(line.x1, line.x2), width);
          EXPECT_LE(std::max(line.y1, line.y2), d.height);
          spots += line.stroke == ConeDiagram::Stroke::kSpot || line.stroke == ConeDiagram::Stroke::kCurrentSpot;
          leaders += line.stroke == ConeDiagram::Stroke::kLeader;
        }
        EXPECT_EQ(spots, 9);
        if (c.angle >= 120 && c.angle < 180) {  // the beam's width sets the scale
          EXPECT_GT(leaders, 0) << "spots too close for their labels";
        }
      }
    }
  }
}

}  // namespace
}  // namespace lampe
