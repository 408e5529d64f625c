// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#include "luminaire/pictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "luminaire/figure_texts.h"
#include "luminaire/intensity_sampler.h"
#include "numeric/decimal_text.h"

namespace lampe::luminaire {
namespace {

using drawing::Anchor;
using drawing::Ink;
using drawing::Label;
using drawing::Path;
using drawing::Picture;
using drawing::Point;

constexpr double kPi = 3.14159265358979323846;
constexpr double kWidth = 560, kHeight = 640, kPolarHeight = 700;

// A round number of a label, exactly: units × 10^exponent.
struct Round {
  long long units;
  int exponent;

  double Value() const { return static_cast<double>(units) * std::pow(10.0, exponent); }
  // Its digits, with the locale's separator and no trailing zero.
  std::string Text(char separator) const {
    std::string digits = std::to_string(units < 0 ? -units : units);
    if (exponent >= 0) {
      digits.append(static_cast<std::size_t>(exponent), '0');
    } else {
      const std::size_t decimals = static_cast<std::size_t>(-exponent);
      if (digits.size() <= decimals) digits.insert(0, decimals - digits.size() + 1, '0');
      digits.insert(digits.size() - decimals, 1, separator);
      while (digits.back() == '0') digits.pop_back();
      if (digits.back() == separator) digits.pop_back();
    }
    return (units < 0 ? "-" : "") + digits;
  }
};

// The smallest of 1, 2, 2,5 and 5 times a power of ten that splits `top`
// into at most `parts` steps.
Round NiceStep(double top, int parts) {
  const int power = static_cast<int>(std::floor(std::log10(top / parts)));
  for (const long long tenths : {10, 20, 25, 50}) {
    const Round step{tenths, power - 1};
    if (step.Value() >= top / parts) return step;
  }
  return {10, power};
}

std::string DegreesText(const std::optional<Extended>& angle, char separator) {
  return angle ? FloatToStr(*angle, separator) + "°" : kNotDefined;
}

}  // namespace

Picture PolarCurveOf(const OpenedLuminaire& luminaire, char separator, const Translator& translator) {
  const IntensitySampler sampler(luminaire.distribution);
  const Figures& f = luminaire.figures;
  // cd/klm of a relative file: per 1000 lm of its lamps.
  const double per_klm = f.lamp_flux && *f.lamp_flux > 0 ? 1000 / static_cast<double>(*f.lamp_flux) : 0;
  const double factor = per_klm > 0 ? per_klm : 1;

  Picture p;
  p.width = kWidth;
  p.height = kPolarHeight;
  p.title = Fill(translator.Translate(LAMPE_TRANSLATABLE("Luminaire", "Courbe polaire de %1")),
                 {DisplayName(luminaire)});
  const Point centre{kWidth / 2, 300};
  const double radius = 230;
  p.labels.push_back({{kWidth / 2, 24}, p.title, Ink::kText, Anchor::kMiddle});

  const double top = std::max(sampler.Maximum() * factor, 1e-12);
  const Round step_round = NiceStep(top, 5);
  const double step = step_round.Value();
  const double rings = std::ceil(top / step - 1e-9);
  const double scale = radius / (rings * step);
  const auto at = [&](int side, double gamma, double value) {
    const double g = gamma * kPi / 180, r = value * scale;
    return Point{centre.x + side * r * std::sin(g), centre.y + r * std::cos(g)};
  };

  // The grid: rings of equal intensity, spokes every 30°.
  Path grid{{}, Ink::kGrid, 1, false};
  for (int k = 1; k <= static_cast<int>(rings); ++k) {
    std::vector<Point> ring;
    for (int a = 0; a <= 360; a += 5) ring.push_back(at(1, a, k * step));
    grid.runs.push_back(std::move(ring));
    const Point label = at(1, 180, k * step);
    p.labels.push_back({{label.x + 4, label.y + 12}, Round{k * step_round.units, step_round.exponent}.Text(separator),
                        Ink::kQuiet, Anchor::kStart});
  }
  for (int a = 0; a <= 180; a += 30) {
    for (const int side : {1, -1}) {
      grid.runs.push_back({centre, at(side, a, rings * step)});
      if (a == 0 || a == 180) continue;
      const Point end = at(side, a, rings * step * 1.07);
      p.labels.push_back({{end.x, end.y + 4}, std::to_string(a) + "°", Ink::kQuiet, Anchor::kMiddle});
    }
  }
  p.paths.push_back(std::move(grid));

  // The curves: each plane and its opposite, from γ = 0 to 180°, every
  // quarter degree (the file's angles are within a quarter degree of it).
  const auto curve = [&](int c_right, Ink ink, bool dashed) {
    Path path{{}, ink, 2, dashed};
    std::vector<Point> run;
    for (int i = 720; i >= 0; --i) run.push_back(at(-1, i / 4.0, sampler.At(c_right + 180, i / 4.0) * factor));
    for (int i = 1; i <= 720; ++i) run.push_back(at(1, i / 4.0, sampler.At(c_right, i / 4.0) * factor));
    path.runs.push_back(std::move(run));
    return path;
  };
  p.paths.push_back(curve(0, Ink::kFirst, false));
  p.paths.push_back(curve(90, Ink::kSecond, true));

  // The beam and field angles: a spoke on each side at its γ.
  for (std::size_t k = 0; k < 4; ++k) {
    if (!f.sides[k]) continue;
    Path mark{{}, k < 2 ? Ink::kBeam : Ink::kField, 1.5, k % 2 == 1};
    for (int side = 0; side < 2; ++side) {
      const Rational& g = (*f.sides[k])[static_cast<std::size_t>(side)];
      const double gamma = static_cast<double>(NearestExtended(g.numerator, g.denominator));
      mark.runs.push_back({centre, at(side == 0 ? 1 : -1, gamma, rings * step)});
    }
    p.paths.push_back(std::move(mark));
  }

  // The legend.
  const std::string unit = per_klm > 0 ? "cd/klm" : "cd";
  double y = centre.y + radius + 40;
  const auto line = [&](Ink ink, bool dashed, const std::string& text) {
    p.paths.push_back({{{{30, y - 4}, {70, y - 4}}}, ink, 2, dashed});
    p.labels.push_back({{80, y}, text, Ink::kText, Anchor::kStart});
    y += 20;
  };
  // Each plane's angles on a line of their own: fifteen digits each.
  const auto angles = [&](const std::optional<Extended>& beam, const std::optional<Extended>& field) {
    p.labels.push_back({{80, y},
                        Fill(translator.Translate(LAMPE_TRANSLATABLE("Luminaire", "faisceau %1 · champ %2")),
                             {DegreesText(beam, separator), DegreesText(field, separator)}),
                        Ink::kQuiet, Anchor::kStart});
    y += 20;
  };
  line(Ink::kFirst, false, "C0–C180 (" + unit + ")");
  angles(f.beam_c0, f.field_c0);
  line(Ink::kSecond, true, "C90–C270 (" + unit + ")");
  angles(f.beam_c90, f.field_c90);
  line(Ink::kBeam, false, translator.Translate(LAMPE_TRANSLATABLE("Luminaire", "Faisceau\u00A0: 50\u00A0% du maximum")));
  line(Ink::kField, false, translator.Translate(LAMPE_TRANSLATABLE("Luminaire", "Champ\u00A0: 10\u00A0% du maximum")));
  return p;
}

namespace {

// The segments where a sampled field crosses `level`, by marching squares
// over a grid of n × n samples spaced `cell` px from `origin`.
std::vector<std::vector<Point>> Contour(const std::vector<double>& e, int n, double level, Point origin,
                                        double cell) {
  std::vector<std::vector<Point>> runs;
  const auto value = [&](int i, int j) { return e[static_cast<std::size_t>(j * n + i)]; };
  const auto cross = [&](int i1, int j1, int i2, int j2) {
    const double a = value(i1, j1), b = value(i2, j2);
    const double t = (level - a) / (b - a);
    return Point{origin.x + (i1 + (i2 - i1) * t) * cell, origin.y - (j1 + (j2 - j1) * t) * cell};
  };
  for (int j = 0; j + 1 < n; ++j) {
    for (int i = 0; i + 1 < n; ++i) {
      // The corners counter-clockwise from the bottom left, and the edges
      // between them that the level crosses.
      const std::array<std::pair<int, int>, 4> corner{{{i, j}, {i + 1, j}, {i + 1, j + 1}, {i, j + 1}}};
      std::vector<Point> points;
      for (int k = 0; k < 4; ++k) {
        const auto [i1, j1] = corner[static_cast<std::size_t>(k)];
        const auto [i2, j2] = corner[static_cast<std::size_t>((k + 1) % 4)];
        if ((value(i1, j1) >= level) != (value(i2, j2) >= level)) points.push_back(cross(i1, j1, i2, j2));
      }
      if (points.size() == 2) runs.push_back(points);
      if (points.size() == 4) {  // a saddle: two segments
        runs.push_back({points[0], points[1]});
        runs.push_back({points[2], points[3]});
      }
    }
  }
  return runs;
}

}  // namespace

Picture IsoluxOf(const OpenedLuminaire& luminaire, const Rational& exact_height, bool imperial, char separator,
                 const Translator& translator) {
  const IntensitySampler sampler(luminaire.distribution);
  // The marks are multiples of the height, written as every figure is.
  const auto multiple = [&](int k) {
    return FloatToStr(NearestExtended(exact_height.numerator * BigInt(k), exact_height.denominator), separator);
  };
  const double height = static_cast<double>(NearestExtended(exact_height.numerator, exact_height.denominator));
  const std::string length_unit = imperial ? "ft" : "m", light_unit = imperial ? "fc" : "lx";
  Picture p;
  p.width = kWidth;
  p.height = kHeight;
  p.title = Fill(translator.Translate(LAMPE_TRANSLATABLE("Luminaire", "Isolux de %1 à %2 %3 au-dessus du plan")),
                 {DisplayName(luminaire), multiple(1), length_unit});
  p.labels.push_back({{kWidth / 2, 24}, p.title, Ink::kText, Anchor::kMiddle});

  // E = I(C, γ)·cos³γ / h² on a grid over ±2h.
  constexpr int kSamples = 161;
  const double side_px = 440, cell = side_px / (kSamples - 1);
  const Point origin{(kWidth - side_px) / 2, 60 + side_px};  // the grid's bottom left
  std::vector<double> e(kSamples * kSamples);
  double top = 0;
  for (int j = 0; j < kSamples; ++j) {
    for (int i = 0; i < kSamples; ++i) {
      const double x = (4.0 * i / (kSamples - 1) - 2) * height, y = (4.0 * j / (kSamples - 1) - 2) * height;
      const double r = std::hypot(x, y), gamma = std::atan2(r, height);
      const double c = r == 0 ? 0 : std::atan2(y, x) * 180 / kPi;
      const double cos_gamma = std::cos(gamma);
      const double value = sampler.At(c, gamma * 180 / kPi) * cos_gamma * cos_gamma * cos_gamma / (height * height);
      e[static_cast<std::size_t>(j * kSamples + i)] = value;
      top = std::max(top, value);
    }
  }

  // The frame, the axes through the foot of the luminaire, and their marks
  // at −2h, −h, 0, h and 2h.
  const Point centre{origin.x + side_px / 2, origin.y - side_px / 2};
  p.paths.push_back({{{{origin.x, origin.y}, {origin.x + side_px, origin.y}, {origin.x + side_px, origin.y - side_px},
                       {origin.x, origin.y - side_px}, {origin.x, origin.y}}},
                     Ink::kFrame, 1, false});
  p.paths.push_back({{{{origin.x, centre.y}, {origin.x + side_px, centre.y}},
                      {{centre.x, origin.y}, {centre.x, origin.y - side_px}}},
                     Ink::kGrid, 1, false});
  for (int k = -2; k <= 2; ++k) {
    const double x = centre.x + k * side_px / 4, y = centre.y - k * side_px / 4;
    const std::string mark = multiple(k);
    p.labels.push_back({{x, origin.y + 16}, mark, Ink::kQuiet, Anchor::kMiddle});
    p.labels.push_back({{origin.x - 6, y + 4}, mark, Ink::kQuiet, Anchor::kEnd});
  }
  p.labels.push_back({{origin.x + side_px, origin.y + 34}, "C0 → (" + length_unit + ")", Ink::kQuiet, Anchor::kEnd});
  p.labels.push_back({{origin.x, origin.y - side_px - 8}, "C90 ↑ (" + length_unit + ")", Ink::kQuiet, Anchor::kStart});

  // The lines: up to six 1-2-5 steps below the greatest illuminance.
  std::vector<Round> level_rounds;
  if (top > 0) {
    for (int power = static_cast<int>(std::floor(std::log10(top))); level_rounds.size() < 6; --power) {
      for (const long long m : {5, 2, 1}) {
        if (Round{m, power}.Value() < top && level_rounds.size() < 6) level_rounds.push_back({m, power});
      }
    }
  }
  std::vector<double> levels;
  for (const Round& level : level_rounds) levels.push_back(level.Value());
  std::string list;
  std::array<double, 3> last_label_x{-1e9, -1e9, -1e9};  // of each of three label rows
  for (std::size_t k = 0; k < levels.size(); ++k) {
    const Ink ink = k % 2 == 0 ? Ink::kFirst : Ink::kSecond;
    p.paths.push_back({Contour(e, kSamples, levels[k], origin, cell), ink, 1.5, false});
    // Labelled where it crosses the C0 axis, going out from the foot.
    const int row = kSamples / 2;
    for (int i = row; i + 1 < kSamples; ++i) {
      if (e[static_cast<std::size_t>(row * kSamples + i)] >= levels[k] &&
          e[static_cast<std::size_t>(row * kSamples + i + 1)] < levels[k]) {
        // On the first of three rows above the axis where it clears the
        // label before it; the legend lists every level all the same.
        const double x = origin.x + (i + 0.5) * cell + 2;
        for (std::size_t slot = 0; slot < last_label_x.size(); ++slot) {
          if (x - last_label_x[slot] < 30) continue;
          p.labels.push_back({{x, centre.y - 4 - 13.0 * static_cast<double>(slot)}, level_rounds[k].Text(separator),
                              ink, Anchor::kStart});
          last_label_x[slot] = x;
          break;
        }
        break;
      }
    }
    list += (k == 0 ? "" : " · ") + level_rounds[k].Text(separator);
  }
  p.labels.push_back({{origin.x, origin.y + 60},
                      Fill(translator.Translate(LAMPE_TRANSLATABLE("Luminaire", "Lignes isolux (%1)\u00A0: %2")),
                           {light_unit, list.empty() ? std::string(kNotDefined) : list}),
                      Ink::kText, Anchor::kStart});
  return p;
}

}  // namespace lampe::luminaire
