// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#include "calc/aimed_picture.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace lampe {
namespace {

constexpr double kWidth = 560, kSideHeight = 280, kTopHeight = 260, kMargin = 48;
constexpr double kPi = 3.141592653589793;

double ToDouble(Extended value) { return static_cast<double>(value); }

}  // namespace

drawing::Picture AimedSpotPictureOf(const PlaneInputs& inputs, const luminaire::Rational& aim_degrees,
                                    const AimedSpot& spot, const std::array<std::string, kAimFigures>& texts,
                                    const Translator& translator, Units units) {
  using drawing::Ink;
  using drawing::Point;
  drawing::Picture picture;
  picture.width = kWidth;
  picture.height = kSideHeight + kTopHeight;
  picture.title = translator.Translate(LAMPE_TRANSLATABLE("Plane", "La lampe inclinée et sa tache"));
  const auto value = [&](AimFigure f) { return ToDouble(spot.value[static_cast<int>(f)]); };
  const auto text = [&](AimFigure f) -> const std::string& { return texts[static_cast<int>(f)]; };
  const double aim = ToDouble(NearestExtended(aim_degrees.numerator, aim_degrees.denominator)) * kPi / 180;
  const double half = static_cast<double>(inputs.opening_angle) / 2;
  const double h = value(AimFigure::kHeight);
  const double near = spot.near_beyond ? -1e300 : value(AimFigure::kNearOffset);
  const double target = value(AimFigure::kAimOffset);
  const double far = spot.reaches_horizon ? 1e300 : value(AimFigure::kFarOffset);
  if (!(h > 0)) return picture;

  // What is seen along the aim: the foot, the spot's edges where they are
  // finite, and twice the aimed point's distance where the spot is not.
  const double open = std::max({2 * target, 2 * h, target + h});
  const double left = std::min(0.0, spot.near_beyond ? -open : near);
  const double right = std::max({target, spot.reaches_horizon ? open : far});
  const double span = std::max(right - left, 1e-12);
  const double scale = std::min((kWidth - 2 * kMargin) / span, (kSideHeight - 2 * kMargin) / h);
  const auto x_of = [&](double x) { return kMargin + (x - left) * scale; };
  const double ground = kSideHeight - kMargin;
  const Point lamp{x_of(0), ground - h * scale};

  drawing::Path plane{{{{0, ground}, {kWidth, ground}}}, Ink::kFrame, 1.5, false};
  drawing::Path pole{{{{x_of(0), ground}, lamp}}, Ink::kGrid, 1, true};
  drawing::Path axis{{{lamp, {x_of(target), ground}}}, Ink::kBeam, 1.5, true};
  // An edge's ray, to the plane where it meets it, else to the side view's frame.
  const auto ray = [&](double angle_from_vertical, double meets, bool beyond) {
    if (!beyond) return std::vector<Point>{lamp, {x_of(meets), ground}};
    const double dx = std::sin(angle_from_vertical), dy = std::cos(angle_from_vertical);
    double length = 1e9;
    if (dx > 0) length = std::min(length, (kWidth - lamp.x) / dx);
    if (dx < 0) length = std::min(length, -lamp.x / dx);
    if (dy < 0) length = std::min(length, -lamp.y / dy);
    return std::vector<Point>{lamp, {lamp.x + dx * length, lamp.y + dy * length}};
  };
  drawing::Path edges{{ray(aim - half, near, spot.near_beyond), ray(aim + half, far, spot.reaches_horizon)},
                      Ink::kFirst, 1.5, false};
  picture.paths = {plane, pole, axis, edges};
  picture.labels.push_back({{x_of(0) + 4, (lamp.y + ground) / 2}, "h = " + text(AimFigure::kHeight), Ink::kText});
  // Each distance under its point, kept within the frame: a label runs on
  // from a point in the picture's left half, and ends at one in its right.
  const auto below = [&](double x, double dy, const std::string& label, Ink ink) {
    const double at = std::clamp(x, 4.0, kWidth - 4);
    picture.labels.push_back({{at, ground + dy}, label, ink, at < kWidth / 2 ? drawing::Anchor::kStart
                                                                             : drawing::Anchor::kEnd});
  };
  below(x_of(target), 16, text(AimFigure::kAimOffset), Ink::kBeam);
  if (!spot.near_beyond) below(x_of(near), 30, text(AimFigure::kNearOffset), Ink::kFirst);
  below(spot.reaches_horizon ? kWidth : x_of(far), 44, spot.reaches_horizon ? "→ ∞" : text(AimFigure::kFarOffset),
        Ink::kFirst);

  // From above: the cone's cut of the plane, |y| = √((x sin α + h cos α)² / cos²(θ/2) − x² − h²)
  // for x along the aim, drawn over what the side view shows.
  const double top = kSideHeight, middle = top + kTopHeight / 2;
  const double ca = std::cos(aim), sa = std::sin(aim), cb = std::cos(half), inverse_cb2 = 1 / (cb * cb);
  const auto half_width = [&](double x) {
    const double along = x * sa + h * ca;
    const double squared = along > 0 ? along * along * inverse_cb2 - x * x - h * h : -1;
    return squared > 0 ? std::sqrt(squared) : 0.0;
  };
  const double from = spot.near_beyond ? left : near, to = spot.reaches_horizon ? right : far;
  // Denser towards the ends, where the outline turns.
  constexpr int kSamples = 128;
  static const std::array<double, kSamples + 1> kAlong = [] {
    std::array<double, kSamples + 1> along;
    for (int i = 0; i <= kSamples; ++i) along[i] = (1 - std::cos(kPi * i / kSamples)) / 2;
    return along;
  }();
  std::array<double, kSamples + 1> widths;
  for (int i = 0; i <= kSamples; ++i) widths[i] = half_width(from + (to - from) * kAlong[i]);
  const double widest = *std::max_element(widths.begin(), widths.end());
  const double across = std::min(scale, (kTopHeight / 2 - kMargin / 2) / std::max(widest, 1e-12));
  // Along the upper half, then back along the lower.
  std::vector<Point> outline(2 * (kSamples + 1));
  for (int i = 0; i <= kSamples; ++i) {
    const double x = x_of(from + (to - from) * kAlong[i]), y = widths[i] * across;
    outline[i] = {x, middle - y};
    outline[outline.size() - 1 - i] = {x, middle + y};
  }
  if (!spot.near_beyond && !spot.reaches_horizon) outline.push_back(outline.front());
  picture.paths.push_back({{std::move(outline)}, Ink::kFirst, 1.5, false});
  picture.paths.push_back({{{{0, middle}, {kWidth, middle}}}, Ink::kGrid, 1, true});
  picture.paths.push_back({{{{x_of(0) - 5, middle - 5}, {x_of(0) + 5, middle + 5}},
                            {{x_of(0) - 5, middle + 5}, {x_of(0) + 5, middle - 5}}},
                           Ink::kFrame, 1.5, false});
  picture.paths.push_back({{{{x_of(target) - 4, middle}, {x_of(target) + 4, middle}},
                            {{x_of(target), middle - 4}, {x_of(target), middle + 4}}},
                           Ink::kBeam, 1.5, false});
  picture.labels.push_back({{kMargin / 2, top + 18}, AimCaption(translator, units, AimFigure::kWidth) + " " +
                                                         text(AimFigure::kWidth), Ink::kQuiet});
  picture.labels.push_back({{kMargin / 2, top + kTopHeight - 6}, AimCaption(translator, units, AimFigure::kArea) +
                                                                     " " + text(AimFigure::kArea), Ink::kQuiet});
  return picture;
}

}  // namespace lampe
