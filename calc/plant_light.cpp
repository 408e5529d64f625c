// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#include "calc/plant_light.h"

#include <cstdint>
#include <map>

#include "calc/typed_decimal.h"
#include "numeric/approximation.h"
#include "numeric/decimal_text.h"
#include "numeric/elementary_product.h"
#include "numeric/fast_approximation.h"

namespace lampe {
namespace {

using luminaire::Rational;

// Computes a grower's PPFD and DLI at the centre, the edge, the mean and the aimed point of the
// lit plane, and writes them as text. Typed input becomes exact fractions first; a PlantLights
// then prepares what one opening angle, aim and light source fix, and gives the figures for each
// distance and intensity asked of it. A figure is its place's trigonometric part times a factor,
// and both exist in a fast form and a more exact one. Several tables are indexed by enum value or
// array position, so their orders must stay in step.
bool Positive(const Rational& r) { return !r.numerator.IsZero() && !r.numerator.IsNegative(); }

// Keys are tried before numbers. key is an output: the matched key, or empty for a typed factor
// and for a refusal.
std::optional<Rational> FactorOf(const std::string& source_or_factor, char separator, std::string& key) {
  for (const LightSource& source : kLightSources) {
    if (source_or_factor == source.key) {
      key = source.key;
      // The table's factors are written with a point whatever the locale, hence the fixed
      // separator.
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
  // Cross-multiplied to stay exact: were 24.5 held as 49/2, 24 × 2 = 48 < 49 refuses it, while 24
  // itself gives 24 < 24 and passes.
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
  // The index is the offset from the start of kLightSources, so source must refer into that array,
  // not to a copy, and kNames must keep its order.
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

// Repeats the two readings of PlantsOf, the factor first, so when both inputs are wrong only the
// factor is reported. An empty result means that both are good.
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

namespace {

// Where on the plane: each figure's part apart from I / d².
enum Where { kAtCentre, kAtEdge, kAtMean, kAtAim, kPlaces };

}  // namespace

// What the angle, the aim and the plants fix, whatever the distance and intensity. PlantLights::Of
// is const yet fills the two maps, so calls on one object from several threads need a lock.
struct PlantLights::Terms {
  float half;
  std::optional<Rational> aim;
  // At the centre 1, at the edge cos³(θ/2), the mean 2 cos²(θ/2) / (1 + cos(θ/2)),
  // the aimed point cos α: each times I / d² lux.
  std::array<FastApproximation, kPlaces> fast;
  FastFactor fast_factor, fast_daily;  // k, and h × 3600 / 10⁶
  // Keyed by the precision in bits, so that each precision is worked out once.
  mutable std::map<int, SineCosineOfDegrees> half_at, aim_at;

  template <class A>
  static A Edge(const A& c) {
    return c * c * c;
  }
  // With a half angle of 60°, c = 0.5 and the mean is 2 × 0.25 / 1.5 = 1/3 of the centre's light;
  // the edge gets 0.125.
  template <class A>
  static A Mean(const A& c, const A& one) {
    return Quotient(c * c * BigInt(2), one + c);
  }
  const SineCosineOfDegrees& Half(int bits) const {
    auto found = half_at.find(bits);
    if (found == half_at.end()) found = half_at.emplace(bits, SinCosRadians(half, bits)).first;
    return found->second;
  }
  // Reads aim without a check, so it may be called only when there is one; Of sees to that through
  // aimed_.
  const SineCosineOfDegrees& Aim(int bits) const {
    auto found = aim_at.find(bits);
    if (found == aim_at.end()) found = aim_at.emplace(bits, SinCosDegrees(aim->numerator, aim->denominator, bits)).first;
    return found->second;
  }
  Approximation At(Where where, int bits) const {
    switch (where) {
      case kAtCentre: return Exactly(1, bits);
      case kAtEdge: return Edge(Half(bits).cosine);
      case kAtMean: return Mean(Half(bits).cosine, Exactly(1, bits));
      default: return Aim(bits).cosine;
    }
  }
};

PlantLights::PlantLights(float opening_angle, const Plants& plants, const std::optional<Rational>& aim)
    : plants_(plants), terms_(std::make_unique<Terms>()) {
  whole_plane_ = AbovePi(opening_angle);
  // An aim of 0 counts as pointing down, just as an empty one does.
  aimed_ = aim && !aim->numerator.IsZero();
  Terms& t = *terms_;
  t.half = opening_angle / 2;
  t.aim = aim;
  const FastApproximation one = FastExactly(1), c = FastSinCosRadians(t.half).cosine;
  t.fast_factor = FastFactorOf(plants.factor.numerator, plants.factor.denominator);
  t.fast_daily = FastFactorOf(plants.hours.numerator * BigInt(9), plants.hours.denominator * BigInt(2500));
  // In the order of Where. The empty last entry of a lamp that is not aimed is not read, as Of
  // skips that place.
  t.fast = {one, Terms::Edge(c), Terms::Mean(c, one),
            aimed_ ? FastSinCosDegrees(aim->numerator, aim->denominator).cosine : FastApproximation{}};
}

// Defined here because the header only declares Terms, and unique_ptr needs the complete type to
// delete it.
PlantLights::~PlantLights() = default;

PlantFigures PlantLights::Of(float distance_sq, Extended intensity) const {
  PlantFigures out;
  out.whole_plane = whole_plane_;
  out.aimed = aimed_;
  // PPFD per unit of I / d² lux: I k / d², exactly; DLI per PPFD: h × 3600 / 10⁶.
  const auto ppfd = [&] {
    const Rational i = luminaire::RationalOf(intensity), d2 = luminaire::RationalOf(Widen(distance_sq));
    return Rational{i.numerator * plants_.factor.numerator * d2.denominator,
                    i.denominator * plants_.factor.denominator * d2.numerator};
  };
  const auto dli = [&] {
    const Rational r = ppfd();
    // For 1000 cd, k = 0.0185 and d² = 4 the centre's PPFD is 4.625, and 16 hours make the DLI
    // 4.625 × 0.0576 = 0.2664.
    return Rational{r.numerator * plants_.hours.numerator * BigInt(9),
                    r.denominator * plants_.hours.denominator * BigInt(2500)};
  };
  const FastFactor fast_ppfd = FastFactorOf(intensity) * FastReciprocal(distance_sq) * terms_->fast_factor;
  const FastFactor fast_dli = fast_ppfd * terms_->fast_daily;
  auto& v = out.value;
  // Hands each figure to RoundedFigure in both forms: the fast part and factor, and two lambdas
  // that give the place's part at a chosen precision and the exact factor.
  const auto set = [&](PlantFigure p, PlantFigure d, Where where) {
    const auto at = [&](int bits) { return terms_->At(where, bits); };
    const FastApproximation& fast = terms_->fast[where];
    v[static_cast<int>(p)] = RoundedFigure(fast, fast_ppfd, at, ppfd);
    v[static_cast<int>(d)] = RoundedFigure(fast, fast_dli, at, dli);
  };
  set(PlantFigure::kPpfdCentre, PlantFigure::kDliCentre, kAtCentre);
  if (!out.whole_plane) {  // the edge then gets no light, and there is no mean
    set(PlantFigure::kPpfdEdge, PlantFigure::kDliEdge, kAtEdge);
    set(PlantFigure::kPpfdMean, PlantFigure::kDliMean, kAtMean);
  }
  if (out.aimed) set(PlantFigure::kPpfdAim, PlantFigure::kDliAim, kAtAim);
  return out;
}

// Prepares the terms for this one call; for many distances at the same angle and aim, one
// PlantLights kept by the caller saves that work.
PlantFigures PlantFiguresOf(const PlaneInputs& in, const Plants& plants, const std::optional<Rational>& aim) {
  return PlantLights(in.opening_angle, plants, aim).Of(in.distance_sq, in.intensity);
}

std::array<std::string, kPlantFigures> PlantTexts(const PlantFigures& figures) {
  std::array<std::string, kPlantFigures> texts;
  for (int i = 0; i < kPlantFigures; ++i) texts[i] = FloatToStr(figures.value[i]);
  // Of computes no mean here. The edge gets no dash: it keeps the value it started with and is
  // written like the rest.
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
  // One caption for each PlantFigure, in its order; the enum, this table and kPlantFigures have to
  // change together.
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
