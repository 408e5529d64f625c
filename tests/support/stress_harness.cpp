// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#include "tests/support/stress_harness.h"

#include <QApplication>
#include <QKeyEvent>
#include <algorithm>
#include <array>

#include "numeric/exceptions.h"
#include "ui/Unit1.h"

namespace lampe::testing {
namespace {

// Power and efficacy texts: valid, invalid and extreme, under either separator.
std::vector<std::string> TypedTexts() {
  // The texts follow the separator in force at the call: under a comma the first is "0,3", and the
  // later one built with `other` is "0.3".
  const char s = DecimalSeparator();
  const char other = s == ',' ? '.' : ',';
  return {"0" + std::string(1, s) + "3",
          "26" + std::string(1, s) + "666666",
          "100",
          "75",
          "1" + std::string(1, s) + "5E3",
          "-40",
          "0",
          "",
          "   ",
          "abc",
          "0" + std::string(1, other) + "3",
          "1E39",
          "-1E39",
          "3" + std::string(1, s) + "4E38",
          "1E-50",
          "1E4932",
          "1E100000",
          " 12 ",
          "1 000",
          "5e",
          std::string(300, '9'),
          "\x01"
          "7",
          "\xd9\xa3",
          "inf"};
}

const std::array<Qt::Key, 8> kKeys = {Qt::Key_Left,   Qt::Key_Right,    Qt::Key_Up,   Qt::Key_Down,
                                      Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};

// Where a key takes a slider, as the program's sliders behave.
int AfterKey(Qt::Key key, int position, int line, int low, int high) {
  // The result is not clamped here, because FakeWindow does that when it moves. With a line of 5,
  // the distance slider goes from 4 to -1 on Left, which becomes 0, and from 3 to 8 on Right. The
  // page keys go two positions on either slider.
  switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Up:
      return position - line;
    case Qt::Key_Right:
    case Qt::Key_Down:
      return position + line;
    case Qt::Key_PageUp:
      return position - 2;
    case Qt::Key_PageDown:
      return position + 2;
    case Qt::Key_Home:
      return low;
    // Of the keys in kKeys only End is left for this case.
    default:
      return high;
  }
}

}  // namespace

// The form and its message log are held by reference and must outlive the harness. The seed fixes
// the random sequence, so a failing run can be repeated with the same build.
StressHarness::StressHarness(TForm1& form, const MessageLog& form_messages, std::uint64_t seed)
    : form_(form), form_messages_(form_messages), random_(seed) {}

// Catches the program's own Exception only; anything else leaves Step and ends the run. The
// recorded message is what Compare sets against the one the window showed.
template <class Action>
void StressHarness::OnCore(Action&& action) {
  try {
    action();
  } catch (const Exception& error) {
    core_messages_.Add(error.Message());
  }
}

// The position may lie outside the slider's range: the core clamps 200 to 180, and raises no
// change when the slider is already there.
void StressHarness::MoveAngle(int position) {
  last_action_ = "angle " + std::to_string(position);
  form_.TrackBar1->setValue(position);
  OnCore([&] { core_.MoveTrackBar1(position); });
}

void StressHarness::MoveDistance(int position) {
  last_action_ = "distance " + std::to_string(position);
  form_.TrackBar2->setValue(position);
  OnCore([&] { core_.MoveTrackBar2(position); });
}

void StressHarness::PressKey(bool angle_slider, int key_index) {
  const Qt::Key key = kKeys[key_index];
  TTrackBar* slider = angle_slider ? form_.TrackBar1 : form_.TrackBar2;
  last_action_ = std::string("key ") + (angle_slider ? "TrackBar1 " : "TrackBar2 ") +
                 std::to_string(key_index);
  slider->setFocus();
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  // sendEvent delivers the key before it returns, so the form has finished with it when the core
  // repeats the move.
  QApplication::sendEvent(slider, &press);
  OnCore([&] {
    if (angle_slider) {
      core_.MoveTrackBar1(AfterKey(key, core_.trackbar1, 1, 7, 180));
    } else {
      core_.MoveTrackBar2(AfterKey(key, core_.trackbar2, 5, 0, 8));
    }
  });
}

void StressHarness::Click() {
  last_action_ = "click";
  form_.Button1->click();
  OnCore([&] { core_.Click(); });
}

