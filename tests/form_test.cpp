// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// The real form on the offscreen platform: layout, wiring, keys, the scale
// button, failures and both locales.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTimer>

#include "calc/report.h"
#include "tests/support/form_fixture.h"
#include "tests/support/reference_rows.h"

namespace lampe::testing {
namespace {

void Press(QWidget* control, Qt::Key key) {
  control->setFocus();
  QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(control, &down);
}

// ---------------------------------------------------------------------------
// The layout.

class Layout : public FormFixture {};

TEST_F(Layout, WindowAsDesigned) {
  EXPECT_EQ(form().windowTitle(), QString("modéle lampe QLV204"));
  EXPECT_EQ(form().ClientRect(), QRect(0, 0, 697, 508));
  EXPECT_EQ(form().Left(), 274);
  EXPECT_EQ(form().Top(), 150);
  EXPECT_EQ(form().font().pixelSize(), 11);
  EXPECT_EQ(form().font().families().value(0), QString("Tahoma"));
}

TEST_F(Layout, ControlsAtTheirPlaces) {
  struct Place {
    const char* name;
    QRect geometry;
  };
  const Place places[] = {
      {"TrackBar1", {40, 160, 45, 313}},   {"Edit1", {8, 133, 121, 21}},
      {"Edit2", {8, 81, 121, 21}},         {"Edit3", {8, 31, 121, 21}},
      {"TrackBar2", {110, 160, 491, 45}},  {"Edit4", {272, 133, 137, 21}},
      {"Edit5", {143, 31, 121, 21}},       {"Edit7", {415, 31, 121, 21}},
      {"Edit8", {552, 31, 121, 21}},       {"Edit6", {280, 31, 121, 21}},
      {"Edit9", {288, 472, 121, 21}},      {"StaticText1", {40, 8, 62, 17}},
      {"StaticText2", {24, 58, 78, 17}},   {"StaticText3", {24, 110, 103, 17}},
      {"StaticText4", {168, 8, 67, 17}},   {"StaticText5", {279, 8, 130, 17}},
      {"StaticText6", {431, 8, 87, 17}},   {"StaticText7", {562, 8, 111, 17}},
      {"StaticText8", {312, 110, 69, 17}}, {"StaticText9", {312, 449, 84, 17}},
      {"Button1", {280, 69, 121, 35}},     {"CheckBox1", {560, 472, 113, 21}},
  };
  for (const Place& place : places) {
    auto* control = form().findChild<QWidget*>(place.name);
    ASSERT_NE(control, nullptr) << place.name;
    EXPECT_EQ(control->geometry(), place.geometry) << place.name;
  }
}

TEST_F(Layout, SlidersAsDesigned) {
  TTrackBar& angle = *form().TrackBar1;
  EXPECT_EQ(angle.orientation(), Qt::Vertical);
  EXPECT_TRUE(angle.invertedAppearance());  // the minimum at the top
  EXPECT_EQ(angle.minimum(), 7);
  EXPECT_EQ(angle.maximum(), 180);
  EXPECT_EQ(angle.Position(), 7);
  EXPECT_EQ(angle.singleStep(), 1);
  TTrackBar& distance = *form().TrackBar2;
  EXPECT_EQ(distance.orientation(), Qt::Horizontal);
  EXPECT_EQ(distance.minimum(), 0);
  EXPECT_EQ(distance.maximum(), 8);
  EXPECT_EQ(distance.Position(), 8);
  EXPECT_EQ(distance.singleStep(), 5);
  for (TTrackBar* slider : {&angle, &distance}) {
    EXPECT_EQ(slider->pageStep(), 2);
    EXPECT_EQ(slider->tickInterval(), 1);
    EXPECT_NE(slider->tickPosition(), QSlider::NoTicks);
  }
}

TEST_F(Layout, StartsWithOnlyTheInputsFilled) {
  TForm1& f = form();
  for (TEdit* edit : {f.Edit1, f.Edit2, f.Edit3, f.Edit4, f.Edit7, f.Edit8, f.Edit9}) {
    EXPECT_EQ(edit->Text(), "") << edit->objectName().toStdString();
  }
  EXPECT_EQ(f.Edit5->Text(), "0,3");
  EXPECT_EQ(f.Edit6->Text(), "26,666666");
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(f.focusWidget(), f.TrackBar1);
}

TEST_F(Layout, TabOrderAndLabelledFields) {
  TForm1& f = form();
  const std::vector<QWidget*> expected = {f.TrackBar1, f.Edit1,   f.Edit2,    f.Edit3, f.TrackBar2,
                                          f.Edit4,     f.Edit5,   f.Edit7,    f.Edit8, f.Edit6,
                                          f.Edit9,     f.Button1, f.CheckBox1};
  std::vector<QWidget*> chain;
  QWidget* w = f.TrackBar1;
  do {
    if (w->focusPolicy() & Qt::TabFocus) chain.push_back(w);
    w = w->nextInFocusChain();
  } while (w != f.TrackBar1 && chain.size() < 30);
  EXPECT_EQ(chain, expected);

  const struct {
    TStaticText* label;
    TEdit* field;
    const char* caption;
  } labels[] = {{f.StaticText1, f.Edit3, "Surface(m²)"},
                {f.StaticText2, f.Edit2, "Angle solide(sr)"},
                {f.StaticText3, f.Edit1, "Angle d'ouverture(°)"},
                {f.StaticText4, f.Edit5, "Puissance(w)"},
                {f.StaticText5, f.Edit6, "Efficacité lumineuse(lm/W)"},
                {f.StaticText6, f.Edit7, "Flux lumineux(lm)"},
                {f.StaticText7, f.Edit8, "Intensité lumineux(cd)"},
                {f.StaticText8, f.Edit4, "Distance (cm)"},
                {f.StaticText9, f.Edit9, "Eclairement (lux)"}};
  for (const auto& [label, field, caption] : labels) {
    EXPECT_EQ(label->text(), QString(caption));
    EXPECT_EQ(label->buddy(), field) << caption;
    EXPECT_EQ(label->focusPolicy(), Qt::NoFocus);
  }
  EXPECT_EQ(f.Button1->text(), QString("change l'echelle"));
  EXPECT_EQ(f.CheckBox1->text(), QString("cône exact"));
  EXPECT_FALSE(f.CheckBox1->Checked());
}

// ---------------------------------------------------------------------------
// The handlers through real slider moves, against the reference texts.

class ReferenceThroughTheWindow : public FormFixture, public ::testing::WithParamInterface<char> {
 protected:
  void SetUp() override { CreateForm(GetParam()); }

