// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#include "calc/report.h"

#include "lampe_version.h"
#include "calc/photometry.h"

namespace lampe {

namespace {
// The check box's caption, as the window shows it.
constexpr SourceText kConeCaption = LAMPE_TRANSLATABLE("TForm1", "cône exact");
// The last line of "À propos de lampe": the desktop's manual, or how the
// page is kept for use without a network.
SourceText WhereToReadMore(Edition edition) {
  if (edition == Edition::kWindows) {
    return LAMPE_TRANSLATABLE(
        "Report",
        "Manuel : manual\\lampe.fr.html dans le dossier de lampe ; exemples dans son dossier examples.");
  }
  if (edition == Edition::kPage) {
    return LAMPE_TRANSLATABLE(
        "Report",
        "Hors ligne : une fois chargée, la page calcule sans réseau ; le menu du navigateur "
        "l'installe comme une application (« Installer » ou « Ajouter à l'écran d'accueil »).");
  }
  // The fallback: an edition that is neither Windows nor the page gets the manual page line.
  return LAMPE_TRANSLATABLE(
      "Report", "Manuel : man lampe, ou man -L fr lampe ; exemples dans /usr/share/doc/lampe/examples.");
}
}  // namespace

// Gives the source text only; AboutText translates it. With no default label, a compiler that
// checks enum switches can point out a field added without its text.
SourceText ReturnAction(Field field) {
  switch (field) {
    case Field::Edit1:
      return LAMPE_TRANSLATABLE("Report", "Entrée\u00A0: le curseur va à l'angle tapé.");
    case Field::Edit2:
      return LAMPE_TRANSLATABLE(
          "Report", "Entrée\u00A0: le curseur de l'angle va là où l'angle solide est le plus proche.");
    case Field::Edit3:
      return LAMPE_TRANSLATABLE(
          "Report", "Entrée\u00A0: le curseur de la distance va là où la surface est la plus proche.");
    case Field::Edit4:
      return LAMPE_TRANSLATABLE("Report", "Entrée\u00A0: le curseur va à la distance tapée.");
    case Field::Edit5:
    case Field::Edit6:
      return LAMPE_TRANSLATABLE("Report", "Entrée\u00A0: tout est recalculé.");
    case Field::Edit7:
      return LAMPE_TRANSLATABLE("Report", "Entrée\u00A0: la puissance est choisie pour ce flux.");
    case Field::Edit8:
      return LAMPE_TRANSLATABLE("Report", "Entrée\u00A0: la puissance est choisie pour cette intensité.");
    case Field::Edit9:
      return LAMPE_TRANSLATABLE("Report", "Entrée\u00A0: la puissance est choisie pour cet éclairement.");
  }
  // Only a value outside the cases above gets here, and it yields an empty source text.
  return {};
}

// The settings behind the results, as caption and text: the distance scale and the cone model. The
// scale is given by its two ends, positions 0 and last_distance_position; with a step and an
// offset of 1 and a last position of 9 it reads 100 to 1000 cm.
std::array<ResultsSetting, 2> ResultsSettings(const WindowOperations& window,
                                              const CalculatorState& state,
                                              int last_distance_position) {
  const auto centimetres = [&](int position) {
    return std::to_string(
        photometry::Centimetres(position, state.DistanceStep, state.DistanceOffset));
  };
  return {{{window.Translate(LAMPE_TRANSLATABLE("Report", "Échelle")),
            Fill(window.Translate(LAMPE_TRANSLATABLE("Report", "%1 à %2 cm")),
                 {centimetres(0), centimetres(last_distance_position)})},
           {window.Translate(kConeCaption),
            window.Translate(state.ExactCone ? LAMPE_TRANSLATABLE("Report", "oui")
                                             : LAMPE_TRANSLATABLE("Report", "non"))}}};
}

// Puts the fields first and the settings after them, one to a line, with a tab between caption and
// text.
std::string ResultsText(const WindowOperations& window, const CalculatorState& state,
                        int last_distance_position, OutOfDateFields out_of_date) {
  std::string text;
  // The index serves as the Field value and as the position in out_of_date, so both have to number
  // the nine fields from 0 in the same order.
  for (int i = 0; i < 9; ++i) {
    const auto field = static_cast<Field>(i);
    text += window.Caption(field) + '\t' + window.Text(field);
    // The third column is there only on lines whose result is out of date, so a reader has to
    // accept two columns or three.
    if (out_of_date[static_cast<std::size_t>(i)]) text += '\t' + window.Translate(kOutOfDate);
    text += '\n';
  }
  for (const ResultsSetting& setting : ResultsSettings(window, state, last_distance_position)) {
    text += setting.caption + '\t' + setting.text + '\n';
  }
  return text;
}

// Builds the formulas from the window's own captions, so they name the fields as the user sees
// them, in the window's language.
std::string AboutText(const WindowOperations& window, const CalculatorState& state, Edition edition) {
  const auto caption = [&](Field field) { return window.Caption(field); };
  // The views point into strings that caption makes on the spot. Those live until the end of the
  // calling expression, so the arguments must not be kept for later.
  const auto says = [&](SourceText source, std::initializer_list<std::string_view> arguments) {
    return Fill(window.Translate(source), arguments);
  };
  const auto return_actions = [&] {
    std::string lines = window.Translate(LAMPE_TRANSLATABLE("Report", "Entrée dans un champ\u00A0:")) + "\n";
    for (int i = 0; i < 9; ++i) {
      const auto field = static_cast<Field>(i);
      lines += caption(field) + " — " + window.Translate(ReturnAction(field)) + "\n";
    }
    return lines + "\n";
  };
  // The formula shown follows the model in use. For θ = 60° the simple one gives 2 × π/3, about
  // 2.09 sr, and the exact one 2π(1 − cos 30°), about 0.84 sr.
  const std::string solid_angle =
      state.ExactCone
          ? says(LAMPE_TRANSLATABLE("Report", "%1 = 2π(1 − cos(θ/2)), θ l'%2 en radians (%3)"),
                 {caption(Field::Edit2), caption(Field::Edit1), window.Translate(kConeCaption)})
          : says(LAMPE_TRANSLATABLE("Report", "%1 = 2 × θ, θ l'%2 en radians"),
                 {caption(Field::Edit2), caption(Field::Edit1)});
  // Starting from a std::string makes the first + join text, which two character pointers could
  // not do.
  return std::string("lampe ") + kVersion + "\n" +
         window.Translate(
             LAMPE_TRANSLATABLE("Report", "Photométrie d'une lampe dont la lumière sort en cône.")) +
         "\n" +
         window.Translate(
             LAMPE_TRANSLATABLE("Report", "Copyright © 2026 the lampe developers. Licence MIT.")) +
         "\n\n" + window.Translate(LAMPE_TRANSLATABLE("Report", "Formules en usage :")) + "\n" +
         solid_angle + "\n" +
         says(LAMPE_TRANSLATABLE("Report",
                                 "%1 = %2 × d², d la distance au plan en mètres (%3 ÷ 100)"),
              {caption(Field::Edit3), caption(Field::Edit2), caption(Field::Edit4)}) +
         "\n" + caption(Field::Edit7) + " = " + caption(Field::Edit5) + " × " +
         caption(Field::Edit6) + "\n" + caption(Field::Edit8) + " = " + caption(Field::Edit7) +
         " ÷ " + caption(Field::Edit2) + "\n" + caption(Field::Edit9) + " = " +
         caption(Field::Edit8) + " ÷ d²\n\n" +
         return_actions() + window.Translate(WhereToReadMore(edition)) + "\n";
}

// Also the message that PhotometricLampOf throws; it passes its window as the translator, which
// puts the text in the window's language.
std::string NothingToExport(const Translator& translator) {
  return translator.Translate(
      LAMPE_TRANSLATABLE("Photometric", "Rien à exporter\u00A0: les résultats sont périmés ou vides."));
}

}  // namespace lampe
