// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <memory>
#include <string>

#include "calc/lit_plane.h"
#include "luminaire/distribution.h"
#include "numeric/extended.h"
#include "numeric/translatable.h"

// The lamp aimed: its beam's axis tilted by α from the plane's normal, the
// form's distance d the distance along the axis to the aimed point. The lamp
// hangs at d·cos α; the spot is the ellipse the cone cuts from the plane
// while α + θ/2 < 90°, and reaches the horizon beyond. Each figure is the
// 80-bit value nearest the exact real figure of the stored θ and d², the
// intensity read back from its field, and α as typed.
namespace lampe {

// The figures in the order the view lists them. Distances from the foot of
// the lamp are signed along the aim: a near edge behind the foot is negative.
enum class AimFigure {
  kHeight,
  kAimOffset,
  kAimIlluminance,
  kNearOffset,
  kNearIlluminance,
  kFarOffset,
  kFarIlluminance,
  kLength,
  kWidth,
  kArea,
};
inline constexpr int kAimFigures = 10;

// The largest aim; at 90° the lamp would lie in the plane.
inline constexpr int kMaxAimDegrees = 89;

struct AimedSpot {
  bool reaches_horizon = false;  // α + θ/2 >= 90°: the far edge at infinity
  bool near_beyond = false;      // θ/2 − α >= 90°: the near edge too, behind
  std::array<Extended, kAimFigures> value{};
};

// height d cos α; aimed point d sin α from the foot, lit I cos α / d²; the
// edges h tan(α ∓ θ/2) from the foot, lit I cos³(α ∓ θ/2) / h²; the length
// their difference, the width 2 h sin(θ/2) / √(cos²α − sin²(θ/2)), the area
// π × half the length × half the width.
AimedSpot AimedSpotOf(const PlaneInputs& inputs, const luminaire::Rational& aim_degrees, Units units);

// The spots of one aim and one opening angle at any distance and intensity,
// as a cone table lists them: the trigonometry worked out once for them all.
class AimedSpots {
 public:
  AimedSpots(float opening_angle, const luminaire::Rational& aim_degrees);
  ~AimedSpots();
  AimedSpots(AimedSpots&&) noexcept;
  AimedSpots& operator=(AimedSpots&&) noexcept;

  AimedSpot Of(float distance_sq, Extended intensity, Units units) const;

 private:
  struct Angles;
  std::unique_ptr<Angles> angles_;
};

// FloatToStr of each figure; "∞" for those at the horizon (the far edge's
// illuminance 0), "-∞" for a near edge beyond it.
std::array<std::string, kAimFigures> AimTexts(const AimedSpot& spot);

// The captions, with their units, in the translator's language.
std::string AimCaption(const Translator& translator, Units units, AimFigure figure);
std::array<std::string, kAimFigures> AimCaptions(const Translator& translator, Units units);

// The aim typed as `text` in degrees, exactly, or nothing where it is not a
// number from 0 to 89; then AimProblem says why, in one line.
std::optional<luminaire::Rational> AimOf(const std::string& text, char separator);
std::string AimProblem(const Translator& translator, const std::string& text);

}  // namespace lampe
