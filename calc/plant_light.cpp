// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#include "calc/plant_light.h"

#include <cstdint>

#include "calc/typed_decimal.h"
#include "numeric/approximation.h"
#include "numeric/decimal_text.h"
#include "numeric/elementary_product.h"

namespace lampe {
namespace {

using luminaire::Rational;

bool Positive(const Rational& r) { return !r.numerator.IsZero() && !r.numerator.IsNegative(); }

std::optional<Rational> FactorOf(const std::string& source_or_factor, char separator, std::string& key) {
  for (const LightSource& source : kLightSources) {
    if (source_or_factor == source.key) {
      key = source.key;
      return TypedDecimal(source.factor, '.');
    }
  }
  key.clear();
  const std::optional<Rational> factor = TypedDecimal(source_or_factor, separator);
  if (!factor || !Positive(*factor)) return std::nullopt;
  return factor;
}

std::optional<Rational> HoursOf(const std::string& text, char separator) {
  const std::optional<Rational> hours = TypedDecimal(text, separator);
  if (!hours || !Positive(*hours) || BigInt(24) * hours->denominator < hours->numerator) return std::nullopt;
  return hours;
}

}  // namespace

std::string LightSourceName(const Translator& translator, const LightSource& source) {
  static constexpr SourceText kNames[] = {
      LAMPE_TRANSLATABLE("Plants", "Lumière du soleil"),       LAMPE_TRANSLATABLE("Plants", "Fluorescent blanc froid"),
      LAMPE_TRANSLATABLE("Plants", "Sodium haute pression"),   LAMPE_TRANSLATABLE("Plants", "Halogénures métalliques"),
      LAMPE_TRANSLATABLE("Plants", "Céramique 4200 K"),        LAMPE_TRANSLATABLE("Plants", "Céramique 3100 K"),
  };
  return translator.Translate(kNames[&source - kLightSources]);
}

std::optional<Plants> PlantsOf(const std::string& source_or_factor, const std::string& hours, char separator) {
  Plants plants;
  const std::optional<Rational> factor = FactorOf(source_or_factor, separator, plants.source);
  const std::optional<Rational> photoperiod = HoursOf(hours, separator);
  if (!factor || !photoperiod) return std::nullopt;
  plants.factor = *factor;
  plants.hours = *photoperiod;
  return plants;
}

std::string PlantsProblem(const Translator& translator, const std::string& source_or_factor,
                          const std::string& hours, char separator) {
  std::string key;
  if (!FactorOf(source_or_factor, separator, key)) {
    return Fill(translator.Translate(LAMPE_TRANSLATABLE(
                    "Plants", "Source de lumière\u00A0: «\u00A0%1\u00A0» n'est ni une source connue ni un "
                              "facteur plus grand que 0.")),
                {source_or_factor});
  }
  if (!HoursOf(hours, separator)) {
    return Fill(translator.Translate(LAMPE_TRANSLATABLE(
                    "Plants", "Photopériode\u00A0: «\u00A0%1\u00A0» n'est pas un nombre d'heures plus grand que 0 "
                              "et d'au plus 24.")),
                {hours});
  }
  return {};
}

PlantFigures PlantFiguresOf(const PlaneInputs& in, const Plants& plants, const std::optional<Rational>& aim) {
  PlantFigures out;
  out.whole_plane = AbovePi(in.opening_angle);
  out.aimed = aim && !aim->numerator.IsZero();
  // PPFD per unit of I / d² lux: I k / d², exactly; DLI per PPFD: h × 3600 / 10⁶.
  const Rational intensity = luminaire::RationalOf(in.intensity);
  const Rational distance_sq = luminaire::RationalOf(Widen(in.distance_sq));
  const Rational ppfd{intensity.numerator * plants.factor.numerator * distance_sq.denominator,
                      intensity.denominator * plants.factor.denominator * distance_sq.numerator};
  const Rational dli{ppfd.numerator * plants.hours.numerator * BigInt(9),
                     ppfd.denominator * plants.hours.denominator * BigInt(2500)};
  const auto half = [&](int bits) { return SinCosRadians(in.opening_angle / 2, bits); };
  // At the centre 1, at the edge cos³(θ/2), the mean 2 cos²(θ/2) / (1 + cos(θ/2)),
  // the aimed point cos α: times I / d² lux.
  const auto centre = [](int bits) { return Exactly(1, bits); };
  const auto edge = [&](int bits) {
    const Approximation c = half(bits).cosine;
    return c * c * c;
  };
  const auto mean = [&](int bits) {
    const Approximation c = half(bits).cosine;
    return Quotient(c * c * BigInt(2), Exactly(1, bits) + c);
  };
  auto& v = out.value;
  const auto set = [&](PlantFigure p, PlantFigure d, const auto& at) {
    v[static_cast<int>(p)] = RoundedFigure(at, ppfd.numerator, ppfd.denominator);
    v[static_cast<int>(d)] = RoundedFigure(at, dli.numerator, dli.denominator);
  };
  set(PlantFigure::kPpfdCentre, PlantFigure::kDliCentre, centre);
  if (!out.whole_plane) {  // the edge then gets no light, and there is no mean
    set(PlantFigure::kPpfdEdge, PlantFigure::kDliEdge, edge);
    set(PlantFigure::kPpfdMean, PlantFigure::kDliMean, mean);
  }
  if (out.aimed) {
    set(PlantFigure::kPpfdAim, PlantFigure::kDliAim,
        [&](int bits) { return SinCosDegrees(aim->numerator, aim->denominator, bits).cosine; });
  }
  return out;
}

std::array<std::string, kPlantFigures> PlantTexts(const PlantFigures& figures) {
  std::array<std::string, kPlantFigures> texts;
  for (int i = 0; i < kPlantFigures; ++i) texts[i] = FloatToStr(figures.value[i]);
  if (figures.whole_plane) {
    texts[static_cast<int>(PlantFigure::kPpfdMean)] = "—";
    texts[static_cast<int>(PlantFigure::kDliMean)] = "—";
  }
  if (!figures.aimed) {
    texts[static_cast<int>(PlantFigure::kPpfdAim)].clear();
    texts[static_cast<int>(PlantFigure::kDliAim)].clear();
  }
  return texts;
}

std::array<std::string, kPlantFigures> PlantCaptions(const Translator& translator) {
  static constexpr SourceText kCaptions[] = {
      LAMPE_TRANSLATABLE("Plants", "PPFD au centre (µmol·m⁻²·s⁻¹)"),
      LAMPE_TRANSLATABLE("Plants", "PPFD au bord (µmol·m⁻²·s⁻¹)"),
      LAMPE_TRANSLATABLE("Plants", "PPFD moyenne (µmol·m⁻²·s⁻¹)"),
      LAMPE_TRANSLATABLE("Plants", "DLI au centre (mol·m⁻²·j⁻¹)"),
      LAMPE_TRANSLATABLE("Plants", "DLI au bord (mol·m⁻²·j⁻¹)"),
      LAMPE_TRANSLATABLE("Plants", "DLI moyenne (mol·m⁻²·j⁻¹)"),
      LAMPE_TRANSLATABLE("Plants", "PPFD au point visé (µmol·m⁻²·s⁻¹)"),
      LAMPE_TRANSLATABLE("Plants", "DLI au point visé (mol·m⁻²·j⁻¹)"),
  };
  std::array<std::string, kPlantFigures> captions;
  for (int i = 0; i < kPlantFigures; ++i) captions[i] = translator.Translate(kCaptions[i]);
  return captions;
}

}  // namespace lampe
