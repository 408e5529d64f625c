// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#include "luminaire/figures.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <map>
#include <utility>
#include <string>

#include "luminaire/file_reading.h"
#include "numeric/approximation.h"
#include "numeric/decimal_text.h"

namespace lampe::luminaire {
namespace {

// The weights W_j of the zone [0°, Z]: ∫ I(γ) sin γ dγ over the zone is
// Σ_j W_j·I_j for the intensities I_j at the file's angles, exactly for the
// linear interpolation. Over a step from a to b (Δ = b − a in radians), up
// to e <= b, the intensity at b weighs
//   R = (sin e − sin a)/Δ − cos e·(e − a)/(b − a)
// and the one at a (cos a − cos e) − R.
class ZoneWeights {
 public:
  ZoneWeights(const Distribution& d, int bits) : d_(d), bits_(bits), pi_(PiApproximation(bits)) {
    inverse_pi_ = {FloorDivide(BigInt(1) << (2 * bits), pi_.value), 3, bits};
    // Each angle's sine and cosine from the one before, turned by the step
    // (a grid has few steps, each worked out once), from scratch every
    // kFromScratch angles so that the error stays a few units.
    constexpr std::size_t kFromScratch = 16;
    std::vector<std::pair<BigInt, SineCosineOfDegrees>> turns;
    sin_cos_.reserve(d.gamma.size());
    for (std::size_t j = 0; j < d.gamma.size(); ++j) {
      if (j % kFromScratch == 0) {
        sin_cos_.push_back(SinCosDegrees(d.gamma[j], d.angle_unit, bits));
        continue;
      }
      const BigInt step = d.gamma[j] - d.gamma[j - 1];
      auto turn = std::find_if(turns.begin(), turns.end(), [&](const auto& t) { return t.first == step; });
      if (turn == turns.end()) turn = turns.insert(turns.end(), {step, SinCosDegrees(step, d.angle_unit, bits)});
      const SineCosineOfDegrees& last = sin_cos_.back();
      const SineCosineOfDegrees& by = turn->second;
      sin_cos_.push_back({last.sine * by.cosine + last.cosine * by.sine, last.cosine * by.cosine - last.sine * by.sine});
    }
    // Each whole step's two weights, once for every zone.
    steps_.reserve(d.gamma.size());
    for (std::size_t j = 0; j + 1 < d.gamma.size(); ++j) steps_.push_back(Step(j, d.gamma[j + 1], sin_cos_[j + 1]));
  }
  const Approximation& Pi() const { return pi_; }

  // Σ_j W_j·m_j of each zone [0°, end], for rising ends: the whole steps
  // once, in γ order, each zone taking the running total at its end and the
  // part of the step its end cuts.
  std::vector<Approximation> ZoneSums(const std::vector<BigInt>& m, const std::vector<BigInt>& ends) const {
    std::vector<Approximation> zones;
    Approximation total = Exactly(0, bits_);
    std::size_t j = 0;
    const std::size_t n = d_.gamma.size();
    for (const BigInt& end : ends) {
      for (; j + 1 < n && d_.gamma[j + 1] <= end; ++j) {
        total = total + steps_[j].first * m[j] + steps_[j].second * m[j + 1];
      }
      Approximation zone = total;
      if (j + 1 < n && d_.gamma[j] < end) {
        const std::pair<Approximation, Approximation> part = Step(j, end, SinCosDegrees(end, d_.angle_unit, bits_));
        zone = zone + part.first * m[j] + part.second * m[j + 1];
      }
      zones.push_back(zone);
    }
    return zones;
  }

 private:
  // The weights of the intensities at a = γ_j and b = γ_j+1 over [a, e].
  std::pair<Approximation, Approximation> Step(std::size_t j, const BigInt& e, const SineCosineOfDegrees& se) const {
    const BigInt& a = d_.gamma[j];
    const SineCosineOfDegrees& sa = sin_cos_[j];
    const BigInt step = d_.gamma[j + 1] - a;
    // R over the step's length, divided once.
    const Approximation right =
        Divided((se.sine - sa.sine) * inverse_pi_ * (BigInt(180) * d_.angle_unit) - se.cosine * (e - a), step);
    return {(sa.cosine - se.cosine) - right, right};
  }

