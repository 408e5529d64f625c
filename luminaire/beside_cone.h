// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

#include "luminaire/distribution.h"
#include "numeric/extended.h"

// The measured luminaire set beside the form's ideal cone, on the plane at
// the cone's distance d: the file's illuminance where the cone's centre
// and the edge of its spot fall, and its ratio to the cone's. Each the 80-bit
// value nearest the exact real figure.
namespace lampe::luminaire {

struct BesideCone {
  Extended centre = 0;  // I(C0, 0) / d²
  // The mean over C of I(C, θ/2), times cos³(θ/2) / d²: the file's light all
  // round the cone's edge. Nothing where the cone lights the whole plane.
  std::optional<Extended> edge;
  // The file's over the cone's, which is the cone's intensity I in place of
  // the file's: I(C0, 0) / I and the mean I(C, θ/2) / I. Nothing where I is
  // not above 0.
  std::optional<Extended> centre_ratio, edge_ratio;
};

// θ the stored opening angle (radians), d² the stored squared distance (m²),
// `intensity` the cone's (cd); in foot-candles where `imperial`.
BesideCone BesideConeOf(const Distribution& distribution, float opening_angle, float distance_sq, Extended intensity,
                        bool imperial);

}  // namespace lampe::luminaire
