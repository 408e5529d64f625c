// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#include "calc/plane_targets.h"

#include "calc/photometry.h"
#include "numeric/exceptions.h"

namespace lampe {
namespace ph = photometry;

// Works out the power that gives a wanted figure on the lit plane, by describing that figure to
// PowerForFigure. The description holds an exact fraction per candela, a cosine for the aimed
// point, and a function that computes the figure as the plane shows it for a given intensity. The
// target's choice is checked first, since the later steps read it without asking again.
std::string PowerForPlaneTarget(Calculator& calculator, const WindowOperations& window, PlaneTarget target,
                                const std::string& wanted_text, const PlaneChoices& choices, Units units) {
  // Indexed by the target's value, so the order has to follow PlaneTarget.
  static constexpr SourceText kNames[] = {
      LAMPE_TRANSLATABLE("Plane", "PPFD voulue"),
      LAMPE_TRANSLATABLE("Plane", "DLI voulue"),
      LAMPE_TRANSLATABLE("Plane", "Éclairement voulu au point visé"),
  };
  Calculator::IntensityFigure figure;
  figure.name = window.Translate(kNames[static_cast<int>(target)]);
  figure.wanted_text = wanted_text;
  const auto refuse = [&](SourceText why) {
    throw ERangeError(Fill(window.Translate(LAMPE_TRANSLATABLE("Calculator", "%1\u00A0: %2")),
                           {figure.name, window.Translate(why)}));
  };
  if (target != PlaneTarget::kAim && !choices.plants) {
    refuse(LAMPE_TRANSLATABLE("Plane", "aucune source de lumière n'est choisie."));
  }
  if (target == PlaneTarget::kAim && !choices.Aimed()) refuse(LAMPE_TRANSLATABLE("Plane", "la lampe n'est pas inclinée."));

  // The figure per candela of the intensity, exactly: k / d² for the PPFD,
  // times h × 3600 / 10⁶ for the DLI; the illuminance unit / d² (times cos α)
  // at the aimed point.
  const CalculatorState& state = calculator.State();
  const luminaire::Rational d2 = luminaire::RationalOf(Widen(state.DistanceSq));
  // The 0 only holds the place of the intensity, which figure.shown writes before each use.
  PlaneInputs inputs{state.OpeningAngle, state.DistanceSq,
                     ph::Centimetres(window.Position(Slider::TrackBar2), state.DistanceStep, state.DistanceOffset),
                     0};
  // 1 / d²: the two parts of d² change places. For a stored d² of 4 the fraction is 1/4.
  figure.numerator = d2.denominator;
  figure.denominator = d2.numerator;
  if (target == PlaneTarget::kAim) {
    if (units == Units::kImperial) {
      figure.numerator = figure.numerator * BigInt(kSquareFeetPerSquareMetreDenominator);
      figure.denominator = figure.denominator * BigInt(kSquareFeetPerSquareMetreNumerator);
    }
    const luminaire::Rational aim = *choices.aim;
    figure.real = [aim](int bits) { return SinCosDegrees(aim.numerator, aim.denominator, bits).cosine; };
    // inputs is captured by reference, so figure must not be used after this function returns.
    figure.shown = [&, aim](Extended intensity) {
      inputs.intensity = intensity;
      return AimedSpotOf(inputs, aim, units).value[static_cast<int>(AimFigure::kAimIlluminance)];
    };
  } else {
    const Plants& plants = *choices.plants;
    figure.numerator = figure.numerator * plants.factor.numerator;
    figure.denominator = figure.denominator * plants.factor.denominator;
    if (target == PlaneTarget::kDli) {
      // 3600 / 10⁶ reduces to 9 / 2500. For 16 hours the fraction is multiplied by 144 / 2500 =
      // 0.0576, so a PPFD of 500 goes with a DLI of 28.8.
      figure.numerator = figure.numerator * plants.hours.numerator * BigInt(9);
      figure.denominator = figure.denominator * plants.hours.denominator * BigInt(2500);
    }
    const PlantFigure shown = target == PlaneTarget::kDli ? PlantFigure::kDliCentre : PlantFigure::kPpfdCentre;
    figure.shown = [&, shown](Extended intensity) {
      inputs.intensity = intensity;
      return PlantFiguresOf(inputs, plants, std::nullopt).value[static_cast<int>(shown)];
    };
  }
  return calculator.PowerForFigure(window, figure);
}

}  // namespace lampe
