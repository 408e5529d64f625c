// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#include "luminaire/intensity_sampler.h"

#include <algorithm>
#include <cmath>

namespace lampe::luminaire {
namespace {

// Samples a distribution's intensities in doubles. The constructor divides out the exact units
// once, turning angles into degrees and table values into cd. At then finds the two planes around
// C, has InPlane interpolate each in γ with the same weight, and blends the two results.
double ToDouble(const BigInt& numerator, const BigInt& denominator) {
  return static_cast<double>(NearestExtended(numerator, denominator));
}

}  // namespace

IntensitySampler::IntensitySampler(const Distribution& d) {
  for (const BigInt& g : d.gamma) gamma_.push_back(ToDouble(g, d.angle_unit));
  for (const Distribution::Plane& plane : d.circle) {
    circle_c_.push_back(ToDouble(plane.c, d.angle_unit));
    circle_data_.push_back(plane.data);
  }
  for (std::size_t k = 0; k < d.values.Rows(); ++k) {
    std::vector<double> cd;
    for (std::size_t j = 0; j < d.values.Columns(); ++j) {
      cd.push_back(std::max(0.0, ToDouble(d.values.At(k, j) * d.scale.numerator, d.scale.denominator)));
      maximum_ = std::max(maximum_, cd.back());
    }
    values_.push_back(std::move(cd));
  }
}

double IntensitySampler::InPlane(std::size_t data, std::size_t j, double w) const {
  const std::vector<double>& v = values_[data];
  return j + 1 < v.size() ? v[j] + (v[j + 1] - v[j]) * w : v[j];
}

double IntensitySampler::At(double c, double gamma) const {
  if (gamma_.empty() || gamma < gamma_.front() || gamma > gamma_.back()) return 0;
  const std::size_t upper = static_cast<std::size_t>(std::upper_bound(gamma_.begin(), gamma_.end(), gamma) -
                                                     gamma_.begin());
  // With angles 0, 10 and 20, γ = 15 gives upper 2, j 1 and w 0.5; at γ = 20, j is the last angle
  // and w is 0.
  const std::size_t j = upper == 0 ? 0 : std::min(upper - 1, gamma_.size() - 1);
  const double w = j + 1 < gamma_.size() ? (gamma - gamma_[j]) / (gamma_[j + 1] - gamma_[j]) : 0;
  // A single plane serves every C, and size() - 2 below needs at least two planes.
  if (circle_c_.size() == 1) return InPlane(circle_data_.front(), j, w);
  c = std::fmod(c, 360.0);
  // fmod keeps the sign: -30 stays -30 and becomes 330 here.
  if (c < 0) c += 360;
  std::size_t k = static_cast<std::size_t>(std::upper_bound(circle_c_.begin(), circle_c_.end(), c) -
                                           circle_c_.begin());
  // Keeps k + 1 in range when c lies at or past the last plane.
  k = std::clamp<std::size_t>(k == 0 ? 0 : k - 1, 0, circle_c_.size() - 2);
  const double span = circle_c_[k + 1] - circle_c_[k];
  const double t = span > 0 ? (c - circle_c_[k]) / span : 0;
  const double a = InPlane(circle_data_[k], j, w), b = InPlane(circle_data_[k + 1], j, w);
  return a + (b - a) * t;
}

}  // namespace lampe::luminaire
