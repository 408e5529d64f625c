// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#include "calc/aimed_lamp.h"

#include <cstdint>
#include <map>

#include "calc/typed_decimal.h"
#include "numeric/approximation.h"
#include "numeric/decimal_text.h"
#include "numeric/format_settings.h"

namespace lampe {
namespace {

using luminaire::Rational;

Rational Times(const Rational& a, const Rational& b) {
  return {a.numerator * b.numerator, a.denominator * b.denominator};
}

// The lit plane's units: lengths in ft/m, areas in ft²/m², illuminances in m²/ft².
Rational LengthUnit(Units units) {
  if (units == Units::kMetric) return {1, 1};
  return {BigInt(kFeetPerMetreNumerator), BigInt(kFeetPerMetreDenominator)};
}
Rational AreaUnit(Units units) {
  if (units == Units::kMetric) return {1, 1};
  return {BigInt(kSquareFeetPerSquareMetreNumerator), BigInt(kSquareFeetPerSquareMetreDenominator)};
}
Rational IlluminanceUnit(Units units) {
  const Rational area = AreaUnit(units);
  return {area.denominator, area.numerator};
}

Approximation Cube(const Approximation& x) { return x * x * x; }

// The trigonometry of the aim and the half angle at one precision.
struct Terms {
  Approximation d;          // √d²
  Approximation cos_aim, sin_aim, cos_half, sin_half;
  Approximation cos_near, sin_near;  // of α − θ/2
  Approximation cos_far, sin_far;    // of α + θ/2
};

Terms TermsAt(float half, float distance_sq, const Rational& aim, int bits) {
  Terms t;
  t.d = SquareRoot(OfSingle(distance_sq, bits));
  if (aim.numerator.IsZero()) {  // straight down: sin 0 and cos 0 exactly
    t.cos_aim = Exactly(1, bits);
    t.sin_aim = Exactly(0, bits);
  } else {
    SineCosineOfDegrees a = SinCosDegrees(aim.numerator, aim.denominator, bits);
    t.cos_aim = std::move(a.cosine);
    t.sin_aim = std::move(a.sine);
  }
  SineCosineOfDegrees h = SinCosRadians(half, bits);
  t.cos_half = std::move(h.cosine);
  t.sin_half = std::move(h.sine);
  t.cos_near = t.cos_aim * t.cos_half + t.sin_aim * t.sin_half;
  t.sin_near = t.sin_aim * t.cos_half - t.cos_aim * t.sin_half;
  t.cos_far = t.cos_aim * t.cos_half - t.sin_aim * t.sin_half;
  t.sin_far = t.sin_aim * t.cos_half + t.cos_aim * t.sin_half;
  return t;
}

}  // namespace

AimedSpot AimedSpotOf(const PlaneInputs& in, const Rational& aim, Units units) {
  AimedSpot spot;
  std::map<int, Terms> terms_at;
  const auto terms = [&](int bits) -> const Terms& {
    auto found = terms_at.find(bits);
    if (found == terms_at.end()) {
      found = terms_at.emplace(bits, TermsAt(in.opening_angle / 2, in.distance_sq, aim, bits)).first;
    }
    return found->second;
  };
  // Where the edges' rays meet the plane: the sign of cos(α ± θ/2), decided
  // at the first precision whose interval leaves 0 out (it is never 0: θ/2
  // is rational in radians, α in degrees).
  const auto beyond = [&](const Approximation Terms::*cosine) {
    for (const int bits : kAttemptBits) {
      const Approximation& c = terms(bits).*cosine;
      if (Above0(c)) return false;
      if (Below0(c)) return true;
    }
    return !Above0(terms(kAttemptBits[std::size(kAttemptBits) - 1]).*cosine);
  };
  spot.reaches_horizon = beyond(&Terms::cos_far);
  spot.near_beyond = beyond(&Terms::cos_near);

  const Rational length = LengthUnit(units);
  const Rational distance_sq = luminaire::RationalOf(Widen(in.distance_sq));
  const Rational lit = Times(Times(luminaire::RationalOf(in.intensity), {distance_sq.denominator, distance_sq.numerator}),
                             IlluminanceUnit(units));  // I / d², in the units
  auto& v = spot.value;
  const auto at = [&](AimFigure figure) -> Extended& { return v[static_cast<int>(figure)]; };
  const auto rounded = [&](const auto& figure, const Rational& factor) {
    return RoundedFigure([&](int bits) { return figure(terms(bits)); }, factor.numerator, factor.denominator);
  };

  at(AimFigure::kHeight) = rounded([](const Terms& t) { return t.d * t.cos_aim; }, length);
  at(AimFigure::kAimOffset) = rounded([](const Terms& t) { return t.d * t.sin_aim; }, length);
  at(AimFigure::kAimIlluminance) = rounded([](const Terms& t) { return t.cos_aim; }, lit);
  // An edge h tan(α ∓ θ/2) from the foot, lit I cos³(α ∓ θ/2) / (d² cos²α).
  const auto edge = [&](bool far, AimFigure offset, AimFigure illuminance) {
    const auto cosine = far ? &Terms::cos_far : &Terms::cos_near;
    const auto sine = far ? &Terms::sin_far : &Terms::sin_near;
    at(offset) = rounded([&](const Terms& t) { return Quotient(t.d * t.cos_aim * (t.*sine), t.*cosine); }, length);
    at(illuminance) =
        rounded([&](const Terms& t) { return Quotient(Cube(t.*cosine), t.cos_aim * t.cos_aim); }, lit);
  };
  if (!spot.near_beyond) edge(false, AimFigure::kNearOffset, AimFigure::kNearIlluminance);
  if (spot.reaches_horizon) return spot;
  edge(true, AimFigure::kFarOffset, AimFigure::kFarIlluminance);

  // The ellipse: cos²α − sin²(θ/2) = cos(α + θ/2) cos(α − θ/2) > 0.
  const auto room = [](const Terms& t) { return t.cos_far * t.cos_near; };
  at(AimFigure::kLength) = rounded(
      [&](const Terms& t) { return Quotient(t.d * t.cos_aim * (t.sin_half * t.cos_half) * BigInt(2), room(t)); },
      length);
  at(AimFigure::kWidth) = rounded(
      [&](const Terms& t) { return Quotient(t.d * t.cos_aim * t.sin_half * BigInt(2), SquareRoot(room(t))); },
      length);
  at(AimFigure::kArea) = rounded(
      [&](const Terms& t) {
        const Approximation pi = PiApproximation(t.d.bits);
        const Approximation numerator = pi * t.cos_aim * t.cos_aim * t.sin_half * t.sin_half * t.cos_half;
        return Quotient(numerator, room(t) * SquareRoot(room(t)));
      },
      Times(distance_sq, AreaUnit(units)));
  return spot;
}

std::array<std::string, kAimFigures> AimTexts(const AimedSpot& spot) {
  std::array<std::string, kAimFigures> texts;
  for (int i = 0; i < kAimFigures; ++i) texts[i] = FloatToStr(spot.value[i]);
  if (spot.near_beyond) texts[static_cast<int>(AimFigure::kNearOffset)] = "-∞";
  if (spot.reaches_horizon) {
    for (const AimFigure f : {AimFigure::kFarOffset, AimFigure::kLength, AimFigure::kWidth, AimFigure::kArea}) {
      texts[static_cast<int>(f)] = "∞";
    }
  }
  return texts;
}

std::array<std::string, kAimFigures> AimCaptions(const Translator& translator, Units units) {
  static constexpr SourceText kCaptions[] = {
      LAMPE_TRANSLATABLE("Plane", "Hauteur de la lampe (%1)"),
      LAMPE_TRANSLATABLE("Plane", "Point visé\u00A0: distance au pied (%1)"),
      LAMPE_TRANSLATABLE("Plane", "Éclairement au point visé (%1)"),
      LAMPE_TRANSLATABLE("Plane", "Bord proche\u00A0: distance au pied (%1)"),
      LAMPE_TRANSLATABLE("Plane", "Éclairement au bord proche (%1)"),
      LAMPE_TRANSLATABLE("Plane", "Bord lointain\u00A0: distance au pied (%1)"),
      LAMPE_TRANSLATABLE("Plane", "Éclairement au bord lointain (%1)"),
      LAMPE_TRANSLATABLE("Plane", "Longueur de la tache visée (%1)"),
      LAMPE_TRANSLATABLE("Plane", "Largeur de la tache visée (%1)"),
      LAMPE_TRANSLATABLE("Plane", "Surface de la tache visée (%1)"),
  };
  const bool metric = units == Units::kMetric;
  std::array<std::string, kAimFigures> captions;
  for (int i = 0; i < kAimFigures; ++i) {
    const auto figure = static_cast<AimFigure>(i);
    const bool illuminance = figure == AimFigure::kAimIlluminance || figure == AimFigure::kNearIlluminance ||
                             figure == AimFigure::kFarIlluminance;
    const char* unit = illuminance ? (metric ? "lx" : "fc")
                       : figure == AimFigure::kArea ? (metric ? "m²" : "ft²")
                                                    : (metric ? "m" : "ft");
    captions[i] = Fill(translator.Translate(kCaptions[i]), {unit});
  }
  return captions;
}

std::optional<Rational> AimOf(const std::string& text, char separator) {
  std::optional<Rational> aim = TypedDecimal(text, separator);
  if (!aim || aim->numerator.IsNegative() || BigInt(kMaxAimDegrees) * aim->denominator < aim->numerator) {
    return std::nullopt;
  }
  return aim;
}

std::string AimProblem(const Translator& translator, const std::string& text) {
  return Fill(translator.Translate(LAMPE_TRANSLATABLE(
                  "Plane", "Inclinaison\u00A0: «\u00A0%1\u00A0» n'est pas un nombre de 0 à 89 degrés.")),
              {text});
}

}  // namespace lampe
