// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "calc/lit_plane.h"
#include "luminaire/distribution.h"
#include "numeric/extended.h"
#include "numeric/translatable.h"

// A grower's light: the photosynthetic photon flux density PPFD =
// E (lux) × k, k the light source's µmol·m⁻²·s⁻¹ per lux, and the daily
// light integral DLI = PPFD × hours × 3600 / 10⁶ mol·m⁻²·d⁻¹. Each figure is
// the 80-bit value nearest the exact real figure of the lit plane's stored
// values and the typed factor and hours taken exactly.
namespace lampe {

struct LightSource {
  const char* key;     // as scripts name it
  const char* factor;  // µmol·m⁻²·s⁻¹ per lux, with a point
};
inline constexpr LightSource kLightSources[] = {
    {"sun", "0.0185"}, {"fluorescent", "0.0135"}, {"hps", "0.0122"},
    {"mh", "0.0141"},  {"cmh4200", "0.0154"},     {"cmh3100", "0.0170"},
};
// The source's name as the window lists it, in the translator's language.
std::string LightSourceName(const Translator& translator, const LightSource& source);

inline constexpr char kDefaultPhotoperiod[] = "16";

struct Plants {
  std::string source;  // a kLightSources key, or empty for a factor typed
  luminaire::Rational factor;
  luminaire::Rational hours;
};

// The source named by its key, or a factor typed in the locale's form (> 0),
// with the photoperiod typed in hours (0 < h <= 24); nothing where one is
// not, and then PlantsProblem says which and why, in one line.
std::optional<Plants> PlantsOf(const std::string& source_or_factor, const std::string& hours, char separator);
std::string PlantsProblem(const Translator& translator, const std::string& source_or_factor,
                          const std::string& hours, char separator);

// The figures in the order the view lists them: PPFD at the centre, the
// edge, the mean of the lit plane (the lamp pointing down), then DLI at the
// same three; then, for an aimed lamp, PPFD and DLI at the aimed point.
enum class PlantFigure { kPpfdCentre, kPpfdEdge, kPpfdMean, kDliCentre, kDliEdge, kDliMean, kPpfdAim, kDliAim };
inline constexpr int kPlantFigures = 8;

struct PlantFigures {
  bool whole_plane = false;  // as the lit plane's: no mean
  bool aimed = false;        // the aimed point's two figures are there
  std::array<Extended, kPlantFigures> value{};
};

// The aim, in degrees, where the lamp is aimed (empty: pointing down).
PlantFigures PlantFiguresOf(const PlaneInputs& inputs, const Plants& plants,
                            const std::optional<luminaire::Rational>& aim_degrees);

// The figures of one light source and one opening angle (and aim) at any
// distance and intensity, as a cone table lists them: the trigonometry
// worked out once for them all.
class PlantLights {
 public:
  PlantLights(float opening_angle, const Plants& plants, const std::optional<luminaire::Rational>& aim_degrees);
  ~PlantLights();

  PlantFigures Of(float distance_sq, Extended intensity) const;

 private:
  struct Terms;
  Plants plants_;
  std::unique_ptr<Terms> terms_;
  bool whole_plane_ = false, aimed_ = false;
};

// FloatToStr of each, "—" for the whole plane's means; the aimed point's
// only where aimed (empty otherwise).
std::array<std::string, kPlantFigures> PlantTexts(const PlantFigures& figures);
std::array<std::string, kPlantFigures> PlantCaptions(const Translator& translator);

}  // namespace lampe
