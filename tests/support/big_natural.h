// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace lampe::testing {

// A deliberately plain arbitrary-precision natural number for the tests'
// oracles: slow, obvious, and sharing no code with the program.
class BigNatural {
 public:
  BigNatural() = default;
  explicit BigNatural(std::uint64_t value);
  static BigNatural FromDecimal(const std::string& digits);

  BigNatural& MultiplyBy(std::uint32_t factor);
  BigNatural& Add(std::uint32_t term);
  BigNatural& MultiplyByPower(std::uint32_t base, long exponent);
  BigNatural& ShiftLeft(long bits);
  std::string ToDecimal() const;  // "0" for zero
  bool IsZero() const { return limbs_.empty(); }

  friend int Compare(const BigNatural& a, const BigNatural& b);

 private:
  void Trim();
  std::vector<std::uint32_t> limbs_;  // little-endian
};

}  // namespace lampe::testing
