// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "numeric/big_int.h"

// A measured luminaire as its photometric file gives it, read and checked
// but not yet worked on: its texts, its factors and its table of intensities,
// every number kept exactly as written.
namespace lampe::luminaire {

// A number of the file, exactly: digits × 10^exponent.
struct Decimal {
  BigInt digits;  // signed
  int exponent = 0;
  std::string text;  // as written

  bool IsNegative() const { return digits.IsNegative(); }
  bool IsZero() const { return digits.IsZero(); }
};

// The digits in units of 10^exponent, for an exponent at most the number's.
inline BigInt ScaledDigits(const Decimal& number, int exponent) {
  return number.digits * BigInt::PowerOf10(number.exponent - exponent);
}
inline bool Less(const Decimal& a, const Decimal& b) {
  const int common = a.exponent < b.exponent ? a.exponent : b.exponent;
  return ScaledDigits(a, common) < ScaledDigits(b, common);
}
inline bool SameValue(const Decimal& a, const Decimal& b) { return !Less(a, b) && !Less(b, a); }

enum class FileFormat { kIes, kEulumdat };

// Which part of the circle of C planes the file lists, the rest following by
// symmetry.
enum class Symmetry {
  kNone,           // the whole circle
  kRotational,     // one plane for every C
  kQuadrant,       // C0 to C90, mirrored about C0–C180 and C90–C270
  kHalfC0C180,     // C0 to C180, mirrored about the C0–C180 plane
  kHalfC90C270,    // a half mirrored about the C90–C270 plane
};

struct LampSet {
  std::string lamps;  // the number, as written (negative: absolute photometry)
  std::string type, flux, colour, rendering, watts;
};

struct Measured {
  FileFormat format = FileFormat::kIes;
  std::string edition;  // "LM-63-2002", "EULUMDAT", …
  // The keywords in order (IES), or the header's texts (EULUMDAT), in UTF-8.
  std::vector<std::pair<std::string, std::string>> keywords;
  std::string name, maker, catalogue, lamp;

  // The lamps' flux, when the file gives one (not for absolute photometry).
  std::optional<Decimal> lamp_count, lumens_per_lamp;
  Decimal input_watts;
  // Intensities are the table's values × these factors.
  std::vector<Decimal> intensity_factors;
  std::vector<Decimal> intensity_divisors;  // cd/klm: 1000
  // Shown, not applied.
  std::vector<std::pair<std::string, std::string>> other_factors;
  std::vector<LampSet> lamp_sets;  // EULUMDAT
  std::optional<Decimal> declared_lor, declared_downward;  // percent, EULUMDAT

  Symmetry symmetry = Symmetry::kNone;
  std::vector<Decimal> c_angles, gamma_angles;  // as listed, rising
  std::vector<std::vector<Decimal>> values;     // [C plane][γ], as listed
  std::vector<std::string> warnings;            // in the reader's language
};

}  // namespace lampe::luminaire