  // Brings the window to a row's state with the row's slider moving last.
  void Reach(const ReferenceRow& row) {
    TForm1& f = form();
    f.Edit5->SetText(WithSeparator(row.edit5, GetParam()));
    f.Edit6->SetText(WithSeparator(row.edit6, GetParam()));
    if (row.one_metre) f.Button1->click();
    if (row.exact_cone) f.CheckBox1->click();
    TTrackBar* last = row.angle_moved ? f.TrackBar1 : f.TrackBar2;
    TTrackBar* other = row.angle_moved ? f.TrackBar2 : f.TrackBar1;
    other->setValue(row.angle_moved ? row.trackbar2 : row.trackbar1);
    const int target = row.angle_moved ? row.trackbar1 : row.trackbar2;
    if (last->Position() == target)
      last->setValue(target == last->minimum() ? target + 1 : target - 1);
    last->setValue(target);
  }

  void ExpectRow(const ReferenceRow& row) {
    const char separator = GetParam();
    CreateForm(separator);
    SCOPED_TRACE(::testing::Message() << (row.one_metre ? "one-metre " : "fine ")
                                      << (row.angle_moved ? "angle " : "distance ") << row.trackbar1
                                      << ' ' << row.trackbar2 << ' ' << row.edit5 << ' '
                                      << row.edit6 << (row.exact_cone ? " cone" : ""));
    Reach(row);
    TForm1& f = form();
    EXPECT_EQ(f.Edit1->Text(), WithSeparator(row.edit1, separator));
    EXPECT_EQ(f.Edit2->Text(), WithSeparator(row.edit2, separator));
    EXPECT_EQ(f.Edit3->Text(), WithSeparator(row.edit3, separator));
    if (row.edit4 != "-") {
      EXPECT_EQ(f.Edit4->Text(), row.edit4);
    }
    EXPECT_EQ(f.Edit7->Text(), WithSeparator(row.edit7, separator));
    EXPECT_EQ(f.Edit8->Text(), WithSeparator(row.edit8, separator));
    EXPECT_EQ(f.Edit9->Text(), WithSeparator(row.edit9, separator));
    EXPECT_TRUE(messages.empty());
  }
};

TEST_P(ReferenceThroughTheWindow, EveryRow) {
  for (const ReferenceRow& row : LoadReferenceRows()) ExpectRow(row);
}

// One cone state in eleven: the core's own tests take every one.
TEST_P(ReferenceThroughTheWindow, ExactConeStates) {
  const std::vector<ReferenceRow> rows = LoadConeReferenceRows();
  for (std::size_t i = 0; i < rows.size(); i += 11) ExpectRow(rows[i]);
  for (const ReferenceRow& row : LoadConeOtherInputRows()) ExpectRow(row);
}
INSTANTIATE_TEST_SUITE_P(BothLocales, ReferenceThroughTheWindow, ::testing::Values(',', '.'),
                         testing::SeparatorName);

// ---------------------------------------------------------------------------
// Keys, the button and failures.

class Wiring : public FormFixture {
 protected:
  using KeyStep = std::pair<Qt::Key, const char*>;  // a key, and the field's text after it

