// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "numeric/big_int.h"
#include "numeric/integer_table.h"

// A measured luminaire as its photometric file gives it, read and checked
// but not yet worked on: its texts, its factors and its table of intensities,
// every number kept exactly (the table's over one decimal scale, the others
// with their text as written).
namespace lampe::luminaire {

// A number of the file, exactly: digits × 10^exponent.
struct Decimal {
  BigInt digits;  // signed
  int exponent = 0;
  std::string text;  // as written

  bool IsNegative() const { return digits.IsNegative(); }
  bool IsZero() const { return digits.IsZero(); }
};

// digits × 10^shift, for a shift >= 0: in machine integers where they fit,
// as a table's values do.
inline BigInt TimesPowerOf10(const BigInt& digits, int shift) {
  if (shift == 0) return digits;
  if (shift <= 18 && digits.BitLength() <= 63) {
    std::int64_t power = 1;
    for (int k = 0; k < shift; ++k) power *= 10;
    const std::int64_t small = digits.ToInt64();
    if ((small < 0 ? -small : small) <= INT64_MAX / power) return BigInt(small * power);
  }
  return digits * BigInt::PowerOf10(shift);
}
// The digits in units of 10^exponent, for an exponent at most the number's.
inline BigInt ScaledDigits(const Decimal& number, int exponent) {
  return TimesPowerOf10(number.digits, number.exponent - exponent);
}
inline bool Less(const Decimal& a, const Decimal& b) {
  const int common = a.exponent < b.exponent ? a.exponent : b.exponent;
  return ScaledDigits(a, common) < ScaledDigits(b, common);
}
inline bool SameValue(const Decimal& a, const Decimal& b) { return !Less(a, b) && !Less(b, a); }

// A table of exact decimals of one scale, [C plane][γ]: each value is its
// digits × 10^exponent, the exponent that of the value with the most
// decimals (never above 0). Thousands of values cost one allocation.
class DecimalTable {
 public:
  IntegerTable digits;
  int exponent = 0;

  DecimalTable() = default;
  DecimalTable(std::size_t planes, std::size_t gammas) : digits(planes, gammas) {}
  std::size_t Planes() const { return digits.Rows(); }
  std::size_t Gammas() const { return digits.Columns(); }
  // The next value, row after row: digits × 10^value_exponent, the values
  // before rescaled where it has more decimals than they.
  void Append(const BigInt& value_digits, int value_exponent);
  // The value's shortest decimal text, with a point: "12.5", "0", "-3".
  std::string Text(std::size_t plane, std::size_t gamma) const;

 private:
  std::size_t appended_ = 0;
};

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
  DecimalTable values;                          // as listed
  std::vector<std::string> warnings;            // in the reader's language
};

}  // namespace lampe::luminaire
