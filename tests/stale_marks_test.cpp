// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// Nothing on screen contradicts itself unmarked: a typed input that is not
// applied yet marks the results it feeds out of date, a figure typed over a
// result is marked as typed, leaving the field applies nothing, and Return
// or a recalculation that writes the field takes the marks away.
#include <gtest/gtest.h>

#include <QTest>
#include <bitset>

#include "tests/support/form_fixture.h"

namespace lampe::testing {
namespace {

class StaleMarksTest : public FormFixture {
 protected:
  void SetUp() override {
    FormFixture::SetUp();
    form().Edit5->setText("60");
    form().Edit6->setText("90");
    form().TrackBar2->setValue(3);
    form().TrackBar1->setValue(50);
  }

  // Types over the field's text as a user does, then leaves it by Tab.
  void TypeAndLeave(TEdit* edit, const char* text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, QString::fromUtf8(text));
    QTest::keyClick(edit, Qt::Key_Tab);
  }

  std::bitset<9> Marked() {
    std::bitset<9> marked;
    for (int i = 0; i < 9; ++i) {
      const TEdit* edit = form().EditOf(static_cast<Field>(i));
      marked[static_cast<std::size_t>(i)] = edit->OutOfDate();
      EXPECT_EQ(edit->accessibleDescription().startsWith(QStringLiteral("périmé")), edit->OutOfDate())
          << "Edit" << i + 1;
    }
    return marked;
  }
};

TEST_F(StaleMarksTest, ATypedFigureLeftByTabMarksWhatItContradicts) {
  const struct {
    Field field;
    const char* typed;
    const char* out_of_date;  // Edit9 ... Edit1
    bool typed_mark;
  } cases[] = {
      {Field::Edit1, "90", "110000110", true},   // the angle: solid angle, surface, intensity, illuminance
      {Field::Edit4, "70", "100000100", true},   // the distance: surface, illuminance
      {Field::Edit5, "100", "111000000", true},  // the power: flux, intensity, illuminance
      {Field::Edit6, "50", "111000000", true},   // the efficacy: the same
      {Field::Edit3, "999", "000000000", true},  // a result typed over contradicts nothing else
      {Field::Edit9, "500", "000000000", true},
  };
  for (const auto& c : cases) {
    SetUp();
    TEdit* edit = form().EditOf(c.field);
    SCOPED_TRACE(edit->objectName().toStdString());
    const std::vector<std::string> before = FieldTexts(form());
    const std::string was = edit->Text();
    TypeAndLeave(edit, c.typed);
    // Leaving applies nothing: only the typed text changed.
    std::vector<std::string> expected = before;
    expected[static_cast<std::size_t>(c.field)] = c.typed;
    EXPECT_EQ(FieldTexts(form()), expected);
    EXPECT_EQ(Marked(), std::bitset<9>(c.out_of_date));
    EXPECT_EQ(edit->Typed(), c.typed_mark);
    EXPECT_EQ(edit->font().italic(), c.typed_mark);
    EXPECT_EQ(edit->accessibleDescription().contains(QStringLiteral("saisi, pas encore appliqué")), c.typed_mark);
    EXPECT_EQ(edit->toolTip().startsWith(QStringLiteral("saisi, pas encore appliqué — Entrée pour l'appliquer")),
              c.typed_mark);
    // The text the results came from, typed back: nothing contradicts them.
    TypeAndLeave(edit, was.c_str());
    EXPECT_EQ(Marked(), std::bitset<9>());
    if (!ShowsAResult(c.field)) {
      EXPECT_FALSE(edit->Typed());  // an input typed back is as applied
    }
    // Typed again and applied by Return: the marks go with the recalculation.
    TypeAndLeave(edit, c.typed);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(Marked(), std::bitset<9>());
    EXPECT_FALSE(edit->Typed());
    EXPECT_FALSE(edit->font().italic());
  }
  EXPECT_TRUE(messages.empty());
}

TEST_F(StaleMarksTest, ARecalculationRewritesATypedAngleButAppliesATypedPower) {
  TypeAndLeave(form().Edit1, "90");
  form().TrackBar2->setValue(5);  // the slider's 50° written back with the new distance
  EXPECT_EQ(form().Edit1->Text(), "50");
  EXPECT_FALSE(form().Edit1->Typed());
  EXPECT_EQ(Marked(), std::bitset<9>());
  // A typed power, though, is what the distance's recalculation reads.
  TypeAndLeave(form().Edit5, "75");
  EXPECT_TRUE(form().Edit7->OutOfDate());
  EXPECT_TRUE(form().Edit5->Typed());
  form().TrackBar2->setValue(4);
  EXPECT_FALSE(form().Edit7->OutOfDate());
  EXPECT_FALSE(form().Edit5->Typed());
  EXPECT_EQ(form().Edit7->Text(), "6750");
}

TEST_F(StaleMarksTest, AFailureAndATypedInputMarkTogetherAndEachGoesItsOwnWay) {
  TypeAndLeave(form().Edit5, "abc");
  QTest::keyClick(form().Edit5, Qt::Key_Return);  // refused: the message
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(Marked(), std::bitset<9>("111000000"));
  TypeAndLeave(form().Edit1, "20");  // the angle feeds two more
  EXPECT_EQ(Marked(), std::bitset<9>("111000110"));
  TypeAndLeave(form().Edit1, "50");  // typed back: the failure's marks stay
  EXPECT_EQ(Marked(), std::bitset<9>("111000000"));
}

}  // namespace
}  // namespace lampe::testing
