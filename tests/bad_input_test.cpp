// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// Whatever a user types into a field gives a result or the clear message,
// never a crash, a hang or a silent wrong figure.
#include <gtest/gtest.h>

#include <QString>

#include "numeric/decimal_text.h"
#include "tests/support/form_fixture.h"

namespace lampe::testing {
namespace {

// Feeds one table of typed texts to the form in two ways: as power or efficacy, where a text must
// give a flux or one message, and as leftovers in the result fields, where it must change nothing.
// Each entry says whether the text counts as a number while the comma is the separator. A slider
// move runs the calculation, then the tests read the fields and the collected messages. The first
// test creates the form anew for each text, so no earlier result can hide a failure.
struct Typed {
  const char* name;
  std::string text;  // UTF-8 bytes as typed, possibly invalid
  bool accepted;
  const char* flux;  // Edit7 with the efficacy 26,666666, when accepted and known
};

const std::vector<Typed>& Cases() {
  // The split literals end a hex escape before the digit: written together, \x013 would be the
  // single byte 0x13 instead of a control character and a 3.
  static const std::vector<Typed> cases = {
      {"empty", "", false, nullptr},
      {"spaces only", "    ", false, nullptr},
      {"the other separator", "0.3", false, nullptr},
      {"letters", "trois", false, nullptr},
      {"digits and letters", "3W", false, nullptr},
      {"a thousands separator", "1 000", false, nullptr},
      {"1,000 digits", "1" + std::string(999, '0'), false, nullptr},
      {"1,000 digits after the separator", "0," + std::string(998, '0') + "5", true, "0"},
      {"100,000 digits", std::string(100000, '7'), false, nullptr},
      {"an exponent of 100,000", "1E100000", false, nullptr},
      {"an exponent of -100,000", "1E-100000", false, nullptr},
      {"a zero with a huge exponent", "0E100000", true, "0"},
      {"a control character", "\x01" "3", false, nullptr},
      {"a tab", "\t3", false, nullptr},
      {"Arabic-Indic digits", "\xd9\xa3", false, nullptr},
      {"full-width digits", "\xef\xbc\x93", false, nullptr},
      {"invalid UTF-8", "\xff\xfe" "3", false, nullptr},
      {"surrounding spaces", "  2  ", true, "53,3333320617676"},
      {"minus zero", "-0", true, "0"},
      {"beyond single precision", "3,5E38", false, nullptr},
      {"below single precision", "1E-60", true, "0"},
      {"negative", "-2", true, "-53,3333320617676"},
      {"an exponent", "2E0", true, "53,3333320617676"},
      {"infinity", "inf", false, nullptr},
  };
  return cases;
}

class BadInput : public FormFixture {};

TEST_F(BadInput, PowerAndEfficacyGiveAResultOrTheClearMessage) {
  for (const bool efficacy : {false, true}) {
    for (const Typed& typed : Cases()) {
      CreateForm(',');
      SCOPED_TRACE(std::string(efficacy ? "efficacy: " : "power: ") + typed.name);
      TEdit* field = efficacy ? form().Edit6 : form().Edit5;
      (efficacy ? form().Edit5 : form().Edit6)->setText(efficacy ? "2" : "26,666666");
      field->setText(QString::fromUtf8(typed.text.data(), static_cast<qsizetype>(typed.text.size())));
      form().TrackBar1->setValue(30);
      if (typed.accepted) {
        // The streamed part is evaluated only when the check fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(messages.empty()) << messages.front();
        Extended flux = 0;
        EXPECT_TRUE(TryStrToFloat(form().Edit7->Text(), ',', flux)) << form().Edit7->Text();
        // The expected flux assumes an efficacy of 26,666666. In the efficacy round the power is
        // 2, so typing 2 gives 4 and not 53,33.
        if (typed.flux != nullptr && !efficacy) {
          EXPECT_EQ(form().Edit7->Text(), typed.flux);
        }
      } else {
        // An assertion that ends the test, because messages[0] below needs an element.
        ASSERT_EQ(messages.size(), 1u);
        const std::string& message = messages[0];
        const std::string caption = efficacy ? "Efficacité lumineuse(lm/W)" : "Puissance(w)";
        EXPECT_EQ(message.rfind(caption + "\u00A0: «\u00A0", 0), 0u) << message;
        EXPECT_TRUE(message.find("n'est pas un nombre valide") != std::string::npos ||
                    message.find("est hors de la plage des nombres.") != std::string::npos ||
                    message.find("est trop grand") != std::string::npos)
            << message;
        EXPECT_EQ(message.find('\n'), std::string::npos);
        // Even the text of 100,000 digits must not be quoted in full.
        EXPECT_LT(message.size(), 200u);
        EXPECT_EQ(form().Edit7->Text(), "");  // nothing silently computed
        // The angle is written before the inputs are read, so it is new even though the
        // calculation failed.
        EXPECT_EQ(form().Edit1->Text(), "30");
      }
    }
  }
}

TEST_F(BadInput, TextTypedIntoAResultFieldIsOverwritten) {
  TForm1& f = form();
  f.TrackBar2->setValue(4);
  const std::string expected[] = {f.Edit1->Text(), f.Edit2->Text(), f.Edit3->Text(),
                                  f.Edit4->Text(), f.Edit7->Text(), f.Edit8->Text(),
                                  f.Edit9->Text()};
  TEdit* results[] = {f.Edit1, f.Edit2, f.Edit3, f.Edit4, f.Edit7, f.Edit8, f.Edit9};
  for (const Typed& typed : Cases()) {
    for (TEdit* field : results) field->setText(QString::fromStdString(typed.text));
    // Going to 3 and back makes the return to 4 a real change, which recalculates at the position
    // the expected texts came from.
    f.TrackBar2->setValue(3);
    f.TrackBar2->setValue(4);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(results[i]->Text(), expected[i]) << typed.name;
  }
  EXPECT_TRUE(messages.empty());
}

}  // namespace
}  // namespace lampe::testing
