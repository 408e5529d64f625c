// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// Filling a translated pattern, and the core's messages from a translator.
#include <gtest/gtest.h>

#include <string>

#include "numeric/decimal_text.h"
#include "numeric/translatable.h"

namespace lampe {
namespace {

TEST(Fill, ReplacesEachNumberedPlaceOnce) {
  struct Case {
    const char* pattern;
    std::initializer_list<std::string_view> arguments;
    const char* filled;
  };
  const Case cases[] = {
      {"%1 : %2", {"a", "b"}, "a : b"},
      {"%2 before %1", {"a", "b"}, "b before a"},
      {"%1 and %1", {"x"}, "x and x"},
      {"%1", {"%2"}, "%2"},            // a typed "%2" is not filled in again
      {"%1%2", {"%2", "!"}, "%2!"},
      {"100 % sure, %3", {"a"}, "100 % sure, %3"},  // no such argument: left as written
      {"ends with %", {}, "ends with %"},
      {"%0 %10", {"a"}, "%0 a0"},
  };
  for (const Case& c : cases) EXPECT_EQ(Fill(c.pattern, c.arguments), c.filled) << c.pattern;
}

// A translator that marks what it translated, to see which texts a message
// is made of.
class Marking final : public Translator {
 public:
  std::string Translate(SourceText source) const override {
    return std::string("[") + source.context + "|" + source.text + "]";
  }
};

TEST(Fill, ConversionMessagesAreMadeOfTranslatedPatterns) {
  const Marking marking;
  EXPECT_EQ(ConversionFailureMessage("x", ',', marking),
            "[Conversion|[Conversion|«\u00A0x\u00A0»] n'est pas un nombre valide.]");
  EXPECT_EQ(ConversionFailureMessage("", ',', marking),
            "[Conversion|[Conversion|«\u00A0»] n'est pas un nombre valide.]");
  EXPECT_EQ(ConversionFailureMessage("1E99999", ',', marking),
            "[Conversion|[Conversion|«\u00A01E99999\u00A0»] est hors de la plage des nombres.]");
  EXPECT_EQ(ConversionFailureMessage("0.5", ',', marking),
            "[Conversion|[Conversion|«\u00A00.5\u00A0»] n'est pas un nombre valide\u00A0; le "
            "séparateur décimal est [Conversion|«\u00A0,\u00A0»].]");
  // Untranslated, the French texts themselves.
  EXPECT_EQ(ConversionFailureMessage("x", ','), "«\u00A0x\u00A0» n'est pas un nombre valide.");
}

}  // namespace
}  // namespace lampe
