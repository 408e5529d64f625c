// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#include "calc/aimed_lamp.h"

#include <cstdint>
#include <map>

#include "calc/typed_decimal.h"
#include "numeric/approximation.h"
#include "numeric/fast_approximation.h"
#include "numeric/decimal_text.h"
#include "numeric/format_settings.h"

namespace lampe {
namespace {

using luminaire::Rational;

// Works out the figures of a tilted lamp's spot and turns them into texts and captions. Building
// an AimedSpots does the trigonometry once in the fast arithmetic, settles which edges lie beyond
// the horizon, then keeps each figure's part that doesn't depend on distance. Its Of scales those
// parts by distance, intensity and units, and hands RoundedFigure callbacks that give the same
// figure at higher precision, cached per precision. The two horizon flags steer everything after
// them: which parts are computed, which figures are filled in and which texts become infinity
// signs.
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
// Light per area scales inversely to area, so swapping the area ratio's two terms gives the exact
// factor.
Rational IlluminanceUnit(Units units) {
  const Rational area = AreaUnit(units);
  return {area.denominator, area.numerator};
}
struct UnitFactors {
  FastFactor length, area, illuminance;
};
// Both sets are built on the first call and kept; later calls only pick one.
const UnitFactors& FastUnitFactors(Units units) {
  static const auto of = [](Units u) {
    const Rational l = LengthUnit(u), a = AreaUnit(u), e = IlluminanceUnit(u);
    return UnitFactors{FastFactorOf(l.numerator, l.denominator), FastFactorOf(a.numerator, a.denominator),
                       FastFactorOf(e.numerator, e.denominator)};
  };
  static const UnitFactors metric = of(Units::kMetric), imperial = of(Units::kImperial);
  return units == Units::kMetric ? metric : imperial;
}

template <class A>
A Cube(const A& x) {
  return x * x * x;
}
// Lets PartsOf ask for π in whichever arithmetic it runs: the argument supplies the precision
// here, and only selects the overload in the fast version.
Approximation PiLike(const Approximation& a) { return PiApproximation(a.bits); }
FastApproximation PiLike(const FastApproximation&) { return FastPi(); }

// The trigonometry of the aim and the half angle, in either arithmetic.
template <class A>
struct AngleTerms {
  A cos_aim, sin_aim, cos_half, sin_half;
  A cos_near, sin_near;  // of α − θ/2
  A cos_far, sin_far;    // of α + θ/2
};
template <class A>
AngleTerms<A> Combined(A cos_aim, A sin_aim, A cos_half, A sin_half) {
  // The parameters are moved from here, so the sums below must read t's members. The addition
  // formulas need only two sine and cosine pairs: an aim of 35° and a half angle of 25° give the
  // edges at 10° and 60°.
  AngleTerms<A> t{std::move(cos_aim), std::move(sin_aim), std::move(cos_half), std::move(sin_half), {}, {}, {}, {}};
  t.cos_near = t.cos_aim * t.cos_half + t.sin_aim * t.sin_half;
  t.sin_near = t.sin_aim * t.cos_half - t.cos_aim * t.sin_half;
  t.cos_far = t.cos_aim * t.cos_half - t.sin_aim * t.sin_half;
  t.sin_far = t.sin_aim * t.cos_half + t.cos_aim * t.sin_half;
  return t;
}
// What each figure is apart from the distance, for one aim and half angle:
// a length is d = √d² times its part, an illuminance its part times I / d²,
// the area its part times d².
template <class A>
using Parts = std::array<A, kAimFigures>;

template <class A>
Parts<A> PartsOf(const AngleTerms<A>& t, bool near_beyond, bool reaches_horizon) {
  // Slots of an edge beyond the horizon, and of the ellipse when there is none, are left unset.
  // AimedSpots::Of must skip exactly the same ones.
  Parts<A> g;
  const auto at = [&](AimFigure figure) -> A& { return g[static_cast<int>(figure)]; };
  at(AimFigure::kHeight) = t.cos_aim;
  at(AimFigure::kAimOffset) = t.sin_aim;
  at(AimFigure::kAimIlluminance) = t.cos_aim;
  // An edge h tan(α ∓ θ/2) from the foot, lit I cos³(α ∓ θ/2) / (d² cos²α).
  const A cos2_aim = t.cos_aim * t.cos_aim;
  const auto edge = [&](const A& cosine, const A& sine, AimFigure offset, AimFigure illuminance) {
    at(offset) = Quotient(t.cos_aim * sine, cosine);
    at(illuminance) = Quotient(Cube(cosine), cos2_aim);
  };
  // The flags guard the divisions: an edge is worked out only once its cosine has been found above
  // 0.
  if (!near_beyond) edge(t.cos_near, t.sin_near, AimFigure::kNearOffset, AimFigure::kNearIlluminance);
  if (reaches_horizon) return g;
  edge(t.cos_far, t.sin_far, AimFigure::kFarOffset, AimFigure::kFarIlluminance);
  // The ellipse: cos²α − sin²(θ/2) = cos(α + θ/2) cos(α − θ/2) > 0.
  const A room = t.cos_far * t.cos_near;
  const A root = SquareRoot(room);
  // The difference of the edges' tangents is sin θ / room, and 2 sin(θ/2) cos(θ/2) is sin θ.
  // Check, straight down with θ/2 = 30°: room is 0.75, the length 0.866 / 0.75 = 1.155 and the
  // width 1 / 0.866 = 1.155, a circle.
  at(AimFigure::kLength) = Quotient(t.cos_aim * (t.sin_half * t.cos_half) * BigInt(2), room);
  at(AimFigure::kWidth) = Quotient(t.cos_aim * t.sin_half * BigInt(2), root);
  // Half the length times half the width, multiplied out to share one division. In the same 30°
  // case it gives π / 3, the area of a circle of radius 0.577.
  at(AimFigure::kArea) = Quotient(PiLike(t.cos_aim) * cos2_aim * t.sin_half * t.sin_half * t.cos_half, room * root);
  return g;
}

enum class Scale { kLength, kIlluminance, kArea };
// A new figure that is an illuminance or an area needs its own case, or it is scaled as a length.
Scale ScaleOf(AimFigure figure) {
  switch (figure) {
    case AimFigure::kAimIlluminance:
    case AimFigure::kNearIlluminance:
    case AimFigure::kFarIlluminance: return Scale::kIlluminance;
    case AimFigure::kArea: return Scale::kArea;
    default: return Scale::kLength;
  }
}

}  // namespace

struct AimedSpots::Angles {
  float half;
  Rational aim;
  bool near_beyond = false, reaches_horizon = false;
  AngleTerms<FastApproximation> fast_terms;
  Parts<FastApproximation> fast;
  // Filled on demand from const methods, so even const calls write here. Map entries stay put when
  // others are added, which keeps the returned references valid.
  mutable std::map<int, AngleTerms<Approximation>> terms_at;
  mutable std::map<int, Parts<Approximation>> parts_at;

