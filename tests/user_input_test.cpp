// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// The window under a user's mouse and keyboard: a press on a slider's groove,
// the wheel, Return in the input fields and on the button.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include "lampe_version.h"
#include "tests/support/form_fixture.h"

namespace lampe::testing {
namespace {

class UserInput : public FormFixture {};

// The real, modal message box: the first is left open for a while, any
// further one is dismissed at once; counts the boxes that opened.
class ModalBoxes {
 public:
  explicit ModalBoxes(int open_for_ms) : open_for_ms_(open_for_ms) {
    Application->SetExceptionDisplay(nullptr);
    QObject::connect(&poll_, &QTimer::timeout, [this] { Poll(); });
    poll_.start(10);
  }
  int count = 0;
  QMessageBox::Icon icon = QMessageBox::NoIcon;

 private:
  void Poll() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    if (box != current_) {
      current_ = box;
      ++count;
      icon = box->icon();
      shown_.start();
    }
    if (count > 1 || shown_.elapsed() >= open_for_ms_) box->accept();
  }

  int open_for_ms_;
  QTimer poll_;
  QPointer<QMessageBox> current_;
  QElapsedTimer shown_;
};

// A point on the slider's groove, at the given distance along it from the top.
QPoint OnTheGroove(const TTrackBar& slider, int along) {
  QStyleOptionSlider option;
  option.initFrom(&slider);
  option.orientation = slider.orientation();
  option.minimum = slider.minimum();
  option.maximum = slider.maximum();
  option.sliderPosition = option.sliderValue = slider.value();
  option.upsideDown = !slider.invertedAppearance();  // vertical sliders count from the bottom
  option.tickPosition = slider.tickPosition();
  option.tickInterval = slider.tickInterval();
  option.subControls = QStyle::SC_All;
  const QRect groove =
      slider.style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, &slider);
  return {groove.center().x(), along};
}

TEST_F(UserInput, APressOnTheGrooveShowsOneMessageAndMovesOnePage) {
  form().Edit5->setText("");
  TTrackBar& slider = *form().TrackBar1;
  ModalBoxes boxes(/*open_for_ms=*/1200);  // the repeat would fire every 50 ms after 500
  const QPoint below_the_handle = OnTheGroove(slider, slider.height() - 8);
  QTest::mousePress(&slider, Qt::LeftButton, Qt::NoModifier, below_the_handle);
  QTest::qWait(1500);  // the pointer still held down, past several repeat intervals
  QTest::mouseRelease(&slider, Qt::LeftButton, Qt::NoModifier, below_the_handle);
  QTest::qWait(200);
  EXPECT_EQ(boxes.count, 1);
  EXPECT_EQ(boxes.icon, QMessageBox::Critical);
  EXPECT_EQ(slider.Position(), 7 + slider.pageStep());
  EXPECT_FALSE(slider.isSliderDown());
}

TEST_F(UserInput, APressOnTheGrooveThatSucceedsStillRepeatsToThePointer) {
  TTrackBar& slider = *form().TrackBar1;
  const QPoint below_the_handle = OnTheGroove(slider, slider.height() / 2);
  QTest::mousePress(&slider, Qt::LeftButton, Qt::NoModifier, below_the_handle);
  QTest::qWait(1500);
  QTest::mouseRelease(&slider, Qt::LeftButton, Qt::NoModifier, below_the_handle);
  EXPECT_GT(slider.Position(), 7 + 2 * slider.pageStep());
  EXPECT_EQ(form().Edit1->Text(), std::to_string(slider.Position()));
  EXPECT_TRUE(messages.empty());
}

void Wheel(QWidget* control, QPoint angle_delta, bool inverted = false) {
  QWheelEvent wheel(QPointF(5, 5), control->mapToGlobal(QPointF(5, 5)), QPoint(), angle_delta,
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, inverted);
  QApplication::sendEvent(control, &wheel);
}

