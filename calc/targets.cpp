// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// The answers backwards: a figure typed in a field that the recalculations
// write, turned into the slider position or the power that gives it. Each
// stands on the recalculation it inverts: the same stored values, the same
// formulas, the same field roundings.
#include <algorithm>
#include <limits>
#include <stdexcept>

#include "calc/calculator.h"
#include "calc/field_reading.h"
#include "calc/photometry.h"
#include "luminaire/distribution.h"
#include "numeric/bit_cast.h"
#include "numeric/decimal_text.h"
#include "numeric/exact_product.h"
#include "numeric/exceptions.h"
#include "numeric/format_settings.h"
#include "numeric/nearer.h"
#include "numeric/shortest_text.h"

namespace lampe {
namespace ph = photometry;
namespace {

// A wanted figure must be positive: no slider position and no power gives
// anything else.
void RequirePositive(const WindowOperations& window, Field field, Extended value) {
  if (value > 0) return;
  throw ERangeError(AboutField(
      window, field,
      Fill(window.Translate(LAMPE_TRANSLATABLE(
               "Calculator", "%1 n'est pas plus grand que 0\u00A0: seul un nombre positif peut "
                             "être visé.")),
           {QuoteForMessage(window.Text(field), window)})));
}

// The first position of [minimum, maximum] whose estimate reaches the
// target (maximum + 1 when none does), by bisection.
template <class Estimate>
int FirstReaching(int minimum, int maximum, Extended target, Estimate&& estimate) {
  int low = minimum, high = maximum + 1;
  while (low < high) {
    const int middle = low + (high - low) / 2;
    if (estimate(middle) < target) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  return low;
}

// The position in [minimum, maximum] whose figure, as its field shows it, is
// nearest the target; the lower of two as near. The figures grow with the
// position: from a guess, the search walks to the first position whose figure
// reaches the target, and the field roundings can only make a neighbour of it
// the nearer.
template <class Figure>
int NearestPosition(int minimum, int maximum, Extended target, int guess, Figure&& figure) {
  int first = std::clamp(guess, minimum, maximum);
  while (first > minimum && !(figure(first - 1) < target)) --first;
  while (first <= maximum && figure(first) < target) ++first;
  int best = std::max(minimum, first - 1);
  Extended best_value = FieldValue(figure(best));
  for (int position = best + 1; position <= std::min(maximum, first + 1); ++position) {
    const Extended value = FieldValue(figure(position));
    if (CompareDistances(target, value, best_value) < 0) {
      best = position;
      best_value = value;
    }
  }
  return best;
}

// The cone's solid angle 4π sin²(θ/4) of an angle position, in doubles: where
// the search for a wanted solid angle starts, so that few of the exact
// values, each worth a recalculation, are worked out. Never a figure shown.
Extended ConeSolidAngleEstimate(int degrees) {
  constexpr double kPi = 3.141592653589793;
  const double x = degrees * (kPi / 720);  // θ/4, at most π/4
  double term = x, sine = x;
  for (int n = 1; n <= 10; ++n) {
    term *= -x * x / ((2 * n) * (2 * n + 1));
    sine += term;
  }
  return Widen(4 * kPi * sine * sine);
}

float NextSingleDown(float value) {
  return BitCast<float>(BitCast<std::uint32_t>(value) - 1);  // for value > 0
}
float NextSingleUp(float value) {
  return BitCast<float>(BitCast<std::uint32_t>(value) + 1);  // for finite value >= 0
}

}  // namespace

SliderTarget Calculator::TypedPosition(const WindowOperations& window, Field field, int minimum,
                                       int maximum) {
  const Extended typed = ReadNumber(window, field);
  SliderTarget target{field == Field::Edit1 || field == Field::Edit2 ? Slider::TrackBar1
                                                                     : Slider::TrackBar2,
                      minimum, {}};
  // The figures at the slider's ends, as its field shows them.
  Extended lowest = 0, highest = 0;
  const auto centimetres = [&](int position) {
    return Extended(ph::Centimetres(position, state_.DistanceStep, state_.DistanceOffset));
  };
  switch (field) {
    case Field::Edit1:
      target.position = ph::AnglePositionOf(typed, minimum, maximum);
      lowest = Extended(minimum);
      highest = Extended(maximum);
      break;
    case Field::Edit4:
      target.position =
          ph::DistancePositionOf(typed, state_.DistanceStep, state_.DistanceOffset, minimum, maximum);
      lowest = centimetres(minimum);
      highest = centimetres(maximum);
      break;
    case Field::Edit2:
    case Field::Edit3: {
      RequirePositive(window, field, typed);
      const int degrees = window.Position(Slider::TrackBar1);
      const auto figure = [&](int position) {
        return field == Field::Edit2 ? SolidAngleAt(position) : SurfaceOf(BeamAt(degrees, position));
      };
      const int guess = field == Field::Edit2 && state_.ExactCone
                            ? FirstReaching(minimum, maximum, typed, ConeSolidAngleEstimate)
                            : FirstReaching(minimum, maximum, typed, figure);
      target.position = NearestPosition(minimum, maximum, typed, guess, figure);
      // Only a figure nearest an end can lie beyond the slider's reach.
      if (target.position != minimum && target.position != maximum) return target;
      lowest = FieldValue(figure(minimum));
      highest = FieldValue(figure(maximum));
      break;
    }
    default:
      throw std::invalid_argument("no slider follows this field");
  }
  if (typed < lowest || typed > highest) {
    target.note = AboutField(
        window, field,
        Fill(window.Translate(LAMPE_TRANSLATABLE(
                 "Calculator",
                 "%1 est hors de portée du curseur, qui va de %2 à %3\u00A0; il s'arrête à %4.")),
             {QuoteForMessage(window.Text(field), window), FloatToStr(lowest), FloatToStr(highest),
              FloatToStr(typed < lowest ? lowest : highest)}));
  }
  return target;
}

Extended Calculator::ResultFor(float power, float efficacy, const Beam& beam, Field target) const {
  const Extended flux = FieldValue(ph::Flux(power, efficacy));
  if (target == Field::Edit7) return flux;
  const Extended intensity = FieldValue(IntensityOf(flux, beam));
  if (target == Field::Edit8) return intensity;
  return FieldValue(ph::Illuminance(intensity, beam.distance_sq));
}

float Calculator::PositiveEfficacy(const WindowOperations& window) const {
  const float efficacy = ReadSingle(window, Field::Edit6);
  if (!(efficacy > 0)) {
    throw ERangeError(AboutField(
        window, Field::Edit6,
        Fill(window.Translate(LAMPE_TRANSLATABLE(
                 "Calculator", "%1 n'est pas plus grand que 0\u00A0: aucune puissance ne donne "
                               "alors la valeur visée.")),
             {QuoteForMessage(window.Text(Field::Edit6), window)})));
  }
  return efficacy;
}

std::string Calculator::NearestPower(const WindowOperations& window, float nearest, Extended estimate,
                                     Extended wanted, const std::function<Extended(float power)>& figure,
                                     const std::function<std::string(const std::string&)>& about) const {
  constexpr float kLargest = std::numeric_limits<float>::max();
  if (nearest == 0 || nearest > kLargest) {
    throw ERangeError(about(Fill(window.Translate(LAMPE_TRANSLATABLE(
                                     "Calculator", "il faudrait une puissance d'environ %1 W, hors de ce qu'elle peut "
                                                   "valoir (de %2 à %3 W).")),
                                 {FloatToStr(estimate), FloatToStr(Widen(std::numeric_limits<float>::denorm_min())),
                                  FloatToStr(Widen(kLargest))})));
  }
  // Of that single and its two neighbours, the one whose figure comes
  // nearest the wanted one; the smaller of two as near.
  const float below = NextSingleDown(nearest);
  const float candidates[] = {below, nearest, NextSingleUp(nearest)};
  float best = 0;
  Extended best_value = 0;
  for (const float power : candidates) {
    if (!(power > 0 && power <= kLargest)) continue;
    const Extended value = figure(power);
    if (best == 0 || CompareDistances(wanted, value, best_value) < 0) {
      best = power;
      best_value = value;
    }
  }
  return ShortestSingleText(best, DecimalSeparator());
}

std::string Calculator::PowerFor(const WindowOperations& window, Field target) {
  if (target != Field::Edit7 && target != Field::Edit8 && target != Field::Edit9) {
    throw std::invalid_argument("no power is solved for from this field");
  }
  const Extended wanted = ReadNumber(window, target);
  RequirePositive(window, target, wanted);
  const float efficacy = PositiveEfficacy(window);
  const Beam beam =
      BeamAt(window.Position(Slider::TrackBar1), window.Position(Slider::TrackBar2));

  // The exact power, the recalculation's formulas solved without their field
  // roundings. Flux = power * efficacy; the model's intensity = flux * 0.01 /
  // (divisor * angle), the cone's = flux / solid angle; illuminance =
  // intensity / squared distance.
  ExactProduct numerator, denominator;
  numerator.MultiplyBy(wanted);
  denominator.MultiplyBy(Widen(efficacy));
  Extended estimate = wanted / Widen(efficacy);
  if (target == Field::Edit9) {
    numerator.MultiplyBy(Widen(beam.distance_sq));
    estimate = estimate * Widen(beam.distance_sq);
  }
  if (target != Field::Edit7 && state_.ExactCone) {
    numerator.MultiplyBy(beam.solid_angle);
    estimate = estimate * beam.solid_angle;
  } else if (target != Field::Edit7) {
    numerator.MultiplyBy(Widen(ph::kIntensityDivisor)).MultiplyBy(Widen(beam.angle));
    denominator.MultiplyBy(Widen(ph::kCentiRatio));
    estimate = estimate * Widen(ph::kIntensityDivisor) * Widen(beam.angle) / Widen(ph::kCentiRatio);
  }
  return NearestPower(
      window, NearestSingle(numerator, denominator), estimate, wanted,
      [&](float power) { return ResultFor(power, efficacy, beam, target); },
      [&](const std::string& message) { return AboutField(window, target, message); });
}

std::string Calculator::PowerForFigure(const WindowOperations& window, const IntensityFigure& target) {
  const auto about = [&](const std::string& message) {
    return Fill(window.Translate(LAMPE_TRANSLATABLE("Calculator", "%1\u00A0: %2")), {target.name, message});
  };
  Extended wanted = 0;
  if (!TryStrToFloat(target.wanted_text, DecimalSeparator(), wanted) || !(wanted > 0)) {
    throw ERangeError(about(Fill(window.Translate(LAMPE_TRANSLATABLE(
                                     "Calculator", "%1 n'est pas un nombre plus grand que 0.")),
                                 {QuoteForMessage(target.wanted_text, window)})));
  }
  const float efficacy = PositiveEfficacy(window);
  const Beam beam = BeamAt(window.Position(Slider::TrackBar1), window.Position(Slider::TrackBar2));

  // The exact power: the intensity wanted / (factor × real) times the solid
  // angle over the efficacy (the model's: its divisor × angle / 0.01).
  const luminaire::Rational w = luminaire::RationalOf(wanted), e = luminaire::RationalOf(Widen(efficacy));
  luminaire::Rational per_intensity =
      state_.ExactCone ? luminaire::RationalOf(beam.solid_angle)
                       : luminaire::Rational{luminaire::RationalOf(Widen(ph::kIntensityDivisor)).numerator *
                                                 luminaire::RationalOf(Widen(beam.angle)).numerator *
                                                 luminaire::RationalOf(Widen(ph::kCentiRatio)).denominator,
                                             luminaire::RationalOf(Widen(ph::kIntensityDivisor)).denominator *
                                                 luminaire::RationalOf(Widen(beam.angle)).denominator *
                                                 luminaire::RationalOf(Widen(ph::kCentiRatio)).numerator};
  const BigInt numerator = w.numerator * per_intensity.numerator * e.denominator * target.denominator;
  const BigInt denominator = w.denominator * per_intensity.denominator * e.numerator * target.numerator;
  float nearest = 0;
  BigInt estimate_numerator = numerator, estimate_denominator = denominator;
  if (!target.real) {
    nearest = NearestSingle(numerator, denominator);
  } else {
    for (const int bits : kAttemptBits) {
      const Approximation inverse = Quotient(Exactly(1, bits), target.real(bits));
      estimate_numerator = inverse.value * numerator;
      estimate_denominator = denominator << bits;
      if (const std::optional<float> decided = RoundedSingleWhenDecided(inverse, numerator, denominator)) {
        nearest = *decided;
        break;
      }
      nearest = NearestSingle(estimate_numerator, estimate_denominator);
    }
  }
  // What the message of a power beyond the single range says it would be.
  Extended estimate = 0;
  try {
    estimate = NearestExtended(estimate_numerator, estimate_denominator);
  } catch (const std::range_error&) {
    estimate = estimate_denominator < estimate_numerator ? Widen(std::numeric_limits<double>::infinity()) : Extended(0);
  }
  return NearestPower(
      window, nearest, estimate, wanted,
      [&](float power) { return FieldValue(target.shown(ResultFor(power, efficacy, beam, Field::Edit8))); },
      about);
}

}  // namespace lampe
