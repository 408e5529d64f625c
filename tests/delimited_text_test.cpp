// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// Texts laid out for other programs: a CSV row as RFC 4180 has it, a JSON
// string as RFC 8259 has it.
#include "calc/delimited_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lampe {
namespace {

TEST(CsvRow, QuotesExactlyTheFieldsThatMustBe) {
  const struct {
    std::vector<std::string> fields;
    char delimiter;
    std::string row;
  } cases[] = {
      {{"Distance (m)", "0,5"}, ';', "Distance (m);0,5\r\n"},
      {{"0,5", "1,25"}, ',', "\"0,5\",\"1,25\"\r\n"},                   // the delimiter
      {{"a;b", "c"}, ',', "a;b,c\r\n"},                                 // the other one is plain
      {{"say \"lx\"", "x"}, ';', "\"say \"\"lx\"\"\";x\r\n"},           // a quote, doubled
      {{"two\nlines", "x"}, ';', "\"two\nlines\";x\r\n"},               // LF
      {{"two\rlines"}, ';', "\"two\rlines\"\r\n"},                      // CR
      {{"", "", ""}, ';', ";;\r\n"},                                    // empty fields
      {{"Éclairement moyen (lx)", " 7 "}, ';', "Éclairement moyen (lx); 7 \r\n"},  // as written
      {{}, ';', "\r\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(CsvRow(c.fields, c.delimiter), c.row) << c.row;
  EXPECT_EQ(CsvDelimiter(','), ';');
  EXPECT_EQ(CsvDelimiter('.'), ',');
}

TEST(JsonString, EscapesQuotesBackslashesAndEveryControlCharacter) {
  using namespace std::string_literals;
  const struct {
    std::string text, literal;
  } cases[] = {
      {"Flux lumineux(lm)", "\"Flux lumineux(lm)\""},
      {"a\"b", "\"a\\\"b\""},
      {"C:\\lampe", "\"C:\\\\lampe\""},
      {"\n\r\t", "\"\\u000a\\u000d\\u0009\""},
      {"\0x"s, "\"\\u0000x\""},
      {"\x1f", "\"\\u001f\""},
      {"\x7f", "\"\x7f\""},                   // DEL needs no escape
      {"périmé", "\"périmé\""},               // UTF-8 passes as it is
      {"", "\"\""},
  };
  for (const auto& c : cases) EXPECT_EQ(JsonString(c.text), c.literal) << c.literal;
}

}  // namespace
}  // namespace lampe