TEST_F(UserInput, TheWheelMovesAsTheArrowKeysOfItsDirection) {
  struct Turn {
    const char* slider;
    int from;
    QPoint delta;
    bool inverted;
    int to;
  };
  const Turn turns[] = {
      {"TrackBar1", 20, {0, 120}, false, 19},   // up, as Up: the handle goes up
      {"TrackBar1", 20, {0, -120}, false, 21},  // down, as Down
      {"TrackBar1", 20, {0, 360}, false, 17},   // three notches in one event
      {"TrackBar1", 20, {0, 120}, true, 21},    // natural scrolling reverses the delta
      {"TrackBar1", 7, {0, 120}, false, 7},     // already at the top
      {"TrackBar2", 8, {0, 120}, false, 3},     // up, as Up: one line of 5
      {"TrackBar2", 3, {0, -120}, false, 8},    // down, as Down
      {"TrackBar2", 3, {120, 0}, false, 0},     // left, as Left
      {"TrackBar2", 3, {-120, 0}, false, 8},    // right, as Right
  };
  for (const Turn& turn : turns) {
    auto* slider = form().findChild<TTrackBar*>(turn.slider);
    slider->setValue(turn.from);
    Wheel(slider, turn.delta, turn.inverted);
    EXPECT_EQ(slider->Position(), turn.to) << turn.slider << " from " << turn.from << " by "
                                           << turn.delta.x() << ',' << turn.delta.y();
  }
}

TEST_F(UserInput, AFineWheelMovesOncePerWholeNotch) {
  TTrackBar& slider = *form().TrackBar1;
  slider.setValue(20);
  for (int i = 0; i < 7; ++i) Wheel(&slider, {0, 30});  // 210 eighths of a degree
  EXPECT_EQ(slider.Position(), 19);
  Wheel(&slider, {0, -30});  // turned back: what was left over goes
  Wheel(&slider, {0, -90});
  EXPECT_EQ(slider.Position(), 20);
}

TEST_F(UserInput, ReturnInAnInputFieldRecalculatesAsADistanceMoveDoes) {
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
    for (const bool power : {true, false}) {
      CreateForm(',');
      TForm1& g = form();
      TEdit* typed = power ? g.Edit5 : g.Edit6;
      typed->setFocus();
      typed->setText("2");
      QTest::keyClick(typed, Qt::Key_Tab);  // Tab and leaving the field do nothing
      EXPECT_EQ(g.Edit7->Text(), "");
      typed->setFocus();
      QTest::keyClick(typed, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
      EXPECT_EQ(g.Edit4->Text(), "50");  // written only by the distance recalculation
      EXPECT_EQ(g.Edit1->Text(), "7");
      EXPECT_EQ(g.Edit7->Text(), power ? "53,3333320617676" : "0,600000023841858");
      EXPECT_TRUE(messages.empty());
    }
  }
}

TEST_F(UserInput, ReturnWithABadValueShowsOneMessage) {
  TForm1& f = form();
  f.Edit5->setText("60 W");
  QTest::keyClick(f.Edit5, Qt::Key_Return);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].rfind("Puissance(w)", 0), 0u) << messages[0];
  EXPECT_EQ(f.Edit4->Text(), "50");  // the distance was written before the power failed
  EXPECT_EQ(f.Edit7->Text(), "");
  // Return in a result field wants its figure: empty, it is no number, and
  // the message names that field.
  QTest::keyClick(f.Edit9, Qt::Key_Return);
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[1].rfind("Eclairement (lux)", 0), 0u) << messages[1];
  EXPECT_EQ(f.Edit5->Text(), "60 W");
}

TEST_F(UserInput, ReturnAndSpaceOnTheFocusedButtonPressIt) {
  TForm1& f = form();
  f.Button1->setFocus();
  QTest::keyClick(f.Button1, Qt::Key_Return);  // the one-metre scale, 8 -> 0
  EXPECT_EQ(f.Edit4->Text(), "100");
  QTest::keyClick(f.Button1, Qt::Key_Enter, Qt::KeypadModifier);  // back to the fine scale
  EXPECT_EQ(f.Edit4->Text(), "10");
  QTest::keyClick(f.Button1, Qt::Key_Space);
  EXPECT_EQ(f.Edit4->Text(), "100");
  EXPECT_TRUE(messages.empty());
}