// Return in a field: in the power and efficacy fields, the distance slider's
// recalculation; in the angle, solid-angle, surface and distance fields,
// their slider to the typed figure and its recalculation, moved or not; in
// the flux, intensity and illuminance fields, the power that gives the
// typed figure, then the same as in the power field.
void StressHarness::PressReturn(int field) {
  // Fields are counted from 0 here, so field 4 is Edit5.
  last_action_ = "enter Edit" + std::to_string(field + 1);
  TEdit* const edit = form_.EditOf(static_cast<Field>(field));
  edit->setFocus();
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(edit, &press);
  Calculator& core = core_.calculator;
  if (field == 4 || field == 5) OnCore([&] { core.TrackBar2Change(core_); });
  if (field <= 3) {
    OnCore([&] {
      const bool angle = field <= 1;
      // A refused figure throws here, so neither a move nor a recalculation follows and OnCore
      // records the message.
      const SliderTarget target =
          core.TypedPosition(core_, static_cast<Field>(field), angle ? 7 : 0, angle ? 180 : 8);
      const int before = angle ? core_.trackbar1 : core_.trackbar2;
      // A move to the position already held raises no event, so the handler is called directly to
      // have Return recalculate all the same.
      if (target.position == before) {
        angle ? core.TrackBar1Change(core_) : core.TrackBar2Change(core_);
      } else if (angle) {
        core_.MoveTrackBar1(target.position);
      } else {
        core_.MoveTrackBar2(target.position);
      }
    });
  }
  if (field >= 6) {
    OnCore([&] {
      // If PowerFor throws, Edit5 keeps its text and the recalculation is skipped.
      core_[Field::Edit5] = core.PowerFor(core_, static_cast<Field>(field));
      core.TrackBar2Change(core_);
    });
  }
}

void StressHarness::ToggleCone() {
  last_action_ = "cone toggled";
  form_.CheckBox1->click();
  // FakeWindow has no check box, so the harness keeps its state and must flip it with each click
  // on the form's.
  cone_ = !cone_;
  OnCore([&] { core_.calculator.CheckBox1Click(core_, cone_); });
}

void StressHarness::Type(int field, const std::string& text) {
  last_action_ = "type Edit" + std::to_string(field + 1) + " " + text;
  TEdit* const edit = form_.EditOf(static_cast<Field>(field));
  edit->setText(QString::fromStdString(text));
  // On the core side typing only stores the text; no handler runs until a later action reads it.
  core_.texts[field] = edit->Text();  // as the field holds it
}

void StressHarness::Resize(int width, int height) {
  last_action_ = "resize " + std::to_string(width) + " " + std::to_string(height);
  // The core has no size, so the comparison after a resize checks that the form's texts and
  // messages stayed as they were.
  form_.resize(width, height);
}

std::string StressHarness::Step() {
  static const std::vector<std::string> texts = TypedTexts();
  // Taken before the action, because Compare needs the earlier results to tell whether a failed
  // action changed them.
  const std::vector<std::string> before(core_.texts.begin(), core_.texts.end());
  const long messages_before = form_messages_.count;
  // The choice is a percentage: 30 angle moves, 20 distance moves, 15 keys, 10 clicks, 18 texts
  // for power or efficacy, 3 texts for some field, 2 Returns, 1 cone toggle and 1 resize.
  const int choice = std::uniform_int_distribution<int>(0, 99)(random_);
  auto pick = [this](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random_);
  };
  if (choice < 30) {
    // The range goes past both ends of the slider, 7 and 180, to try the clamping as well.
    MoveAngle(pick(0, 200));
  } else if (choice < 50) {
    MoveDistance(pick(-2, 10));
  } else if (choice < 65) {
    PressKey(pick(0, 1) == 0, pick(0, 7));
  } else if (choice < 75) {
    Click();
  } else if (choice < 93) {
    Type(pick(4, 5), texts[pick(0, static_cast<int>(texts.size()) - 1)]);
  } else if (choice < 96) {
    Type(pick(0, 8), texts[pick(0, static_cast<int>(texts.size()) - 1)]);
  } else if (choice < 98) {
    PressReturn(pick(0, 8));
  } else if (choice < 99) {
    ToggleCone();
  } else {
    Resize(pick(200, 1200), pick(200, 900));
  }
  ++actions_;
  return Compare(before, messages_before);
}

std::string StressHarness::Compare(const std::vector<std::string>& before, long messages_before) {
  for (int i = 0; i < 9; ++i) {
    const std::string shown = form_.EditOf(static_cast<Field>(i))->Text();
    if (shown != core_.texts[i]) {
      return "Edit" + std::to_string(i + 1) + " shows \"" + shown + "\", the core \"" +
             core_.texts[i] + "\"";
    }
  }
  // The totals of the whole run are compared, so a message that only one side gave is found at the
  // step where it happened.
  if (form_messages_.count != core_messages_.count) {
    return "the window showed " + std::to_string(form_messages_.count) + " messages, the core " +
           std::to_string(core_messages_.count);
  }
  const long added = form_messages_.count - messages_before;
  if (added > 1) return "one action showed " + std::to_string(added) + " messages";
  if (added == 1) {
    if (form_messages_.last != core_messages_.last) {
      return "message \"" + form_messages_.last + "\", the core's \"" + core_messages_.last + "\"";
    }
    // A failure stops before the flux: the last three results keep their text.
    for (int i : {6, 7, 8}) {
      // Typing is excepted because it may itself change one of these three fields.
      if (core_.texts[i] != before[i] && last_action_.rfind("type", 0) != 0) {
        return "Edit" + std::to_string(i + 1) + " changed although the action failed";
      }
    }
  }
  return "";
}

}  // namespace lampe::testing
