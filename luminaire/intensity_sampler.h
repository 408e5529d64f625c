// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "luminaire/distribution.h"

namespace lampe::luminaire {

// The distribution in doubles, for pictures: the same interpolation, linear
// in γ within a plane and in C between planes, without the exact figures'
// cost. Not for any figure the program shows as digits.
class IntensitySampler {
 public:
  explicit IntensitySampler(const Distribution& distribution);

  // cd at C (degrees, any; taken modulo 360) and γ (degrees, 0 to 180).
  double At(double c, double gamma) const;
  // The greatest of the file's intensities, cd.
  double Maximum() const { return maximum_; }
  double LastGamma() const { return gamma_.empty() ? 0 : gamma_.back(); }

 private:
  double InPlane(std::size_t data, std::size_t j, double w) const;

  std::vector<double> gamma_;
  std::vector<double> circle_c_;          // degrees, rising, 0 to 360
  std::vector<std::size_t> circle_data_;  // the file's plane of each
  std::vector<std::vector<double>> values_;  // cd
  double maximum_ = 0;
};

}  // namespace lampe::luminaire