// Return in the angle or distance field, against the slider moved there by
// hand in a second window: the position worked out here from the rules.
TEST_F(UserInput, ReturnInTheAngleOrDistanceFieldMovesItsSlider) {
  const struct {
    bool distance, one_metre;
    const char* text;
    int position;  // -1: not a number, nothing moves
  } cases[] = {
      {false, false, "90", 90},    {false, false, "90,5", 91},   {false, false, "90,4999", 90},
      {false, false, "7", 7},      {false, false, "3", 7},       {false, false, "-12,5", 7},
      {false, false, "1000", 180}, {false, false, "179,5", 180}, {false, false, "1E300", 180},
      {false, false, "8", 8},      {false, true, "45", 45},      {false, false, "abc", -1},
      {false, false, "20", 20},    {false, true, "20,2", 20},    {false, false, "", -1},
      {false, false, "9 0", -1},   {true, false, "250", 8},      {true, false, "30", 4},
      {true, false, "12,5", 1},    {true, false, "12,4", 0},     {true, false, "27", 3},
      {true, false, "-3", 0},      {true, false, "50", 8},       {true, true, "250", 2},
      {true, true, "149", 0},      {true, true, "151", 1},       {true, true, "5000", 8},
      {true, true, "850", 8},      {true, true, "cent", -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << (c.distance ? "Edit4 " : "Edit1 ") << (c.one_metre ? "one-metre " : "fine ")
                 << '"' << c.text << '"');
    // The window moved by hand.
    CreateForm(',');
    TForm1& by_hand = form();
    by_hand.Edit5->setText("60");
    if (c.one_metre) by_hand.Button1->click();
    by_hand.TrackBar1->setValue(20);
    by_hand.TrackBar2->setValue(8);
    TTrackBar& slider = c.distance ? *by_hand.TrackBar2 : *by_hand.TrackBar1;
    if (c.position >= 0) {
      if (slider.Position() == c.position) slider.setValue(c.position == 8 ? 7 : 8);
      slider.setValue(c.position);
    }
    const std::vector<std::string> expected = FieldTexts(by_hand);
    const std::vector<std::string> hand_messages = messages;

    // The window typed into.
    CreateForm(',');
    TForm1& typed = form();
    typed.Edit5->setText("60");
    if (c.one_metre) typed.Button1->click();
    typed.TrackBar1->setValue(20);
    typed.TrackBar2->setValue(8);
    TEdit* field = c.distance ? typed.Edit4 : typed.Edit1;
    const std::vector<std::string> before = FieldTexts(typed);
    field->setFocus();
    field->setText(QString::fromUtf8(c.text));
    QTest::keyClick(field, Qt::Key_Return);
    if (c.position < 0) {
      ASSERT_EQ(messages.size(), 1u);
      EXPECT_EQ(messages[0].rfind(c.distance ? "Distance (cm)" : "Angle d'ouverture(°)", 0), 0u)
          << messages[0];
      std::vector<std::string> after = FieldTexts(typed);
      after[c.distance ? 3 : 0] = before[c.distance ? 3 : 0];  // the typed text stays
      EXPECT_EQ(after, before);
      continue;
    }
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ((c.distance ? typed.TrackBar2 : typed.TrackBar1)->Position(), c.position);
    EXPECT_EQ(FieldTexts(typed), expected);
    EXPECT_TRUE(hand_messages.empty());
  }
}

// What the clipboard should hold, worked out here from the window itself.
std::string ExpectedCopy(TForm1& f, const char* scale, const char* cone) {
  const std::pair<TStaticText*, TEdit*> rows[] = {
      {f.StaticText3, f.Edit1}, {f.StaticText2, f.Edit2}, {f.StaticText1, f.Edit3},
      {f.StaticText8, f.Edit4}, {f.StaticText4, f.Edit5}, {f.StaticText5, f.Edit6},
      {f.StaticText6, f.Edit7}, {f.StaticText7, f.Edit8}, {f.StaticText9, f.Edit9}};
  std::string text;
  for (const auto& [label, edit] : rows)
    text += label->text().toStdString() + '\t' + edit->Text() + '\n';
  return text + "Échelle\t" + scale + "\ncône exact\t" + cone + "\n";
}

