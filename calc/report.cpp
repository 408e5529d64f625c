// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#include "calc/report.h"

#include "app/version.h"
#include "calc/photometry.h"

namespace lampe {

namespace {
constexpr const char* kConeCaption = "cône exact";  // the check box's
}  // namespace

std::string ResultsText(const WindowOperations& window, const CalculatorState& state,
                        int last_distance_position) {
  std::string text;
  for (int i = 0; i < 9; ++i) {
    const auto field = static_cast<Field>(i);
    text += window.Caption(field) + '\t' + window.Text(field) + '\n';
  }
  const auto centimetres = [&](int position) {
    return std::to_string(
        photometry::Centimetres(position, state.DistanceStep, state.DistanceOffset));
  };
  text += "Échelle\t" + centimetres(0) + " à " + centimetres(last_distance_position) + " cm\n";
  text += std::string(kConeCaption) + '\t' + (state.ExactCone ? "oui" : "non") + '\n';
  return text;
}

std::string AboutText(const WindowOperations& window, const CalculatorState& state) {
  const auto caption = [&](Field field) { return window.Caption(field); };
  const std::string solid_angle =
      state.ExactCone
          ? caption(Field::Edit2) + " = 2π(1 − cos(θ/2)), θ l'" + caption(Field::Edit1) +
                " en radians (" + kConeCaption + ")"
          : caption(Field::Edit2) + " = 2 × θ, θ l'" + caption(Field::Edit1) + " en radians";
  return std::string("lampe ") + app::kVersion +
         "\nPhotométrie d'une lampe dont la lumière sort en cône.\n"
         "Copyright © 2026 the lampe developers. Licence MIT.\n\n"
         "Formules en usage :\n" +
         solid_angle + "\n" + caption(Field::Edit3) + " = " + caption(Field::Edit2) +
         " × d², d la distance au plan en mètres (" + caption(Field::Edit4) + " ÷ 100)\n" +
         caption(Field::Edit7) + " = " + caption(Field::Edit5) + " × " + caption(Field::Edit6) +
         "\n" + caption(Field::Edit8) + " = " + caption(Field::Edit7) + " ÷ " +
         caption(Field::Edit2) + "\n" + caption(Field::Edit9) + " = " + caption(Field::Edit8) +
         " ÷ d²\n\n"
         "Manuel : man lampe, ou man -L fr lampe ; exemples dans /usr/share/doc/lampe/examples.\n";
}

}  // namespace lampe
