// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#include "calc/chosen_figures.h"

#include "calc/delimited_text.h"
#include "calc/photometry.h"
#include "numeric/decimal_text.h"
#include "numeric/format_settings.h"

namespace lampe {
namespace ph = photometry;
namespace {

// Works out the figures the user chose to add to the lit plane, for the slider's distance and for
// a whole scale of distances, and writes them as text lines, table columns, JSON or SVG. InputsOf
// decides whether there is anything to show; a Chosen is then built once for the opening angle and
// its At is called for one distance or, through TableOf, row by row. Keys, captions and texts are
// matched by index alone, so a change in the order of one must be made in the others. The writers
// calculate nothing: they join ready texts and mark those that depend on an out-of-date intensity.
constexpr const char* kAimKeys[kAimFigures] = {
    "height",     "aim_offset",      "aim_illuminance", "near_offset", "near_illuminance",
    "far_offset", "far_illuminance", "spot_length",     "spot_width",  "aimed_spot_area"};
// In the order of PlantCaptions and PlantTexts. The last two belong to the aimed point and are
// left out of the figures when their texts are empty.
constexpr const char* kPlantKeys[kPlantFigures] = {"ppfd_centre", "ppfd_edge", "ppfd_mean", "dli_centre",
                                                   "dli_edge",    "dli_mean",  "ppfd_aim",  "dli_aim"};
// In the order of the view's current texts and of the columns in its table.
constexpr const char* kPlaneKeys[kPlaneFigures] = {"distance", "diameter", "spot_area", "centre", "edge", "mean"};

// The figure goes out as a JSON string, not a number, so it keeps the very text it is shown with.
std::string JsonPair(const char* key, const std::string& text) { return JsonString(key) + ":" + JsonString(text); }

// The chosen figures of one opening angle at any distance: the captions
// translated and the trigonometry worked out once.
class Chosen {
 public:
  // Does the work that does not depend on distance. The captions are held by shared pointers so
  // that a table's rows share one string instead of copying it. aim_ is set exactly when
  // choices.Aimed() holds, which callers of At rely on.
  Chosen(float opening_angle, const WindowOperations& window, Units units, const PlaneChoices& choices)
      : units_(units) {
    if (choices.Aimed()) {
      const auto captions = AimCaptions(window, units);
      for (int i = 0; i < kAimFigures; ++i) aim_captions_[i] = std::make_shared<const std::string>(captions[i]);
      aim_.emplace(opening_angle, *choices.aim);
    }
    if (choices.plants) {
      const auto captions = PlantCaptions(window);
      for (int i = 0; i < kPlantFigures; ++i) plant_captions_[i] = std::make_shared<const std::string>(captions[i]);
      // An aim of 0 is passed on as no aim, so that both ways of pointing straight down give the
      // same figures.
      plants_.emplace(opening_angle, *choices.plants, choices.Aimed() ? choices.aim : std::nullopt);
    }
  }

  // The figures at one distance; the aimed spot's figures and texts too,
  // where asked and aimed.
  std::vector<ChosenFigure> At(const PlaneInputs& inputs, AimedSpot* spot = nullptr,
                               std::array<std::string, kAimFigures>* spot_texts = nullptr) const {
    std::vector<ChosenFigure> figures;
    figures.reserve(kAimFigures + kPlantFigures);
    if (aim_) {
      const AimedSpot aimed = aim_->Of(inputs.distance_sq, inputs.intensity, units_);
      auto texts = AimTexts(aimed);
      if (spot) *spot = aimed;
      // The copy must be taken before the loop below, which moves the strings out of texts.
      if (spot_texts) *spot_texts = texts;
      for (int i = 0; i < kAimFigures; ++i) {
        const auto figure = static_cast<AimFigure>(i);
        // Of the aimed figures, the three illuminances follow the intensity. The offsets, lengths
        // and area are geometry and stay valid when the power changes.
        figures.push_back({kAimKeys[i], aim_captions_[i], std::move(texts[i]),
                           figure == AimFigure::kAimIlluminance || figure == AimFigure::kNearIlluminance ||
                               figure == AimFigure::kFarIlluminance});
      }
    }
    if (plants_) {
      auto texts = PlantTexts(plants_->Of(inputs.distance_sq, inputs.intensity));
      for (int i = 0; i < kPlantFigures; ++i) {
        if (texts[i].empty()) continue;  // the aimed point's, where not aimed
        figures.push_back({kPlantKeys[i], plant_captions_[i], std::move(texts[i]), true});
      }
    }
    return figures;
  }