  const Distribution& d_;
  int bits_;
  Approximation pi_, inverse_pi_;
  std::vector<SineCosineOfDegrees> sin_cos_;
  std::vector<std::pair<Approximation, Approximation>> steps_;
};

// M_j: the intensities at γ_j of every plane of the circle, each weighed by
// the C it stands for (the trapezoid between planes, in units of half the
// angle unit): ∫∫ I dΩ = scale·π/(360·unit)·Σ_j W_j·M_j.
std::vector<BigInt> PlaneSums(const Distribution& d) {
  std::vector<BigInt> omega(d.values.Rows(), 0);
  if (d.circle.size() == 1) {
    omega[d.circle.front().data] = BigInt(720) * d.angle_unit;
  } else {
    for (std::size_t i = 0; i < d.circle.size(); ++i) {
      if (i > 0) omega[d.circle[i].data] += d.circle[i].c - d.circle[i - 1].c;
      if (i + 1 < d.circle.size()) omega[d.circle[i].data] += d.circle[i + 1].c - d.circle[i].c;
    }
  }
  std::vector<BigInt> sums(d.gamma.size(), 0);
#if defined(__SIZEOF_INT128__)
  // Within 126 bits, as every table met so far: in 128-bit integers.
  int widest_omega = 0;
  for (const BigInt& w : omega) widest_omega = std::max(widest_omega, w.BitLength());
  const int planes_bits = static_cast<int>(std::bit_width(d.values.Rows()));
  if (d.values.IsSmall() && widest_omega <= 63 && d.values.WidestBits() + widest_omega + planes_bits <= 125) {
    std::vector<Int128> wide(d.gamma.size(), 0);
    for (std::size_t k = 0; k < d.values.Rows(); ++k) {
      if (omega[k].IsZero()) continue;
      const std::int64_t w = omega[k].ToInt64();
      const std::int64_t* row = d.values.SmallRow(k);
      for (std::size_t j = 0; j < d.gamma.size(); ++j) wide[j] += static_cast<Int128>(w) * row[j];
    }
    for (std::size_t j = 0; j < d.gamma.size(); ++j) sums[j] = BigInt::FromInt128(wide[j]);
    return sums;
  }
#endif
  for (std::size_t k = 0; k < d.values.Rows(); ++k) {
    if (omega[k].IsZero()) continue;
    for (std::size_t j = 0; j < d.gamma.size(); ++j) sums[j] += omega[k] * d.values.At(k, j);
  }
  return sums;
}

// The side's γ, in degrees as a fraction, where the intensities x (from
// index `from` on) first fall to `limit`/q: none where they never do.
std::optional<Rational> FallsTo(const Distribution& d, const std::vector<BigInt>& x, std::size_t from,
                                const BigInt& limit, int q) {
  for (std::size_t j = from; j < x.size(); ++j) {
    if (!(limit < BigInt(q) * x[j])) {
      if (j == from) return Rational{d.gamma[j], d.angle_unit};
      // γ = γa + (γb − γa)·(q·Ia − limit)/(q·(Ia − Ib)).
      const BigInt drop = BigInt(q) * (x[j - 1] - x[j]);
      return Rational{d.gamma[j - 1] * drop + (d.gamma[j] - d.gamma[j - 1]) * (BigInt(q) * x[j - 1] - limit),
                      drop * d.angle_unit};
    }
  }
  return std::nullopt;
}

Rational Sum(const Rational& a, const Rational& b) {
  return {a.numerator * b.denominator + b.numerator * a.denominator, a.denominator * b.denominator};
}

Extended Nearest(const Rational& r) { return NearestExtended(r.numerator, r.denominator); }

std::size_t FirstMaximum(const std::vector<BigInt>& x) {
  std::size_t best = 0;
  for (std::size_t j = 1; j < x.size(); ++j) {
    if (x[best] < x[j]) best = j;
  }
  return best;
}

struct PlanePair {
  std::vector<BigInt> near, far;  // C and C + 180°, over one denominator
};

PlanePair PairAt(const Distribution& d, int c_degrees) {
  const Profile near = ProfileAt(d, BigInt(c_degrees) * d.angle_unit);
  const Profile far = ProfileAt(d, BigInt(c_degrees + 180) * d.angle_unit);
  PlanePair pair;
  for (std::size_t j = 0; j < d.gamma.size(); ++j) {
    pair.near.push_back(near.numerators[j] * far.denominator);
    pair.far.push_back(far.numerators[j] * near.denominator);
  }
  return pair;
}

}  // namespace

Figures FiguresOf(const Measured& file, const Distribution& d) {
  Figures f;
  const std::vector<BigInt> sums = PlaneSums(d);
  const BigInt flux_denominator = d.scale.denominator * BigInt(360) * d.angle_unit;
  // The zones' fluxes at a precision: 0–30, 0–40, 0–60, 0–90, 0–180,
  // worked out once for each precision that some figure needs.
  const int zone_ends[] = {30, 40, 60, 90, 180};
  std::map<int, std::array<Approximation, 5>> zones_at;
  const auto zone_flux = [&](int zone, int bits) {
    auto found = zones_at.find(bits);
    if (found == zones_at.end()) {
      const ZoneWeights weights(d, bits);
      std::vector<BigInt> ends;
      for (const int end : zone_ends) ends.push_back(BigInt(end) * d.angle_unit);
      const std::vector<Approximation> zones = weights.ZoneSums(sums, ends);
      std::array<Approximation, 5> sums_of_zones;
      for (std::size_t z = 0; z < 5; ++z) sums_of_zones[z] = zones[z] * weights.Pi();
      found = zones_at.emplace(bits, sums_of_zones).first;
    }
    return found->second[static_cast<std::size_t>(zone)];
  };
  for (int zone = 0; zone < 4; ++zone) {
    f.zonal[static_cast<std::size_t>(zone)] =
        RoundedFigure([&](int bits) { return zone_flux(zone, bits); }, d.scale.numerator, flux_denominator);
  }
  f.flux = RoundedFigure([&](int bits) { return zone_flux(4, bits); }, d.scale.numerator, flux_denominator);
  f.flux_down = f.zonal[3];
  f.flux_up = RoundedFigure([&](int bits) { return zone_flux(4, bits) - zone_flux(3, bits); }, d.scale.numerator,
                      flux_denominator);

  // Ratios to the lamps' flux and to the power.
  if (file.lamp_count && file.lumens_per_lamp) {
    const Rational count = RationalOf(*file.lamp_count), lumens = RationalOf(*file.lumens_per_lamp);
    const Rational lamps{count.numerator * lumens.numerator, count.denominator * lumens.denominator};
    if (!lamps.numerator.IsZero() && !lamps.numerator.IsNegative()) {
      f.lamp_flux = Nearest(lamps);
      const BigInt n = d.scale.numerator * lamps.denominator, m = flux_denominator * lamps.numerator;
      f.lor = RoundedFigure([&](int bits) { return zone_flux(4, bits); }, n, m);
      f.dlor = RoundedFigure([&](int bits) { return zone_flux(3, bits); }, n, m);
      f.ulor = RoundedFigure([&](int bits) { return zone_flux(4, bits) - zone_flux(3, bits); }, n, m);
    }
  }
  if (const Rational watts = RationalOf(file.input_watts); !watts.numerator.IsZero() && !watts.numerator.IsNegative()) {
    f.efficacy = RoundedFigure([&](int bits) { return zone_flux(4, bits); }, d.scale.numerator * watts.denominator,
                         flux_denominator * watts.numerator);
  }

  // The greatest intensity, at the smallest C and then the smallest γ.
  std::size_t best_plane = 0, best_gamma = 0;
  if (d.values.IsSmall()) {
    std::int64_t best = d.values.SmallRow(d.circle.front().data)[0];
    for (std::size_t i = 0; i < d.circle.size(); ++i) {
      const std::int64_t* row = d.values.SmallRow(d.circle[i].data);
      for (std::size_t j = 0; j < d.gamma.size(); ++j) {
        if (best < row[j]) {
          best = row[j];
          best_plane = i;
          best_gamma = j;
        }
      }
    }
  } else {
    BigInt best = d.values.At(d.circle.front().data, 0);
    for (std::size_t i = 0; i < d.circle.size(); ++i) {
      for (std::size_t j = 0; j < d.gamma.size(); ++j) {
        if (BigInt v = d.values.At(d.circle[i].data, j); best < v) {
          best = std::move(v);
          best_plane = i;
          best_gamma = j;
        }
      }
    }
  }
  f.i_max = Nearest({d.values.At(d.circle[best_plane].data, best_gamma) * d.scale.numerator, d.scale.denominator});
  f.i_max_c = Nearest({d.circle[best_plane].c, d.angle_unit});
  f.i_max_gamma = Nearest({d.gamma[best_gamma], d.angle_unit});

  // Beam and field angles in the planes C0–C180 and C90–C270.
  for (int p = 0; p < 2; ++p) {
    const PlanePair pair = PairAt(d, 90 * p);
    const BigInt whole_max = std::max(pair.near[FirstMaximum(pair.near)], pair.far[FirstMaximum(pair.far)]);
    for (int field = 0; field < 2; ++field) {
      const int q = field == 0 ? 2 : 10;
      auto& ies = field == 0 ? (p == 0 ? f.beam_c0 : f.beam_c90) : (p == 0 ? f.field_c0 : f.field_c90);
      auto& cie = field == 0 ? (p == 0 ? f.beam_cie_c0 : f.beam_cie_c90) : (p == 0 ? f.field_cie_c0 : f.field_cie_c90);
      std::optional<Rational> sides[2];
      for (int side = 0; side < 2; ++side) {
        const std::vector<BigInt>& x = side == 0 ? pair.near : pair.far;
        const std::size_t top = FirstMaximum(x);
        if (whole_max < BigInt(q) * x[top]) sides[side] = FallsTo(d, x, top, whole_max, q);
      }
      if (sides[0] && sides[1]) {
        ies = Nearest(Sum(*sides[0], *sides[1]));
        f.sides[static_cast<std::size_t>(2 * field + p)] = std::array<Rational, 2>{*sides[0], *sides[1]};
      }
      // The CIE form: from γ = 0, of the intensity there in the near plane.
      if (d.gamma.front().IsZero() && !pair.near.front().IsZero()) {
        const std::optional<Rational> a = FallsTo(d, pair.near, 0, pair.near.front(), q);
        const std::optional<Rational> b = FallsTo(d, pair.far, 0, pair.near.front(), q);
        if (a && b) cie = Nearest(Sum(*a, *b));
      }
    }
  }
  return f;
}

PlaneBelow PlaneBelowOf(const Distribution& d, const Figures& figures, const Rational& h) {
  PlaneBelow plane;
  const BigInt h2_num = h.numerator * h.numerator, h2_den = h.denominator * h.denominator;
  if (d.gamma.front().IsZero()) {
    const Profile c0 = ProfileAt(d, 0);
    plane.illuminance_below = NearestExtended(c0.numerators.front() * d.scale.numerator * h2_den,
                                              c0.denominator * d.scale.denominator * h2_num);
  }
  const BigInt ninety = BigInt(90) * d.angle_unit;
  // h·(tan γ1 + tan γ2) = h·sin(γ1 + γ2)/(cos γ1·cos γ2).
  for (std::size_t k = 0; k < 4; ++k) {
    if (!figures.sides[k]) continue;
    const Rational& g1 = (*figures.sides[k])[0];
    const Rational& g2 = (*figures.sides[k])[1];
    const auto below_90 = [&](const Rational& g) { return g.numerator < BigInt(90) * g.denominator; };
    if (!below_90(g1) || !below_90(g2)) continue;
    const Rational both = Sum(g1, g2);
    plane.spot_widths[k] = RoundedFigure(
        [&](int bits) {
          const Approximation s = SinCosDegrees(both.numerator, both.denominator, bits).sine;
          const Approximation c = SinCosDegrees(g1.numerator, g1.denominator, bits).cosine *
                                  SinCosDegrees(g2.numerator, g2.denominator, bits).cosine;
          return Quotient(s, c);
        },
        h.numerator, h.denominator);
  }
  for (const int c : {0, 90, 180, 270}) {
    const Profile profile = ProfileAt(d, BigInt(c) * d.angle_unit);
    for (std::size_t j = 0; j < d.gamma.size() && d.gamma[j] < ninety; ++j) {
      PlaneRow row{c, Nearest({d.gamma[j], d.angle_unit}), 0, 0};
      row.offset = RoundedFigure(
          [&](int bits) {
            const SineCosineOfDegrees sc = SinCosDegrees(d.gamma[j], d.angle_unit, bits);
            return Quotient(sc.sine, sc.cosine);
          },
          h.numerator, h.denominator);
      row.illuminance = RoundedFigure(
          [&](int bits) {
            const Approximation cosine = SinCosDegrees(d.gamma[j], d.angle_unit, bits).cosine;
            return cosine * cosine * cosine;
          },
          profile.numerators[j] * d.scale.numerator * h2_den, profile.denominator * d.scale.denominator * h2_num);
      plane.rows.push_back(row);
    }
  }
  return plane;
}

std::vector<std::string> DeclaredFigureWarnings(const Measured& file, const Figures& f, const Translator& translator) {
  std::vector<std::string> warnings;
  const auto differs = [](const Decimal& declared, Extended computed) {
    const Extended value = StrToFloat(declared.text, '.');
    return Abs(value - computed) * 100 > Abs(computed);
  };
  if (file.declared_lor && f.lor && differs(*file.declared_lor, *f.lor * 100)) {
    warnings.push_back(Fill(translator.Translate(LAMPE_TRANSLATABLE(
                                "Luminaire", "Le LOR annoncé, %1\u00A0%, s'écarte de plus de 1\u00A0% de celui calculé, %2\u00A0%.")),
                            {file.declared_lor->text, FloatToStr(*f.lor * 100)}));
  }
  if (file.declared_downward && f.flux > 0 && differs(*file.declared_downward, f.flux_down * 100 / f.flux)) {
    warnings.push_back(Fill(translator.Translate(LAMPE_TRANSLATABLE(
                                "Luminaire",
                                "La part du flux vers le bas annoncée, %1\u00A0%, s'écarte de plus de 1\u00A0% de celle "
                                "calculée, %2\u00A0%.")),
                            {file.declared_downward->text, FloatToStr(f.flux_down * 100 / f.flux)}));
  }
  return warnings;
}

}  // namespace lampe::luminaire
