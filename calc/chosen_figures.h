// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calc/aimed_lamp.h"
#include "calc/aimed_picture.h"
#include "calc/calculator.h"
#include "calc/cone_diagram.h"
#include "calc/plant_light.h"
#include "calc/window_operations.h"

// What the lit plane shows beyond its six figures when the user chooses:
// the lamp aimed by α, and the grower's light. Of the slider's distance and
// the intensity read back from its field, as the lit plane's own figures.
namespace lampe {

struct PlaneChoices {
  std::optional<luminaire::Rational> aim;  // degrees; none or 0: pointing down
  std::optional<Plants> plants;

  bool Aimed() const { return aim && !aim->numerator.IsZero(); }
};

// One line a figure: its caption and its text.
struct ChosenFigure {
  const char* key;  // in the scripts' JSON
  std::shared_ptr<const std::string> caption;  // the same for every row of a table
  std::string text;
  bool takes_results = false;  // an illuminance or a photon flux: of the intensity
};

// What the lit plane's view shows of the choices, worked out together (the
// trigonometry, the captions and the current spot once): the figures at the
// slider's distance, the cone table's columns, the aimed lamp's drawing.
struct ChosenView {
  std::vector<ChosenFigure> figures;
  std::vector<std::vector<ChosenFigure>> table;
  std::optional<drawing::Picture> picture;
};
ChosenView ChosenViewOf(const CalculatorState& state, const WindowOperations& window, int last_position,
                        Units units, const PlaneChoices& choices);

// The aimed lamp's ten figures (where aimed), then the grower's six, and
// their two at the aimed point (where both). Empty before the first
// recalculation or where the intensity's field cannot be read.
std::vector<ChosenFigure> ChosenFiguresOf(const CalculatorState& state, const WindowOperations& window,
                                          Units units, const PlaneChoices& choices);
// The aimed lamp drawn at the slider's distance, where it is aimed.
std::optional<drawing::Picture> AimedPictureOf(const CalculatorState& state, const WindowOperations& window,
                                               Units units, const PlaneChoices& choices);

// The lit plane's SVG file: the cone table's diagram, and below it the
// aimed lamp's drawing where it is aimed.
std::string PlaneSvg(const PlaneView& view, const CalculatorState& state, const WindowOperations& window,
                     Units units, const PlaneChoices& choices);

// The same for each distance of the selected scale: the cone table's
// columns beyond its six, a row a position.
std::vector<std::vector<ChosenFigure>> ChosenTableOf(const CalculatorState& state, const WindowOperations& window,
                                                     int last_position, Units units, const PlaneChoices& choices);

// The cone table's rows (PlaneTableRows) with the chosen columns before the
// last, "périmé", and the JSON of `plane table` with them too.
std::vector<std::vector<std::string>> PlaneTableRowsWith(const PlaneView& view,
                                                         const std::vector<std::vector<ChosenFigure>>& chosen,
                                                         const Translator& translator, Units units);

// The lit plane's figures as scripts print them: its six (and the wanted
// distance), the luminaire's beside the cone (`beside`, lines already), then
// the chosen ones; CAPTION<TAB>TEXT lines, "périmé" a third field on those
// out of date; or, in JSON, one object of the figures' keys and their texts
// with "stale" listing those out of date.
std::string PlaneLines(const PlaneView& view, const std::vector<ChosenFigure>& chosen, const std::string& beside,
                       const Translator& translator, Units units, const std::string& wanted_text, bool json);
// The chosen figures as `plane` writes them after the plane's own lines:
// CAPTION<TAB>TEXT, with "périmé" a third field on those out of date.
std::string ChosenLines(const std::vector<ChosenFigure>& chosen, const Translator& translator, bool out_of_date);

// The cone table in JSON: {"rows":[{"distance":…,…},…],"stale":[…]}.
std::string PlaneTableJson(const PlaneView& view, const std::vector<std::vector<ChosenFigure>>& chosen);

}  // namespace lampe