 private:
  Units units_;
  std::optional<AimedSpots> aim_;
  std::optional<PlantLights> plants_;
  std::array<std::shared_ptr<const std::string>, kAimFigures> aim_captions_;
  std::array<std::shared_ptr<const std::string>, kPlantFigures> plant_captions_;
};

// The lit plane's inputs at the slider's distance, or nothing before the
// first recalculation, without a choice or where the intensity's field
// cannot be read.
std::optional<PlaneInputs> InputsOf(const CalculatorState& state, const WindowOperations& window,
                                    const PlaneChoices& choices) {
  // A choice of plants alone is enough to pass here, so a caller that needs the aim must still
  // test Aimed() itself.
  if (state.OpeningAngle == 0 || (!choices.Aimed() && !choices.plants)) return std::nullopt;
  Extended intensity;
  if (!TryStrToFloat(window.Text(Field::Edit8), DecimalSeparator(), intensity)) return std::nullopt;
  return PlaneInputs{state.OpeningAngle, state.DistanceSq,
                     ph::Centimetres(window.Position(Slider::TrackBar2), state.DistanceStep, state.DistanceOffset),
                     intensity};
}

// The cone table's chosen columns: a row a position of the slider's scale.
std::vector<std::vector<ChosenFigure>> TableOf(const Chosen& chosen, PlaneInputs inputs, const CalculatorState& state,
                                               int last_position) {
  // inputs is a copy: each row overwrites its distance, while the opening angle and the intensity
  // stay those of the form.
  std::vector<std::vector<ChosenFigure>> rows;
  rows.reserve(static_cast<std::size_t>(last_position + 1));
  // Both ends are included: a last position of 100 gives 101 rows, the first at DistanceOffset.
  for (int p = 0; p <= last_position; ++p) {
    // The squared distance and the centimetres come from the same position and must change
    // together.
    inputs.distance_sq = ph::Square(ph::DistanceOf(p, state.DistanceStep, state.DistanceOffset));
    inputs.centimetres = ph::Centimetres(p, state.DistanceStep, state.DistanceOffset);
    rows.push_back(chosen.At(inputs));
  }
  return rows;
}

}  // namespace

ChosenView ChosenViewOf(const CalculatorState& state, const WindowOperations& window, int last_position,
                        Units units, const PlaneChoices& choices) {
  ChosenView view;
  const std::optional<PlaneInputs> inputs = InputsOf(state, window, choices);
  if (!inputs) return view;
  const Chosen chosen(inputs->opening_angle, window, units, choices);
  AimedSpot spot;
  std::array<std::string, kAimFigures> texts;
  // At fills spot and texts only when the lamp is aimed; the next line reads them under that same
  // condition. The drawing thus reuses the figures just worked out.
  view.figures = chosen.At(*inputs, &spot, &texts);
  if (choices.Aimed()) view.picture = AimedSpotPictureOf(*inputs, *choices.aim, spot, texts, window, units);
  view.table = TableOf(chosen, *inputs, state, last_position);
  return view;
}

std::vector<ChosenFigure> ChosenFiguresOf(const CalculatorState& state, const WindowOperations& window,
                                          Units units, const PlaneChoices& choices) {
  const std::optional<PlaneInputs> inputs = InputsOf(state, window, choices);
  // The temporary Chosen is gone once this statement ends; the returned figures keep their
  // captions alive through the shared pointers.
  return inputs ? Chosen(inputs->opening_angle, window, units, choices).At(*inputs) : std::vector<ChosenFigure>{};
}

std::optional<drawing::Picture> AimedPictureOf(const CalculatorState& state, const WindowOperations& window,
                                               Units units, const PlaneChoices& choices) {
  const std::optional<PlaneInputs> inputs = InputsOf(state, window, choices);
  // The aim is dereferenced below, and inputs can be present with plants chosen and no aim.
  if (!inputs || !choices.Aimed()) return std::nullopt;
  const AimedSpot spot = AimedSpotOf(*inputs, *choices.aim, units);
  return AimedSpotPictureOf(*inputs, *choices.aim, spot, AimTexts(spot), window, units);
}

std::string PlaneSvg(const PlaneView& view, const CalculatorState& state, const WindowOperations& window,
                     Units units, const PlaneChoices& choices) {
  const ConeDiagram diagram = ConeDiagramOf(view, window, units);
  const std::optional<drawing::Picture> aimed = AimedPictureOf(state, window, units, choices);
  // Without an aimed lamp the file is the cone's diagram alone; the grower's light adds nothing to
  // it.
  if (!aimed) return SvgOf(diagram);
  return drawing::StackedSvg(SvgOf(diagram), diagram.width, diagram.height, drawing::SvgOf(*aimed), aimed->width,
                             aimed->height);
}

std::vector<std::vector<ChosenFigure>> ChosenTableOf(const CalculatorState& state, const WindowOperations& window,
                                                     int last_position, Units units, const PlaneChoices& choices) {
  const std::optional<PlaneInputs> inputs = InputsOf(state, window, choices);
  if (!inputs) return {};
  // Chosen is built once for the whole table, so the captions are not translated again for every
  // row.
  return TableOf(Chosen(inputs->opening_angle, window, units, choices), *inputs, state, last_position);
}

std::vector<std::vector<std::string>> PlaneTableRowsWith(const PlaneView& view,
                                                         const std::vector<std::vector<ChosenFigure>>& chosen,
                                                         const Translator& translator, Units units) {
  std::vector<std::vector<std::string>> rows = PlaneTableRows(view, translator, units);
  // rows has a header that chosen lacks, hence the + 1: 101 chosen rows go with 102 here. Any
  // other count leaves the table without the added columns.
  if (chosen.size() + 1 != rows.size()) return rows;  // none chosen, or not of this table
  for (std::size_t r = 0; r < rows.size(); ++r) {
    // The header takes its captions from the first row of figures, and row r its texts from
    // chosen[r - 1]. The columns line up only if the rows hold the same figures in the same order.
    const std::vector<ChosenFigure>& figures = chosen[r == 0 ? 0 : r - 1];
    const auto at = rows[r].end() - 1;  // before "périmé"
    std::vector<std::string> fields;
    for (const ChosenFigure& f : figures) fields.push_back(r == 0 ? *f.caption : f.text);
    // One insertion of the whole range keeps the columns in order and uses the iterator once, as
    // inserting invalidates it.
    rows[r].insert(at, fields.begin(), fields.end());
  }
  return rows;
}

std::string PlaneLines(const PlaneView& view, const std::vector<ChosenFigure>& chosen, const std::string& beside,
                       const Translator& translator, Units units, const std::string& wanted_text, bool json) {
  if (!json) return PlaneFigureLines(view, translator, units, wanted_text) + beside +
                   ChosenLines(chosen, translator, view.out_of_date);
  std::string object = "{", stale;
  // Appends a figure and, in the same pass, notes its key if it is out of date. The object starts
  // with its opening brace, so a size above 1 means that a pair is already there and a comma is
  // due.
  const auto add = [&](const char* key, const std::string& text, bool out_of_date) {
    object += (object.size() > 1 ? "," : "") + JsonPair(key, text);
    if (out_of_date) stale += (stale.empty() ? "" : ",") + JsonString(key);
  };
  if (view.current[0].empty()) return "{\"stale\":[]}\n";  // no figures yet
  // An out-of-date view does not condemn every figure: those for which TakesResults is false, or
  // takes_results below, stay off the stale list.
  for (int i = 0; i < kPlaneFigures; ++i) add(kPlaneKeys[i], view.current[i], view.out_of_date && TakesResults(i));
  // The wanted distance appears only if something was typed for it, and is stale whenever the view
  // is.
  if (!wanted_text.empty()) add("wanted_distance", view.wanted_distance, view.out_of_date);
  for (const ChosenFigure& f : chosen) add(f.key, f.text, view.out_of_date && f.takes_results);
  return object + ",\"stale\":[" + stale + "]}\n";
}

std::string ChosenLines(const std::vector<ChosenFigure>& chosen, const Translator& translator, bool out_of_date) {
  // The tab is part of the mark, so a line without it has exactly two fields.
  const std::string stale = '\t' + translator.Translate(kOutOfDate);
  std::string lines;
  for (const ChosenFigure& f : chosen) {
    lines += *f.caption + '\t' + f.text + (out_of_date && f.takes_results ? stale : "") + '\n';
  }
  return lines;
}

std::string PlaneTableJson(const PlaneView& view, const std::vector<std::vector<ChosenFigure>>& chosen) {
  std::string rows, stale;
  for (std::size_t r = 0; r < view.table.size(); ++r) {
    std::string object;
    for (int i = 0; i < kPlaneFigures; ++i) object += (i > 0 ? "," : "") + JsonPair(kPlaneKeys[i], view.table[r][i]);
    // Neither table has a header here, so the counts must be equal, unlike in PlaneTableRowsWith.
    // Otherwise the rows hold the plane's own figures alone.
    if (chosen.size() == view.table.size()) {
      for (const ChosenFigure& f : chosen[r]) object += "," + JsonPair(f.key, f.text);
    }
    // object has no braces of its own; the opening one is added here, after a comma from the
    // second row on.
    rows += (rows.empty() ? "{" : ",{") + object + "}";
  }
  // One stale list serves the whole table, since being out of date depends on the kind of figure
  // and not on the distance.
  for (int i = 0; view.out_of_date && i < kPlaneFigures; ++i) {
    if (TakesResults(i)) stale += (stale.empty() ? "" : ",") + JsonString(kPlaneKeys[i]);
  }
  // The first row stands for them all. The empty vector keeps chosen[0] from being read when
  // nothing was chosen, and skips the loop when the view is up to date.
  for (const ChosenFigure& f : chosen.empty() || !view.out_of_date ? std::vector<ChosenFigure>{} : chosen[0]) {
    if (f.takes_results) stale += (stale.empty() ? "" : ",") + JsonString(f.key);
  }
  return "{\"rows\":[" + rows + "],\"stale\":[" + stale + "]}\n";
}

}  // namespace lampe
