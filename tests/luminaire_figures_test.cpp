// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// Every figure of every fixture against the oracle's table, made apart from
// the program (tests/tools/luminaire_oracle.py): the tests' own files, and
// the real ones of ../shared/luminaires where that folder is present.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <cstdint>
#include <cstring>
#include <set>

#include "luminaire/beside_cone.h"
#include "luminaire/figure_texts.h"
#include "luminaire/readers.h"
#include "numeric/decimal_text.h"

namespace lampe::luminaire {
namespace {

const std::filesystem::path kOwn = std::filesystem::path(LAMPE_TEST_DATA) / "luminaires";
const std::filesystem::path kShared = std::filesystem::path(LAMPE_TEST_DATA) / ".." / ".." / ".." / "shared" / "luminaires";

std::string Bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// name → key → the texts with a comma and with a point.
using Table = std::map<std::string, std::map<std::string, std::vector<std::string>>>;

Table OracleTable() {
  Table table;
  std::ifstream in(std::filesystem::path(LAMPE_TEST_DATA) / "luminaire_figures.tsv");
  for (std::string line; std::getline(in, line);) {
    std::vector<std::string> fields;
    std::stringstream row(line);
    for (std::string field; std::getline(row, field, '\t');) fields.push_back(field);
    table[fields[0]][fields[1]] = std::vector<std::string>(fields.begin() + 2, fields.end());
  }
  return table;
}

float SingleOfBits(const std::string& hex) {
  const std::uint32_t bits = static_cast<std::uint32_t>(std::stoul(hex, nullptr, 16));
  float value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

// The file beside the cone of each state the oracle names, "beside θ d² I
// UNITS": its four figures' texts, keyed as the oracle keys them.
void AddBesideTexts(const Distribution& distribution, const std::set<std::string>& states,
                    std::map<std::string, std::vector<std::string>>& texts) {
  for (const std::string& state : states) {
    std::stringstream words(state);
    std::string beside, theta, d2, typed, units;
    words >> beside >> theta >> d2 >> typed >> units;
    const BesideCone b = BesideConeOf(distribution, SingleOfBits(theta), SingleOfBits(d2), StrToFloat(typed, '.'),
                                      units == "fc");
    const std::pair<const char*, std::optional<Extended>> figures[] = {
        {"centre", b.centre}, {"centre_ratio", b.centre_ratio}, {"edge", b.edge}, {"edge_ratio", b.edge_ratio}};
    for (const auto& [figure, value] : figures) {
      for (const char separator : {',', '.'}) {
        texts[state + " " + figure].push_back(value ? FloatToStr(*value, separator) : kNotDefined);
      }
    }
  }
}

// The program's texts of the file, keyed as the oracle keys them.
std::map<std::string, std::vector<std::string>> ProgramTexts(const std::string& bytes, const std::string& name,
                                                             const std::set<std::string>& beside_states) {
  const Measured file = ReadPhotometricFile(bytes, name, Untranslated());
  const Distribution distribution = DistributionOf(file);
  const Figures figures = FiguresOf(file, distribution);
  const PlaneBelow plane = PlaneBelowOf(distribution, figures, Rational{5, 2});
  std::map<std::string, std::vector<std::string>> texts;
  for (const char separator : {',', '.'}) {
    for (const auto& list : {FigureTexts(figures, separator), PlaneFigureTexts(plane, separator, false)}) {
      for (const FigureText& figure : list) texts[figure.key].push_back(figure.text);
    }
    const std::vector<std::vector<std::string>> rows = PlaneTableRows(plane, separator);
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const std::string key = "row " + rows[i][0] + " " + PlaneTableRows(plane, '.')[i][1];
      texts[key].push_back(rows[i][2]);
      texts[key].push_back(rows[i][3]);
    }
  }
  // The rows' texts in the oracle's order: offset and illuminance with a
  // comma, then with a point.
  for (auto& [key, values] : texts) {
    if (key.rfind("row ", 0) == 0) values = {values[0], values[2], values[1], values[3]};
  }
  AddBesideTexts(distribution, beside_states, texts);
  return texts;
}

TEST(LuminaireFigures, EveryFigureOfEveryFixtureIsTheOraclesText) {
  const Table table = OracleTable();
  ASSERT_GT(table.size(), 10u);
  int files = 0, figures = 0;
  for (const auto& [name, expected] : table) {
    std::filesystem::path path = kOwn / name;
    if (!std::filesystem::exists(path)) path = kShared / name;
    if (!std::filesystem::exists(path)) continue;  // a shared file, where the folder is missing
    SCOPED_TRACE(name);
    ++files;
    std::set<std::string> beside_states;
    for (const auto& entry : expected) {
      if (entry.first.rfind("beside ", 0) == 0) beside_states.insert(entry.first.substr(0, entry.first.rfind(' ')));
    }
    EXPECT_FALSE(beside_states.empty());
    const auto texts = ProgramTexts(Bytes(path), name, beside_states);
    for (const auto& [key, oracle] : expected) {
      ++figures;
      const auto found = texts.find(key);
      ASSERT_NE(found, texts.end()) << key;
      EXPECT_EQ(found->second, oracle) << key;
    }
    // Nothing the oracle does not know of.
    EXPECT_EQ(texts.size(), expected.size());
  }
  EXPECT_GE(files, 11);
  std::cout << files << " files, " << figures << " figures and rows\n";
}

}  // namespace
}  // namespace lampe::luminaire