TEST_F(UserInput, CtrlShiftCAndTheMenuCopyTheResultsOnBothScales) {
  TForm1& f = form();
  f.activateWindow();
  QApplication::processEvents();
  f.Edit5->setText("60");
  f.TrackBar1->setValue(50);
  f.TrackBar2->setValue(4);
  QGuiApplication::clipboard()->clear();
  QTest::keyClick(&f, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(),
            ExpectedCopy(f, "10 à 50 cm", "non"));
  EXPECT_NE(QGuiApplication::clipboard()->text().indexOf("Eclairement (lux)\t"), -1);

  f.Button1->click();
  f.CheckBox1->click();
  QGuiApplication::clipboard()->clear();
  ASSERT_EQ(f.contextMenuPolicy(), Qt::ActionsContextMenu);
  QAction* copy = nullptr;
  for (QAction* action : f.actions()) {
    if (action->text() == QStringLiteral("Copier les résultats")) copy = action;
  }
  ASSERT_NE(copy, nullptr);
  copy->trigger();
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(),
            ExpectedCopy(f, "100 à 900 cm", "oui"));
  EXPECT_TRUE(messages.empty());
}

TEST_F(UserInput, F1OpensAboutWithTheVersionAndTheFormulasInUse) {
  TForm1& f = form();
  f.activateWindow();
  QApplication::processEvents();
  QString title, text;
  QTimer::singleShot(100, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      title = box->windowTitle();
      text = box->text();
      box->accept();
    }
  });
  QTest::keyClick(&f, Qt::Key_F1);
  EXPECT_EQ(title, QStringLiteral("À propos de lampe"));
  EXPECT_TRUE(text.startsWith(QStringLiteral("lampe ") + QString::fromLatin1(lampe::kVersion)))
      << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("Licence MIT")));
  EXPECT_TRUE(text.contains(QStringLiteral("Angle solide(sr) = 2 × θ")));
  // Where the manual is, in the words of the system the program runs on.
#if defined(Q_OS_WIN)
  EXPECT_TRUE(text.contains(QStringLiteral("manual\\lampe.fr.html"))) << text.toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral("man lampe")));
#else
  EXPECT_TRUE(text.contains(QStringLiteral("man lampe")));
#endif
  f.CheckBox1->click();
  f.activateWindow();  // back from the box
  QApplication::processEvents();
  text.clear();
  QTimer::singleShot(100, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      text = box->text();
      box->accept();
    }
  });
  QTest::keyClick(&f, Qt::Key_F1);
  // The exact cone's formula names the fields by their captions, and the box,
  // and the model's is gone; the others stay as they were.
  const QStringList lines = text.split(QLatin1Char('\n'));
  EXPECT_TRUE(lines.contains(QStringLiteral(
      "Angle solide(sr) = 2π(1 − cos(θ/2)), θ l'Angle d'ouverture(°) en radians (cône exact)")))
      << text.toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral("2 × θ")));
  EXPECT_TRUE(lines.contains(QStringLiteral(
      "Surface(m²) = Angle solide(sr) × d², d la distance au plan en mètres (Distance (cm) ÷ 100)")));
  EXPECT_TRUE(lines.contains(
      QStringLiteral("Intensité lumineux(cd) = Flux lumineux(lm) ÷ Angle solide(sr)")));
}

// The check box under the mouse and the space bar, as a user meets it.
TEST_F(UserInput, TheConeBoxTakesTheMouseAndTheSpaceBar) {
  TForm1& f = form();
  f.TrackBar1->setValue(50);
  const std::string model_intensity = f.Edit8->Text();
  QTest::mouseClick(f.CheckBox1, Qt::LeftButton, Qt::NoModifier,
                    QPoint(6, f.CheckBox1->height() / 2));
  EXPECT_TRUE(f.CheckBox1->Checked());
  EXPECT_EQ(f.Edit2->Text(), "0,588685541751415");  // 2π(1 − cos 25°), as the oracle has it
  EXPECT_NE(f.Edit8->Text(), model_intensity);
  f.CheckBox1->setFocus();
  QTest::keyClick(f.CheckBox1, Qt::Key_Space);
  EXPECT_FALSE(f.CheckBox1->Checked());
  EXPECT_EQ(f.Edit8->Text(), model_intensity);
  EXPECT_TRUE(messages.empty());
}

}  // namespace
}  // namespace lampe::testing