  void ExpectSteps(TTrackBar* slider, TEdit* field, const std::vector<KeyStep>& steps) {
    for (const auto& [key, text] : steps) {
      Press(slider, key);
      EXPECT_EQ(field->Text(), text) << "key " << key;
    }
  }
};

// A flux whose exact value lies just below a power of ten: its 18-digit
// figure, 99999999999999973…, rounds at 15 digits into the next decade, and the
// field shows the power of ten, not 15 nines nor "10E26". The typed values are
// singles whose product is within 2.6e-16 of 1E27, 1E28 and 1E29 (relative),
// the nearest that products of two singles come below a power of ten
// (tests/tools/decade_products.py finds them); the last falls 5.6e-16 short
// of 1E-39 and keeps its nines.
TEST_F(Wiring, AFluxJustBelowAPowerOfTenShowsThePowerOfTen) {
  const struct {
    const char* power;
    const char* efficacy;
    const char* flux;
  } cases[] = {
      {"11567805497344", "86446820032512", "1E27"},        // 11031919·2^20 × 10305264·2^23
      {"101973521072128", "98064673013760", "1E28"},       // 12156191·2^23 × 11690220·2^23
      {"407894084288512", "245161682534400", "1E29"},      // 12156191·2^25 × 14612775·2^24
      // 9103473·2^-88 × 10521366·2^-88, each written out exactly
      {"0,00000000000000000002941490770507792385329940429775086307984111044788733124"
       "73297119140625",
       "0,00000000000000000003399636708115077568535583509706787808113404025789350271"
       "2249755859375",
       "9,99999999999999E-40"},
  };
  for (const auto& c : cases) {
    form().Edit5->setText(c.power);
    form().Edit6->setText(c.efficacy);
    form().TrackBar2->setValue(form().TrackBar2->Position() == 0 ? 1 : 0);
    EXPECT_EQ(form().Edit7->Text(), c.flux) << c.power << " W";
    EXPECT_TRUE(messages.empty());
  }
}

TEST_F(Wiring, KeysMoveTheDistanceSliderByItsSizes) {
  ExpectSteps(form().TrackBar2, form().Edit4,
              {{Qt::Key_Left, "25"},
               {Qt::Key_Left, "10"},
               {Qt::Key_Left, "10"},  // 8 -> 3 -> 0
               {Qt::Key_Right, "35"},
               {Qt::Key_Down, "50"},
               {Qt::Key_Up, "25"},
               {Qt::Key_PageUp, "15"},
               {Qt::Key_PageDown, "25"},
               {Qt::Key_Home, "10"},
               {Qt::Key_End, "50"}});
}

TEST_F(Wiring, KeysMoveTheAngleSliderWithItsMinimumAtTheTop) {
  ExpectSteps(form().TrackBar1, form().Edit1,
              {{Qt::Key_Up, ""},  // already at the top: nothing happens
               {Qt::Key_Down, "8"},
               {Qt::Key_Right, "9"},
               {Qt::Key_PageDown, "11"},
               {Qt::Key_Up, "10"},
               {Qt::Key_End, "180"},
               {Qt::Key_PageUp, "178"},
               {Qt::Key_Home, "7"}});
}

TEST_F(Wiring, ButtonSwitchesTheScaleOnBothPaths) {
  TForm1& f = form();
  f.Button1->click();  // 8 -> 0, recalculated through the slider's change
  EXPECT_EQ(f.TrackBar2->Position(), 0);
  EXPECT_EQ(f.Edit4->Text(), "100");
  EXPECT_EQ(f.Edit9->Text(), "32,7404457109024");
  f.Button1->click();  // already at 0: the click recalculates itself
  EXPECT_EQ(f.Edit4->Text(), "10");
  EXPECT_EQ(f.Edit3->Text(), "0,00244346114406645");
  EXPECT_EQ(f.Edit9->Text(), "3274,04433935169");
  EXPECT_TRUE(messages.empty());
}

TEST_F(Wiring, FailingPowerKeepsResultsShowsOneMessageAndClearsTheSketch) {
  TForm1& f = form();
  f.TrackBar1->setValue(30);
  const std::string flux = f.Edit7->Text(), intensity = f.Edit8->Text(),
                    illuminance = f.Edit9->Text();
  f.Edit5->setText("abc");
  f.TrackBar1->setValue(40);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("«\u00A0abc\u00A0»"), std::string::npos) << messages[0];
  EXPECT_EQ(f.Edit1->Text(), "40");
  EXPECT_EQ(f.Edit7->Text(), flux);
  EXPECT_EQ(f.Edit8->Text(), intensity);
  EXPECT_EQ(f.Edit9->Text(), illuminance);
  // Cleared before the recalculation and not redrawn.
  const QImage& surface = f.Canvas()->Surface();
  const QRgb background = surface.pixel(0, 0);
  for (int y = 0; y < surface.height(); y += 3) {
    for (int x = 0; x < surface.width(); x += 3) {
      ASSERT_EQ(surface.pixel(x, y), background) << x << ',' << y;
    }
  }
  // Every further move fails the same way, once each.
  f.TrackBar2->setValue(2);
  EXPECT_EQ(messages.size(), 2u);
  EXPECT_EQ(f.Edit4->Text(), "20");
}

TEST_F(Wiring, FailureInsideTheClickIsShownOnce) {
  TForm1& f = form();
  f.Edit6->setText("");
  f.Button1->click();  // the nested recalculation fails at the efficacy
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_EQ(f.Edit4->Text(), "100");
  EXPECT_EQ(f.Edit7->Text(), "");
}

TEST_F(Wiring, OverflowingPowerIsAMessageNotInfinity) {
  TForm1& f = form();
  f.Edit5->setText("1E39");
  f.TrackBar1->setValue(20);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("«\u00A01E39\u00A0»"), std::string::npos);
  EXPECT_EQ(f.Edit7->Text(), "");
}