  const AngleTerms<Approximation>& TermsAt(int bits) const {
    auto found = terms_at.find(bits);
    if (found != terms_at.end()) return found->second;
    Approximation cos_aim = Exactly(1, bits), sin_aim = Exactly(0, bits);  // straight down
    // A zero aim keeps the exact 1 and 0 above; the constructor makes the same choice in the fast
    // arithmetic.
    if (!aim.numerator.IsZero()) {
      SineCosineOfDegrees a = SinCosDegrees(aim.numerator, aim.denominator, bits);
      cos_aim = std::move(a.cosine);
      sin_aim = std::move(a.sine);
    }
    SineCosineOfDegrees h = SinCosRadians(half, bits);
    return terms_at.emplace(bits, Combined(cos_aim, sin_aim, std::move(h.cosine), std::move(h.sine))).first->second;
  }
  const Parts<Approximation>& PartsAt(int bits) const {
    auto found = parts_at.find(bits);
    if (found == parts_at.end()) {
      // Depends on both flags, so it must not be called before the constructor has settled them;
      // TermsAt needs only half and aim.
      found = parts_at.emplace(bits, PartsOf(TermsAt(bits), near_beyond, reaches_horizon)).first;
    }
    return found->second;
  }

  // Whether cos(α ± θ/2) is below 0, decided at the first precision whose
  // interval leaves 0 out (it is never 0: θ/2 is rational in radians, α in
  // degrees).
  template <class Cosine>
  bool Negative(const Cosine& cosine) const {
    // The fast terms answer only when their interval lies clearly on one side of 0; otherwise the
    // sign falls to the slower attempts.
    if (QuickStepOn()) {
      if (Above0(cosine(fast_terms))) return false;
      if (Below0(cosine(fast_terms))) return true;
    }
    for (const int bits : kAttemptBits) {
      const Approximation& c = cosine(TermsAt(bits));
      if (Above0(c)) return false;
      if (Below0(c)) return true;
    }
    // Reached only when no attempt settled the sign. The last one was not above 0, so the edge
    // counts as beyond.
    return !Above0(cosine(TermsAt(kAttemptBits[std::size(kAttemptBits) - 1])));
  }
};

AimedSpots::AimedSpots(float opening_angle, const Rational& aim_degrees)
    : angles_(std::make_unique<Angles>()) {
  Angles& a = *angles_;
  a.half = opening_angle / 2;
  a.aim = aim_degrees;
  const FastSineCosine aim =
      aim_degrees.numerator.IsZero() ? FastSineCosine{.sine = FastExactly(0), .cosine = FastExactly(1)}
                                     : FastSinCosDegrees(aim_degrees.numerator, aim_degrees.denominator);
  const FastSineCosine half = FastSinCosRadians(a.half);
  a.fast_terms = Combined(aim.cosine, aim.sine, half.cosine, half.sine);
  // Needs half, aim and fast_terms set, and must come before PartsOf. With an aim of 50° and an
  // opening of 100° the far edge is at 100°, cosine negative, so the spot reaches the horizon,
  // while the near edge is at 0° and stays finite.
  a.reaches_horizon = a.Negative([](const auto& t) -> const auto& { return t.cos_far; });
  a.near_beyond = a.Negative([](const auto& t) -> const auto& { return t.cos_near; });
  a.fast = PartsOf(a.fast_terms, a.near_beyond, a.reaches_horizon);
}

// Defaulted here because unique_ptr can destroy Angles only where the type is complete.
AimedSpots::~AimedSpots() = default;
// A moved-from object holds no Angles, so it must be assigned again before Of is called.
AimedSpots::AimedSpots(AimedSpots&&) noexcept = default;
AimedSpots& AimedSpots::operator=(AimedSpots&&) noexcept = default;

AimedSpot AimedSpots::Of(float distance_sq, Extended intensity, Units units) const {
  const Angles& angles = *angles_;
  AimedSpot spot;
  spot.reaches_horizon = angles.reaches_horizon;
  spot.near_beyond = angles.near_beyond;
  const FastApproximation fast_d = SquareRoot(FastOfSingle(distance_sq));
  // Square roots of this call's d², one per precision, shared by the length figures.
  std::map<int, Approximation> d_at;
  const auto d = [&](int bits) -> const Approximation& {
    auto found = d_at.find(bits);
    if (found == d_at.end()) found = d_at.emplace(bits, SquareRoot(OfSingle(distance_sq, bits))).first;
    return found->second;
  };

  // The figures' factors: lengths in the units; I / d² in the units'
  // illuminance; d² in the units' area; exactly only where the quick step
  // leaves a figure undecided.
  const auto exact = [&](Scale scale) {
    const Rational d2 = luminaire::RationalOf(Widen(distance_sq));
    switch (scale) {
      case Scale::kLength: return LengthUnit(units);
      case Scale::kIlluminance:
        // Dividing by d² is done by swapping its terms, so d² must not be 0. For d² = 1/4 the
        // intensity is multiplied by 4/1.
        return Times(Times(luminaire::RationalOf(intensity), {d2.denominator, d2.numerator}), IlluminanceUnit(units));
      default: return Times(d2, AreaUnit(units));
    }
  };
  const UnitFactors& unit = FastUnitFactors(units);
  const FastFactor fast_lit = FastFactorOf(intensity) * FastReciprocal(distance_sq) * unit.illuminance;
  const FastFactor fast_area = FastFactorOf(Widen(distance_sq)) * unit.area;
  for (int i = 0; i < kAimFigures; ++i) {
    const auto figure = static_cast<AimFigure>(i);
    if ((figure == AimFigure::kNearOffset || figure == AimFigure::kNearIlluminance) && spot.near_beyond) continue;
    // Relies on the order of AimFigure: everything from kFarOffset on depends on the far edge.
    // Skipped figures keep the value AimedSpot starts with.
    if (spot.reaches_horizon && (figure >= AimFigure::kFarOffset)) continue;
    const Scale scale = ScaleOf(figure);
    const bool length = scale == Scale::kLength;
    const FastFactor& factor = length ? unit.length : scale == Scale::kIlluminance ? fast_lit : fast_area;
    // A length takes d into the approximated part, since a square root is generally irrational and
    // can't be in the exact ratio. Illuminances and areas need only d², which goes into the
    // factor.
    spot.value[i] = RoundedFigure(
        length ? fast_d * angles.fast[i] : angles.fast[i], factor,
        [&](int bits) { return length ? d(bits) * angles.PartsAt(bits)[i] : angles.PartsAt(bits)[i]; },
        [&] { return exact(scale); });
  }
  return spot;
}

// Repeats the trigonometry on each call; for many distances at one aim, keep an AimedSpots.
AimedSpot AimedSpotOf(const PlaneInputs& in, const Rational& aim, Units units) {
  return AimedSpots(in.opening_angle, aim).Of(in.distance_sq, in.intensity, units);
}

std::array<std::string, kAimFigures> AimTexts(const AimedSpot& spot) {
  std::array<std::string, kAimFigures> texts;
  for (int i = 0; i < kAimFigures; ++i) texts[i] = FloatToStr(spot.value[i]);
  if (spot.near_beyond) texts[static_cast<int>(AimFigure::kNearOffset)] = "-∞";
  // The far illuminance is left out of this list, so it keeps its number.
  if (spot.reaches_horizon) {
    for (const AimFigure f : {AimFigure::kFarOffset, AimFigure::kLength, AimFigure::kWidth, AimFigure::kArea}) {
      texts[static_cast<int>(f)] = "∞";
    }
  }
  return texts;
}

std::string AimCaption(const Translator& translator, Units units, AimFigure figure) {
  // Indexed by AimFigure, so the captions must stay in its order.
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
  const bool illuminance = figure == AimFigure::kAimIlluminance || figure == AimFigure::kNearIlluminance ||
                           figure == AimFigure::kFarIlluminance;
  const char* unit = illuminance ? (metric ? "lx" : "fc")
                     : figure == AimFigure::kArea ? (metric ? "m²" : "ft²")
                                                  : (metric ? "m" : "ft");
  return Fill(translator.Translate(kCaptions[static_cast<int>(figure)]), {unit});
}

std::array<std::string, kAimFigures> AimCaptions(const Translator& translator, Units units) {
  std::array<std::string, kAimFigures> captions;
  for (int i = 0; i < kAimFigures; ++i) captions[i] = AimCaption(translator, units, static_cast<AimFigure>(i));
  return captions;
}

std::optional<Rational> AimOf(const std::string& text, char separator) {
  std::optional<Rational> aim = TypedDecimal(text, separator);
  // Compared by cross-multiplying, without rounding: 89.5 as 895/10 gives 890 < 895 and is
  // refused, while 89 itself passes.
  if (!aim || aim->numerator.IsNegative() || BigInt(kMaxAimDegrees) * aim->denominator < aim->numerator) {
    return std::nullopt;
  }
  return aim;
}

std::string AimProblem(const Translator& translator, const std::string& text) {
  // The limit of 89 is written out in this text, so a change of kMaxAimDegrees must be made here
  // and in the translations too.
  return Fill(translator.Translate(LAMPE_TRANSLATABLE(
                  "Plane", "Inclinaison\u00A0: «\u00A0%1\u00A0» n'est pas un nombre de 0 à 89 degrés.")),
              {text});
}

}  // namespace lampe
