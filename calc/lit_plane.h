// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "calc/calculator.h"
#include "calc/window_operations.h"
#include "numeric/extended.h"
#include "numeric/translatable.h"

// The lit plane: what the beam makes of the plane at its distance, and the
// cone table of every distance of the selected scale. Each figure is the
// 80-bit value nearest the exact real figure of the stored angle θ, the
// stored squared distance d², and the flux Φ and intensity I read back from
// their fields.
namespace lampe {

enum class Units { kMetric, kImperial };  // m, m², lx; or ft, ft², fc

// 1 ft = 0.3048 m = 381/1250 m exactly; 1 fc = 1 lm/ft² = 1562500/145161 lx.
inline constexpr std::uint32_t kFeetPerMetreNumerator = 1250, kFeetPerMetreDenominator = 381;
inline constexpr std::uint32_t kSquareFeetPerSquareMetreNumerator = 1562500;
inline constexpr std::uint32_t kSquareFeetPerSquareMetreDenominator = 145161;

// The six figures in the order the view lists them.
enum class PlaneFigure { kDistance, kDiameter, kArea, kCentre, kEdge, kMean };
inline constexpr int kPlaneFigures = 6;

// The illuminances come from the flux and the intensity, and go out of date
// with them; the distance and the spot's size come from the sliders alone.
inline constexpr bool TakesResults(int figure) {
  return figure >= static_cast<int>(PlaneFigure::kCentre);
}

struct PlaneInputs {
  float opening_angle = 0;     // θ, radians
  float distance_sq = 0;       // d², m²
  std::int32_t centimetres = 0;
  Extended intensity = 0;      // I, cd
};

struct PlaneFigures {
  // θ/2 reaches π/2: the spot is the whole plane, its diameter, area and
  // mean no figures.
  bool whole_plane = false;
  std::array<Extended, kPlaneFigures> value{};
};

// distance d; diameter 2 d tan(θ/2); area π (d tan(θ/2))²; centre I / d²;
// edge I cos³(θ/2) / d²; mean I 2π(1 − cos(θ/2)), the flux the cone of
// intensity I holds, over the area. 1 ft = 0.3048 m, 1 fc = 1 lm/ft².
PlaneFigures PlaneFiguresOf(const PlaneInputs& inputs, Units units);

// The distance at which the centre illuminance is `wanted` (lx, or fc), √(I/E),
// in m (or ft); false when there is none (I not positive).
bool DistanceFor(Extended intensity, Extended wanted, Extended& distance);

// The texts the view shows: FloatToStr of each figure, "∞" for the whole
// plane's diameter and area, "—" for its mean.
std::array<std::string, kPlaneFigures> PlaneTexts(const PlaneFigures& figures);

// The captions, with their units, in the translator's language.
std::array<std::string, kPlaneFigures> PlaneCaptions(const Translator& translator, Units units);
// "Distance pour 500 lx (m)"
std::string WantedDistanceCaption(const Translator& translator, Units units,
                                  const std::string& wanted_text);

// Why a wanted illuminance typed as `text` is refused, in the translator's
// language ("" when it is a number greater than 0).
std::string WantedIlluminanceProblem(const Translator& translator, const std::string& text);

// What a view of the lit plane needs of the form: the current figures and
// those of each distance of the selected scale, from the state and the
// result fields. The figures whose fields cannot be read are left empty.
struct PlaneView {
  std::array<std::string, kPlaneFigures> current;
  std::vector<std::array<std::string, kPlaneFigures>> table;  // one row a position
  std::vector<PlaneFigures> rows;                             // the same, as values
  int current_row = -1;  // the distance slider's position, or -1
  std::string wanted_distance;  // for the wanted illuminance, or empty
  bool out_of_date = false;     // the flux or the intensity it comes from is
};

PlaneView ViewOfPlane(const CalculatorState& state, const WindowOperations& window,
                      int last_position, Units units, const std::string& wanted_text);

// The same, kept from one call to the next: a move of the distance slider
// leaves the angle, the flux and the intensity as they were, so the table
// stands and the current figures are its row.
class PlaneViews {
 public:
  const PlaneView& Of(const CalculatorState& state, const WindowOperations& window,
                      int last_position, Units units, const std::string& wanted_text);

 private:
  struct Key {
    float angle, step, offset;
    std::string intensity, wanted;
    Units units;
    char separator;
    int last_position;
    bool operator==(const Key&) const = default;
  };
  bool valid_ = false;
  Key key_{};
  PlaneView view_;
};

// One line of six captions or figures, tab-separated, ending in LF: the
// scripts' `plane table` and the page's view of the lit plane.
std::string TabSeparated(const std::array<std::string, kPlaneFigures>& fields);

// The current figures as scripts print them: CAPTION<TAB>TEXT lines, with a
// third field "périmé" on a figure out of date, as the copied results mark
// theirs; then the wanted distance's line, when an illuminance is wanted.
std::string PlaneFigureLines(const PlaneView& view, const Translator& translator, Units units,
                             const std::string& wanted_text);

// The cone table as it leaves the program: the six captions and "périmé",
// then a row a position, whose last field says "périmé" when the view is out
// of date (its illuminances, which are the only figures it affects).
std::vector<std::vector<std::string>> PlaneTableRows(const PlaneView& view, const Translator& translator,
                                                     Units units);

// Rows of fields, tab-separated, LF-ended: the scripts' `plane table`.
std::string TabSeparatedRows(const std::vector<std::vector<std::string>>& rows);

// The table as CSV (RFC 4180: CR LF, fields quoted where they must be): the
// rows of PlaneTableRows; ';' between the fields where the decimal separator
// is a comma, ',' otherwise.
std::string PlaneTableCsv(const PlaneView& view, const Translator& translator, Units units,
                          char decimal_separator);

// The grey of figures out of date, as the fields' disabled text shows them.
inline constexpr char kOutOfDateGrey[] = "#808080";

}  // namespace lampe
