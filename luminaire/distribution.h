// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <vector>

#include "luminaire/measured.h"
#include "numeric/big_int.h"
#include "numeric/extended.h"
#include "numeric/integer_table.h"

// The luminaire's intensity in every direction: the file's planes completed
// by its symmetry to the whole circle of C, linear in γ between the file's
// angles within a plane (0 outside the file's γ range), linear in C between
// planes. Everything exact: angles are integers in units of 10^-angle_scale
// degrees, intensities integers times `scale`.
namespace lampe::luminaire {

struct Rational {
  BigInt numerator = 0, denominator = 1;  // denominator > 0
};
Rational RationalOf(const Decimal& number);
// A finite binary number exactly.
Rational RationalOf(Extended value);

struct Distribution {
  int angle_scale = 0;
  BigInt angle_unit = 1;  // 10^angle_scale: one degree
  std::vector<BigInt> gamma;  // rising
  // A plane of the circle: its C and the file's plane that holds its values.
  struct Plane {
    BigInt c;
    std::size_t data;
  };
  // Rising from C = 0 to C = 360 (the plane at 360 being the one at 0 unless
  // the file gives its own); a single plane where the luminaire is the same
  // in every C.
  std::vector<Plane> circle;
  IntegerTable values;  // [file's plane][γ]
  Rational scale;                           // cd for a value of 1
};

Distribution DistributionOf(const Measured& file);

// The intensities along γ in the plane at C (units of angle_unit, in
// [0, 360·unit]), as numerators over one denominator, in units of values.
struct Profile {
  std::vector<BigInt> numerators;
  BigInt denominator = 1;
};
Profile ProfileAt(const Distribution& distribution, const BigInt& c);

}  // namespace lampe::luminaire