TEST_F(Wiring, TheConeOnThenOffGivesBackTheModelsFieldsAsADistanceMove) {
  TForm1& f = form();
  f.Edit5->setText("60");
  f.TrackBar1->setValue(50);
  f.TrackBar2->setValue(4);
  f.Button1->click();
  f.TrackBar2->setValue(3);
  f.TrackBar1->setValue(51);  // the angle last: a distance move may differ in the last digit
  f.TrackBar1->setValue(50);
  const std::vector<std::string> model = FieldTexts(f);
  f.CheckBox1->click();
  const std::vector<std::string> cone = FieldTexts(f);
  EXPECT_EQ(cone[0], model[0]);
  EXPECT_EQ(cone[1], "0,588685541751415");  // 2π(1 − cos 25°), as the oracle has it
  EXPECT_NE(cone[2], model[2]);
  EXPECT_EQ(cone[6], model[6]);  // the flux has no solid angle in it
  EXPECT_NE(cone[7], model[7]);
  f.CheckBox1->click();
  const std::vector<std::string> back = FieldTexts(f);
  f.TrackBar2->setValue(2);
  f.TrackBar2->setValue(3);
  EXPECT_EQ(back, FieldTexts(f));
  EXPECT_TRUE(messages.empty());
}

TEST_F(Wiring, AConeClickAfterAFailureFailsAsADistanceMove) {
  TForm1& f = form();
  f.TrackBar1->setValue(30);
  f.Edit6->setText("lm");
  f.TrackBar1->setValue(31);
  ASSERT_EQ(messages.size(), 1u);
  const std::vector<std::string> before = FieldTexts(f);
  f.CheckBox1->click();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[1], messages[0]);
  std::vector<std::string> after = FieldTexts(f);
  EXPECT_EQ(after[1], "0,228516581307927");  // the cone's, written before the efficacy failed
  EXPECT_EQ(after[6], before[6]);            // the flux and what follows it kept
  EXPECT_EQ(after[7], before[7]);
  EXPECT_EQ(after[3], "50");  // as a distance move writes it
}

