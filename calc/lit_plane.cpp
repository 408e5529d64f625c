// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#include "calc/lit_plane.h"

#include <algorithm>

#include "calc/delimited_text.h"
#include "calc/photometry.h"
#include "numeric/decimal_text.h"
#include "numeric/elementary_product.h"
#include "numeric/exceptions.h"
#include "numeric/format_settings.h"

namespace lampe {
namespace ph = photometry;
namespace {

// A product with a factor of any sign: the product of its magnitude, signed.
Extended Signed(ElementaryProduct product) {
  // RoundedProduct is only given a positive factor here: zero returns at once, and an intensity of
  // -5 is computed as 5, then negated.
  const Extended factor = product.factor;
  if (factor == 0) return 0;
  product.factor = factor < 0 ? -factor : factor;
  const Extended magnitude = RoundedProduct(product);
  return factor < 0 ? -magnitude : magnitude;
}

// In the units: lengths times ft/m, areas times ft²/m², illuminances times m²/ft².
void Length(ElementaryProduct& p, Units units) {
  // The ratio is overwritten, not multiplied in, so this must come before any other scaling of the
  // numerator; in metric the product keeps its defaults.
  if (units == Units::kImperial) {
    p.numerator = kFeetPerMetreNumerator;
    p.denominator = kFeetPerMetreDenominator;
  }
}
void Area(ElementaryProduct& p, Units units) {
  if (units == Units::kImperial) {
    p.numerator = kSquareFeetPerSquareMetreNumerator;
    p.denominator = kSquareFeetPerSquareMetreDenominator;
  }
}
// The inverse of the area's ratio, as illuminance is light per area: 1 lx is 145161/1562500, about
// 0.0929 fc.
void Illuminance(ElementaryProduct& p, Units units) {
  if (units == Units::kImperial) {
    p.numerator = kSquareFeetPerSquareMetreDenominator;
    p.denominator = kSquareFeetPerSquareMetreNumerator;
  }
}

const char* UnitOf(PlaneFigure figure, Units units) {
  const bool metric = units == Units::kMetric;
  switch (figure) {
    case PlaneFigure::kDistance:
    case PlaneFigure::kDiameter: return metric ? "m" : "ft";
    case PlaneFigure::kArea: return metric ? "m²" : "ft²";
    // The centre, the edge and the mean, which are all illuminances.
    default: return metric ? "lx" : "fc";
  }
}

}  // namespace

PlaneFigures PlaneFiguresOf(const PlaneInputs& in, Units units) {
  PlaneFigures out;
  auto& v = out.value;
  const auto at = [&](PlaneFigure f) -> Extended& { return v[static_cast<int>(f)]; };
  // The distance: whole centimetres over 100, or over 30.48; one division of
  // exact integers, so correctly rounded.
  at(PlaneFigure::kDistance) =
      units == Units::kMetric ? Extended(in.centimetres) / Extended(100)
                              : Extended(in.centimetres * 25) / Extended(762);
  const float half = in.opening_angle / 2;  // exact
  out.whole_plane = AbovePi(in.opening_angle);

  // The centre, I / d²: one division in metric.
  ElementaryProduct centre;
  // This product is also the base of the edge and the mean below, which copy its intensity,
  // divisor and unit ratio.
  centre.factor = in.intensity;
  centre.divisor = in.distance_sq;
  Illuminance(centre, units);
  // A plain division takes an intensity of any sign; the imperial ratio needs the product, and so
  // Signed.
  at(PlaneFigure::kCentre) =
      units == Units::kMetric ? in.intensity / Widen(in.distance_sq) : Signed(centre);
  // The four figures not yet computed stay at the zero they were initialised with. The edge is
  // shown as that 0; WritePlaneTexts puts signs in place of the other three.
  if (out.whole_plane) return out;  // no diameter, area nor mean; the edge gets no light

  ElementaryProduct diameter;  // 2 d tan(θ/2)
  diameter.angle = half;
  diameter.tan_power = 1;
  // The distance enters as the root of the stored square, inside the product, so it isn't rounded
  // on its own first.
  diameter.radicand = in.distance_sq;
  diameter.root_power = 1;
  diameter.factor = 2;
  Length(diameter, units);
  at(PlaneFigure::kDiameter) = RoundedProduct(diameter);

  ElementaryProduct area;  // π d² tan²(θ/2)
  area.angle = half;
  area.tan_power = 2;
  area.pi_power = 1;
  area.factor = Widen(in.distance_sq);
  Area(area, units);
  at(PlaneFigure::kArea) = RoundedProduct(area);

  // One cosine comes from the slant of the light on the plane, two from the longer path d /
  // cos(θ/2). With θ/2 at 60° the cosine is 1/2 and the edge gets 1/8 of the centre.
  ElementaryProduct edge = centre;  // I cos³(θ/2) / d²
  edge.angle = half;
  edge.cos_power = 3;
  at(PlaneFigure::kEdge) = Signed(edge);

  // The mean: the lumens a lamp of uniform intensity I sends into the cone,
  // I 2π(1 − cos(θ/2)), over the spot's area π d² tan²(θ/2); as
  // (1 − cos x) / tan² x = cos² x / (1 + cos x), that is
  // 2 I cos²(θ/2) / (d² (1 + cos(θ/2))). The model's Φ over the area would
  // spread Φ over more than the cone holds, and put the mean above the centre.
  ElementaryProduct mean = centre;
  mean.angle = half;
  mean.cos_power = 2;
  mean.one_plus_cos_power = -1;
  // The 2 of the formula, multiplied in so that the unit ratio copied from the centre stays. With
  // θ/2 at 60° the mean is 2 × 1/4 / 1.5, a third of the centre; for a very narrow beam it tends
  // to the centre itself.
  mean.numerator *= 2;
  at(PlaneFigure::kMean) = Signed(mean);
  return out;
}

bool DistanceFor(Extended intensity, Extended wanted, Extended& distance) {
  // Written as negations so that a NaN is refused too. On false, `distance` is left as it was.
  // With 2000 cd and 500 lx wanted, the quotient is 4 and the distance 2 m.
  if (!(intensity > 0) || !(wanted > 0)) return false;
  distance = SqrtOfQuotient(intensity, wanted);
  return true;
}

namespace {

// PlaneTexts written over `texts`, whose strings keep their storage.
void WritePlaneTexts(const PlaneFigures& figures, std::array<std::string, kPlaneFigures>& texts) {
  const char separator = DecimalSeparator();
  char text[kMaxFloatTextLength];
  // FloatToChars fills the buffer and returns the length before assign copies that many
  // characters, so no terminator is needed.
  for (int i = 0; i < kPlaneFigures; ++i) texts[i].assign(text, FloatToChars(figures.value[i], separator, text));
  // The zeros left by PlaneFiguresOf stand for no figure here and must not be shown as numbers.
  if (figures.whole_plane) {
    texts[static_cast<int>(PlaneFigure::kDiameter)] = "∞";
    texts[static_cast<int>(PlaneFigure::kArea)] = "∞";
    texts[static_cast<int>(PlaneFigure::kMean)] = "—";
  }
}

}  // namespace

std::array<std::string, kPlaneFigures> PlaneTexts(const PlaneFigures& figures) {
  std::array<std::string, kPlaneFigures> texts;
  WritePlaneTexts(figures, texts);
  return texts;
}

std::array<std::string, kPlaneFigures> PlaneCaptions(const Translator& translator, Units units) {
  // In the order of PlaneFigure, since the loop turns its index into the figure that chooses the
  // unit.
  static constexpr SourceText kCaptions[] = {
      LAMPE_TRANSLATABLE("Plane", "Distance (%1)"),
      LAMPE_TRANSLATABLE("Plane", "Diamètre de la tache (%1)"),
      LAMPE_TRANSLATABLE("Plane", "Surface de la tache (%1)"),
      LAMPE_TRANSLATABLE("Plane", "Éclairement au centre (%1)"),
      LAMPE_TRANSLATABLE("Plane", "Éclairement au bord (%1)"),
      LAMPE_TRANSLATABLE("Plane", "Éclairement moyen (%1)"),
  };
  std::array<std::string, kPlaneFigures> captions;
  for (int i = 0; i < kPlaneFigures; ++i) {
    captions[i] = Fill(translator.Translate(kCaptions[i]),
                       {UnitOf(static_cast<PlaneFigure>(i), units)});
  }
  return captions;
}

std::string WantedDistanceCaption(const Translator& translator, Units units,
                                  const std::string& wanted_text) {
  return Fill(translator.Translate(LAMPE_TRANSLATABLE("Plane", "Distance pour %1 %2 (%3)")),
              {wanted_text, UnitOf(PlaneFigure::kCentre, units), UnitOf(PlaneFigure::kDistance, units)});
}

// Tells apart three refusals: a number out of range gets the conversion's own message, while zero
// or a negative number shares the last message with text that is no number.
std::string WantedIlluminanceProblem(const Translator& translator, const std::string& text) {
  Extended value;
  switch (ConvertText(text, DecimalSeparator(), value)) {
    case TextConversion::kNumber:
      if (value > 0) return {};
      break;
    case TextConversion::kOutOfRange:  // too large (or small) a number, not a negative one
      return Fill(translator.Translate(LAMPE_TRANSLATABLE("Plane", "Éclairement voulu\u00A0: %1")),
                  {ConversionFailureMessage(text, DecimalSeparator(), translator)});
    case TextConversion::kNotANumber: break;
  }
  return Fill(translator.Translate(LAMPE_TRANSLATABLE(
                  "Plane", "Éclairement voulu\u00A0: %1 n'est pas un nombre plus grand que 0.")),
              {QuoteForMessage(text, translator)});
}

namespace {

// ViewOfPlane written over `view`, as PlaneViews keeps it.
void FillViewOfPlane(PlaneView& view, const CalculatorState& state, const WindowOperations& window,
                     int last_position, Units units, const std::string& wanted_text) {
  // The view may hold the results of an earlier call, so what the code below sets only in some
  // cases is reset first. `out_of_date` is only cleared here: a mark has to be put on after the
  // view is filled.
  view.current_row = -1;
  view.wanted_distance.clear();
  view.out_of_date = false;
  Extended intensity;
  if (state.OpeningAngle == 0 ||  // before the first recalculation
      !TryStrToFloat(window.Text(Field::Edit8), DecimalSeparator(), intensity)) {
    // Without an angle or a readable intensity, all the texts and rows go, not only the
    // illuminances; the empty `rows` is also what keeps PlaneViews::Of from reusing this view.
    view.current = {};
    view.table.clear();
    view.rows.clear();
    return;
  }
  const int position = window.Position(Slider::TrackBar2);
  PlaneInputs inputs{state.OpeningAngle, state.DistanceSq,
                     ph::Centimetres(position, state.DistanceStep, state.DistanceOffset), intensity};
  // A position outside the table gives no current row, but the current figures are still computed,
  // from the state's distance.
  view.current_row = position >= 0 && position <= last_position ? position : -1;
  // Set aside because the loop below reuses `inputs` and overwrites its two distance fields; the
  // angle and the intensity are common to all rows.
  const float current_distance_sq = inputs.distance_sq;
  const std::int32_t current_centimetres = inputs.centimetres;
  // Written over the last view's rows: their texts keep their storage.
  view.rows.resize(last_position + 1);
  view.table.resize(last_position + 1);
  for (int p = 0; p <= last_position; ++p) {
    inputs.distance_sq = ph::Square(ph::DistanceOf(p, state.DistanceStep, state.DistanceOffset));
    inputs.centimetres = ph::Centimetres(p, state.DistanceStep, state.DistanceOffset);
    view.rows[p] = PlaneFiguresOf(inputs, units);
    WritePlaneTexts(view.rows[p], view.table[p]);
  }
  // The slider's own row, unless the state's distance is not that row's
  // (a distance typed between two positions).
  if (view.current_row >= 0 &&
      ph::Square(ph::DistanceOf(view.current_row, state.DistanceStep, state.DistanceOffset)) ==
          current_distance_sq) {
    // The distances' squares are equal, so the row's texts are the current ones and needn't be
    // computed again.
    view.current = view.table[view.current_row];
  } else {
    // The state's own distance, put back after the loop.
    inputs.distance_sq = current_distance_sq;
    inputs.centimetres = current_centimetres;
    WritePlaneTexts(PlaneFiguresOf(inputs, units), view.current);
  }
  Extended wanted, distance;
  // An unreadable wanted text, or a wanted value or intensity that isn't positive, leaves
  // `wanted_distance` empty as cleared above.
  if (!wanted_text.empty() && TryStrToFloat(wanted_text, DecimalSeparator(), wanted) &&
      DistanceFor(intensity, wanted, distance)) {
    view.wanted_distance = FloatToStr(distance);
  }
}

}  // namespace

PlaneView ViewOfPlane(const CalculatorState& state, const WindowOperations& window,
                      int last_position, Units units, const std::string& wanted_text) {
  PlaneView view;
  FillViewOfPlane(view, state, window, last_position, units, wanted_text);
  return view;
}

const PlaneView& PlaneViews::Of(const CalculatorState& state, const WindowOperations& window,
                               int last_position, Units units, const std::string& wanted_text) {
  // All that the table and the wanted distance depend on. The intensity is compared as text, so
  // another spelling of the same number merely fills the view again; the separator counts because
  // it governs both how that text is read and how the figures are written. The slider's position
  // and the state's squared distance are left out and checked apart.
  const Key key{state.OpeningAngle,    state.DistanceStep, state.DistanceOffset,
                window.Text(Field::Edit8), wanted_text,
                units,                 DecimalSeparator(),  last_position};
  const int position = window.Position(Slider::TrackBar2);
  const bool in_table = position >= 0 && position <= last_position;
  // An equal key means the table was filled for the same `last_position`, so with rows present, a
  // position in range is a valid index. A distance typed between two positions fails the last test
  // and takes the full path, as no row holds its figures.
  if (valid_ && key == key_ && in_table && !view_.rows.empty() &&
      ph::Square(ph::DistanceOf(position, state.DistanceStep, state.DistanceOffset)) ==
          state.DistanceSq) {
    // The same table; the current figures are those of the slider's row.
    view_.current_row = position;
    // The wanted distance needs no update, as it depends on the intensity and the wanted text,
    // both in the key.
    view_.current = view_.table[position];
    return view_;
  }
  FillViewOfPlane(view_, state, window, last_position, units, wanted_text);
  key_ = key;
  valid_ = true;
  // A reference to the kept view: the next call changes what it shows.
  return view_;
}

std::string TabSeparated(const std::array<std::string, kPlaneFigures>& fields) {
  std::string line;
  for (int i = 0; i < kPlaneFigures; ++i) line += (i > 0 ? "\t" : "") + fields[i];
  return line + '\n';
}

std::string PlaneFigureLines(const PlaneView& view, const Translator& translator, Units units,
                             const std::string& wanted_text) {
  // Carries its own tab, so a line that is up to date has two fields, not an empty third.
  const std::string stale = '\t' + translator.Translate(kOutOfDate);
  const auto captions = PlaneCaptions(translator, units);
  std::string lines;
  for (int i = 0; i < kPlaneFigures; ++i) {
    lines += captions[i] + '\t' + view.current[i] + (view.out_of_date && TakesResults(i) ? stale : "") + '\n';
  }
  // The line is written even when no distance was found, with nothing after the tab. The distance
  // derives from the intensity, so it is marked whenever the view is out of date.
  if (!wanted_text.empty()) {
    lines += WantedDistanceCaption(translator, units, wanted_text) + '\t' + view.wanted_distance +
             (view.out_of_date ? stale : "") + '\n';
  }
  return lines;
}

std::vector<std::vector<std::string>> PlaneTableRows(const PlaneView& view, const Translator& translator,
                                                     Units units) {
  const auto row_of = [](const std::array<std::string, kPlaneFigures>& fields, std::string last) {
    std::vector<std::string> row(fields.begin(), fields.end());
    row.push_back(std::move(last));
    return row;
  };
  const std::string stale = translator.Translate(kOutOfDate);
  // In the heading the word is the seventh column's caption, present whether or not the view is
  // out of date.
  std::vector<std::vector<std::string>> rows{row_of(PlaneCaptions(translator, units), stale)};
  // The last field is there even when empty, so each row has as many fields as the heading; a view
  // without figures yields the heading alone.
  for (const auto& row : view.table) rows.push_back(row_of(row, view.out_of_date ? stale : ""));
  return rows;
}

std::string TabSeparatedRows(const std::vector<std::vector<std::string>>& rows) {
  std::string text;
  for (const auto& row : rows) {
    // Fields are joined as they are, without quoting, so a tab or line feed inside one would shift
    // the columns.
    for (std::size_t i = 0; i < row.size(); ++i) text += (i > 0 ? "\t" : "") + row[i];
    text += '\n';
  }
  return text;
}

std::string PlaneTableCsv(const PlaneView& view, const Translator& translator, Units units,
                          char decimal_separator) {
  // The separator passed in only chooses the delimiter: the figures are already texts, written
  // with the separator in force when the view was filled.
  const char delimiter = CsvDelimiter(decimal_separator);
  std::string csv;
  for (const auto& row : PlaneTableRows(view, translator, units)) csv += CsvRow(row, delimiter);
  return csv;
}

}  // namespace lampe
