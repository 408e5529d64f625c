// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// What a screen reader and a tool tip tell of the window: the sliders' names
// and values, the window's role, the whole text of a field too narrow for it;
// and what a keyboard user sees of the focus on a slider.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QPalette>
#include <QTest>

#include "calc/report.h"
#include "tests/support/form_fixture.h"

namespace lampe::testing {
namespace {

class Accessibility : public FormFixture {
 protected:
  QAccessibleInterface* Of(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
  }
  int Value(QObject* slider) { return Of(slider)->valueInterface()->currentValue().toInt(); }
};

TEST_F(Accessibility, SlidersAreNamedByTheirCaptions) {
  QAccessibleInterface* angle = Of(form().TrackBar1);
  QAccessibleInterface* distance = Of(form().TrackBar2);
  ASSERT_NE(angle, nullptr);
  ASSERT_NE(distance, nullptr);
  EXPECT_EQ(angle->role(), QAccessible::Slider);
  EXPECT_EQ(distance->role(), QAccessible::Slider);
  EXPECT_EQ(angle->text(QAccessible::Name), QString("Angle d'ouverture(°)"));
  EXPECT_EQ(distance->text(QAccessible::Name), QString("Distance (cm)"));
}

TEST_F(Accessibility, TheDistanceSliderReportsCentimetresOnTheSelectedScale) {
  TForm1& f = form();
  EXPECT_EQ(Value(f.TrackBar2), 50);  // position 8 on the fine scale
  EXPECT_EQ(Of(f.TrackBar2)->text(QAccessible::Value), QString("50"));
  QAccessibleValueInterface* value = Of(f.TrackBar2)->valueInterface();
  EXPECT_EQ(value->minimumValue().toInt(), 10);
  EXPECT_EQ(value->maximumValue().toInt(), 50);
  EXPECT_EQ(value->minimumStepSize().toInt(), 5);
  f.Button1->click();  // the one-metre scale, at position 0
  EXPECT_EQ(Value(f.TrackBar2), 100);
  EXPECT_EQ(value->maximumValue().toInt(), 900);
  value->setCurrentValue(420);  // a screen reader's request: the nearest step
  EXPECT_EQ(f.TrackBar2->Position(), 3);
  EXPECT_EQ(f.Edit4->Text(), "400");
  // The angle slider's value is its position, in degrees.
  f.TrackBar1->setValue(45);
  EXPECT_EQ(Value(f.TrackBar1), 45);
}

TEST_F(Accessibility, TheWindowIsAWindow) {
  QAccessibleInterface* window = Of(&form());
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->role(), QAccessible::Window);
  EXPECT_EQ(window->text(QAccessible::Name), QString("modéle lampe QLV204"));
}

TEST_F(Accessibility, AResultTooLongForItsFieldIsShownWholeInItsToolTip) {
  TForm1& f = form();
  const QRect field = f.Edit7->geometry();
  f.Edit5->setText("-1e-30");
  f.TrackBar1->setValue(8);
  const QString flux = f.Edit7->text();
  ASSERT_EQ(flux, QString("-2,66666661154458E-29"));  // the text itself is kept as it is
  EXPECT_FALSE(f.Edit7->TextFits());
  const QString action = QString::fromStdString(f.Translate(ReturnAction(Field::Edit7)));
  EXPECT_EQ(f.Edit7->toolTip(), flux + "\n" + action);
  EXPECT_EQ(f.Edit7->accessibleDescription(), flux + " ; " + action);
  EXPECT_EQ(f.Edit7->geometry(), field);
  EXPECT_EQ(f.Edit7->cursorPosition(), 0);  // the first digits are the ones in view
  // Fields whose text fits say only what Return does, and lose the text when
  // it fits again.
  EXPECT_TRUE(f.Edit1->TextFits());
  EXPECT_EQ(f.Edit1->toolTip(), QString::fromStdString(f.Translate(ReturnAction(Field::Edit1))));
  f.Edit5->setText("2");
  f.TrackBar1->setValue(9);
  EXPECT_TRUE(f.Edit7->TextFits());
  EXPECT_EQ(f.Edit7->toolTip(), action);
  EXPECT_EQ(f.Edit7->accessibleDescription(), action);
  // A field made wider than its text needs no whole text either.
  f.Edit5->setText("-1e-30");
  f.TrackBar1->setValue(10);
  const QString intensity_action = QString::fromStdString(f.Translate(ReturnAction(Field::Edit8)));
  EXPECT_NE(f.Edit8->toolTip(), intensity_action);
  f.Edit8->resize(400, f.Edit8->height());
  EXPECT_EQ(f.Edit8->toolTip(), intensity_action);
}

// A result both cut off and out of date says "périmé" first, then its whole
// text, then what Return does; one typed over says that it is typed first.
TEST_F(Accessibility, MarksThatCombineComeInTheirOrder) {
  TForm1& f = form();
  f.Edit5->setText("-1e-30");
  f.TrackBar1->setValue(8);
  const QString flux = f.Edit7->text();
  ASSERT_FALSE(f.Edit7->TextFits());
  const QString action = QString::fromStdString(f.Translate(ReturnAction(Field::Edit7)));
  f.Edit6->setText("abc");
  f.TrackBar1->setValue(9);  // fails at the efficacy: the flux keeps its text
  ASSERT_EQ(messages.size(), 1u);
  ASSERT_TRUE(f.Edit7->OutOfDate());
  EXPECT_EQ(f.Edit7->text(), flux);
  EXPECT_EQ(f.Edit7->accessibleDescription(), "périmé ; " + flux + " ; " + action);
  EXPECT_EQ(f.Edit7->toolTip(), flux + "\n" + action);  // the dimmed colour says the rest

  f.Edit6->setText("90");
  f.TrackBar1->setValue(10);
  const QString typed = QStringLiteral("123456789012345678901234567890");
  f.Edit8->setFocus();
  f.Edit8->selectAll();
  QTest::keyClicks(f.Edit8, typed);
  ASSERT_FALSE(f.Edit8->TextFits());
  const QString typed_mark = QStringLiteral("saisi, pas encore appliqué — Entrée pour l'appliquer");
  const QString intensity_action = QString::fromStdString(f.Translate(ReturnAction(Field::Edit8)));
  EXPECT_EQ(f.Edit8->accessibleDescription(), typed_mark + " ; " + typed + " ; " + intensity_action);
  EXPECT_EQ(f.Edit8->toolTip(), typed_mark + "\n" + typed + "\n" + intensity_action);
}

// The slider with the focus has a 2-pixel frame in the highlight colour all
// round it, in the light, a dark and a high-contrast palette; the other has
// none.
TEST_F(Accessibility, TheFocusedSliderHasATwoPixelFrameInEveryPalette) {
  struct Scheme {
    const char* name;
    QColor window, highlight;
  };
  const Scheme schemes[] = {{"light", QColor(239, 239, 239), QColor(48, 140, 198)},
                            {"dark", QColor(30, 30, 30), QColor(42, 130, 218)},
                            {"high contrast", Qt::black, Qt::yellow}};
  for (const Scheme& scheme : schemes) {
    SCOPED_TRACE(scheme.name);
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Window, scheme.window);
    palette.setColor(QPalette::Highlight, scheme.highlight);
    for (TTrackBar* focused : {form().TrackBar1, form().TrackBar2}) {
      TTrackBar* other = focused == form().TrackBar1 ? form().TrackBar2 : form().TrackBar1;
      focused->setPalette(palette);
      other->setPalette(palette);
      focused->setFocus();
      QApplication::processEvents();
      const QImage image = focused->grab().toImage();
      const QImage unfocused = other->grab().toImage();
      int framed = 0, off = 0;
      for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
          const int edge = std::min({x, y, image.width() - 1 - x, image.height() - 1 - y});
          if (edge >= 2) continue;
          ++framed;
          off += image.pixelColor(x, y) != scheme.highlight;
        }
      }
      EXPECT_EQ(off, 0) << focused->objectName().toStdString() << ": " << off << " of " << framed;
      EXPECT_NE(unfocused.pixelColor(0, unfocused.height() / 2), scheme.highlight);
    }
  }
}

}  // namespace
}  // namespace lampe::testing
