// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// The cone's solid angle against values worked out apart from the program
// (tests/tools/photometry_oracle.py, 300 digits): every angle position and
// arguments beyond the slider's range, bit for bit, and every attempt at any
// working precision either refusing or agreeing, so that the proof of the
// rounding is tested as well as the result.
#include "numeric/cone_solid_angle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "numeric/bit_cast.h"

namespace lampe {
namespace {

struct ConeRow {
  float theta;
  ExtendedBits omega;
  std::string what;
};

std::vector<ConeRow> LoadConeRows() {
  std::ifstream file(LAMPE_TEST_DATA "/cone_solid_angles.tsv");
  std::vector<ConeRow> rows;
  std::string line;
  while (std::getline(file, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream in(line);
    std::string theta, omega, what;
    std::getline(in, theta, '\t');
    std::getline(in, omega, '\t');
    std::getline(in, what);
    rows.push_back({BitCast<float>(static_cast<std::uint32_t>(std::stoul(theta, nullptr, 16))),
                    {std::stoull(omega.substr(4), nullptr, 16),
                     static_cast<std::uint16_t>(std::stoul(omega.substr(0, 4), nullptr, 16))},
                    what});
  }
  return rows;
}

std::string Hex(ExtendedBits bits) {
  char text[24];
  std::snprintf(text, sizeof text, "%04X%016llX", bits.sign_exponent,
                static_cast<unsigned long long>(bits.significand));
  return text;
}

TEST(ConeSolidAngle, EveryArgumentOfTheReferenceTableBitForBit) {
  const std::vector<ConeRow> rows = LoadConeRows();
  ASSERT_EQ(rows.size(), 174u + 24u);
  for (const ConeRow& row : rows) {
    EXPECT_EQ(Hex(ToBits(ConeSolidAngle(row.theta))), Hex(row.omega)) << row.what;
    EXPECT_EQ(Hex(ToBits(ConeSolidAngle(-row.theta))), Hex(row.omega)) << "-(" << row.what << ")";
  }
}

// An attempt whose bound is too loose or whose check lets a doubtful case
// through shows here as a wrong value at some precision.
TEST(ConeSolidAngle, EveryAttemptEitherRefusesOrAgrees) {
  int refused_at_64 = 0, decided_at_128 = 0, rows = 0;
  for (const ConeRow& row : LoadConeRows()) {
    ++rows;
    for (int bits = 32; bits <= kMaxConeFractionBits; bits += 32) {
      const std::optional<Extended> value = ConeSolidAngleAttempt(row.theta, bits);
      if (bits == 64 && !value) ++refused_at_64;
      if (bits == 128 && value) ++decided_at_128;
      if (bits >= 192) {
        ASSERT_TRUE(value) << row.what << " at " << bits << " bits";
      }
      if (value) {
        EXPECT_EQ(Hex(ToBits(*value)), Hex(row.omega)) << row.what << " at " << bits << " bits";
      }
    }
  }
  EXPECT_EQ(refused_at_64, rows);  // too few bits to prove anything
  EXPECT_GT(decided_at_128, rows / 2);
}

TEST(ConeSolidAngle, RandomArgumentsAgreeAtEveryPrecision) {
  std::mt19937 random(20261221);
  std::uniform_int_distribution<std::uint32_t> below_eight(1, BitCast<std::uint32_t>(8.0f));
  for (int i = 0; i < 20000; ++i) {
    const float theta = BitCast<float>(below_eight(random));
    const ExtendedBits fine = ToBits(*ConeSolidAngleAttempt(theta, kMaxConeFractionBits));
    ASSERT_EQ(Hex(ToBits(ConeSolidAngle(theta))), Hex(fine)) << theta;
    if (const std::optional<Extended> coarse = ConeSolidAngleAttempt(theta, 128)) {
      ASSERT_EQ(Hex(ToBits(*coarse)), Hex(fine)) << theta;
    }
  }
}

TEST(ConeSolidAngle, NoConeBeyondEightRadiansNorForNaN) {
  EXPECT_EQ(Hex(ToBits(ConeSolidAngle(0.0f))), Hex(ToBits(Extended(0))));
  EXPECT_EQ(Hex(ToBits(ConeSolidAngle(-0.0f))), Hex(ToBits(Extended(0))));
  for (const float theta :
       {std::nextafter(8.0f, 9.0f), 100.0f, -100.0f, std::numeric_limits<float>::max(),
        std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
    EXPECT_TRUE(IsNaN(ConeSolidAngle(theta))) << theta;
  }
  EXPECT_THROW(ConeSolidAngleAttempt(1.0f, 100), std::invalid_argument);
}

}  // namespace
}  // namespace lampe