// What the field's description says of Return once nothing else is to be said.
QString ReturnActionOf(const TForm1& form, const TEdit* edit) {
  return QString::fromStdString(form.Translate(ReturnAction(form.FieldOf(edit))));
}

// Out of date: dimmed as the palette dims disabled text, and said so.
bool ShownOutOfDate(const TEdit* edit) {
  const QPalette& p = edit->palette();
  return p.color(QPalette::Active, QPalette::Text) == p.color(QPalette::Disabled, QPalette::Text) &&
         edit->accessibleDescription().contains(QStringLiteral("périmé"));
}

TEST_F(Wiring, ResultsLeftByAFailureAreMarkedOutOfDateUntilWrittenAgain) {
  TForm1& f = form();
  f.TrackBar1->setValue(30);
  const QColor normal = f.Edit7->palette().color(QPalette::Active, QPalette::Text);
  ASSERT_NE(normal, f.Edit7->palette().color(QPalette::Disabled, QPalette::Text));
  for (TEdit* edit : {f.Edit1, f.Edit7, f.Edit8, f.Edit9}) EXPECT_FALSE(ShownOutOfDate(edit));
  f.Edit5->setText("abc");
  f.TrackBar1->setValue(40);  // the angle, solid angle and surface written, then the power fails
  ASSERT_EQ(messages.size(), 1u);
  for (TEdit* edit : {f.Edit1, f.Edit2, f.Edit3, f.Edit5})
    EXPECT_FALSE(ShownOutOfDate(edit)) << edit->objectName().toStdString();
  for (TEdit* edit : {f.Edit7, f.Edit8, f.Edit9}) {
    EXPECT_TRUE(ShownOutOfDate(edit)) << edit->objectName().toStdString();
    EXPECT_TRUE(edit->OutOfDate());
  }
  // The texts themselves are those of before, and print shows them as they are.
  f.Edit5->setText("0,3");
  f.TrackBar2->setValue(3);
  EXPECT_EQ(messages.size(), 1u);
  for (TEdit* edit : {f.Edit7, f.Edit8, f.Edit9}) {
    EXPECT_FALSE(ShownOutOfDate(edit)) << edit->objectName().toStdString();
    EXPECT_EQ(edit->palette().color(QPalette::Active, QPalette::Text), normal);
    EXPECT_EQ(edit->accessibleDescription(), ReturnActionOf(f, edit));
  }
}

TEST_F(Wiring, AFailureInsideTheClickMarksWhatTheNestedRecalculationLeft) {
  TForm1& f = form();
  f.TrackBar1->setValue(30);
  f.Edit6->setText("");
  f.Button1->click();  // fails at the efficacy: the flux and what follows it are left
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_FALSE(ShownOutOfDate(f.Edit4));
  for (TEdit* edit : {f.Edit7, f.Edit8, f.Edit9}) EXPECT_TRUE(ShownOutOfDate(edit));
}

TEST_F(Wiring, MessageBoxTitledWithTheApplicationName) {
  Application->SetExceptionDisplay(nullptr);  // the real box
  QString title, text;
  QTimer::singleShot(0, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      title = box->windowTitle();
      text = box->text();
      box->accept();
    }
  });
  form().Edit5->setText("0.3");
  form().TrackBar1->setValue(9);
  EXPECT_EQ(title, QApplication::applicationName());
  EXPECT_TRUE(text.contains("«\u00A00.3\u00A0»")) << text.toStdString();
  EXPECT_EQ(form().Edit1->Text(), "9");  // the program goes on
}

// ---------------------------------------------------------------------------
// The separator.

class PointLocale : public FormFixture {
 protected:
  void SetUp() override { CreateForm('.'); }
};

TEST_F(PointLocale, BuiltInTextsConvert) {
  TForm1& f = form();
  EXPECT_EQ(f.Edit5->Text(), "0.3");
  EXPECT_EQ(f.Edit6->Text(), "26.666666");
  f.TrackBar1->setValue(30);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(f.Edit7->Text(), "8.00000012715657");
  // The other separator is still refused.
  f.Edit5->setText("0,3");
  f.TrackBar1->setValue(31);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("«\u00A0.\u00A0»"), std::string::npos);
}

}  // namespace
}  // namespace lampe::testing
