#include "app/script_runner.h"

#include <QApplication>
#include <QKeyEvent>
#include <istream>
#include <ostream>
#include <string>

#include "app/script.h"
#include "forms/TApplication.h"
#include "ui/Unit1.h"

namespace app {
namespace {

Qt::Key QtKey(ScriptKey key) {
  switch (key) {
    case ScriptKey::Left: return Qt::Key_Left;
    case ScriptKey::Right: return Qt::Key_Right;
    case ScriptKey::Up: return Qt::Key_Up;
    case ScriptKey::Down: return Qt::Key_Down;
    case ScriptKey::PageUp: return Qt::Key_PageUp;
    case ScriptKey::PageDown: return Qt::Key_PageDown;
    case ScriptKey::Home: return Qt::Key_Home;
    case ScriptKey::End: return Qt::Key_End;
  }
  return Qt::Key_unknown;
}

TEdit* EditNumber(const TForm1& form, int number) {
  return form.EditOf(static_cast<lampe::Field>(number - 1));
}

// Applies one command; returns false with a reason when it could not be done.
class Applier {
 public:
  Applier(TForm1& form, std::ostream& output) : form_(form), output_(output) {}

  bool operator()(const Skip&) { return true; }
  // A user's move straight to a position: one change event if it changed.
  bool operator()(const MoveAngle& move) {
    form_.TrackBar1->setValue(move.position);
    return true;
  }
  bool operator()(const MoveDistance& move) {
    form_.TrackBar2->setValue(move.position);
    return true;
  }
  bool operator()(const Click&) {
    form_.Button1->click();
    return true;
  }
  bool operator()(const TypeText& type) {
    EditNumber(form_, type.field)->setText(QString::fromStdString(type.text));
    return true;
  }
  bool operator()(const PressKey& press) {
    auto* control = form_.findChild<QWidget*>(QString::fromStdString(press.control));
    control->setFocus(Qt::OtherFocusReason);
    QKeyEvent down(QEvent::KeyPress, QtKey(press.key), Qt::NoModifier);
    QKeyEvent up(QEvent::KeyRelease, QtKey(press.key), Qt::NoModifier);
    QApplication::sendEvent(control, &down);
    QApplication::sendEvent(control, &up);
    return true;
  }
  bool operator()(const Resize& resize) {
    form_.resize(resize.width, resize.height);
    QApplication::processEvents();
    return true;
  }
  bool operator()(const Screenshot& shot) {
    if (form_.grab().save(QString::fromStdString(shot.file), "PNG")) return true;
    failure = "cannot save the screenshot to '" + shot.file + "'";
    return false;
  }
  bool operator()(const Print&) {
    for (int number = 1; number <= 9; ++number) {
      output_ << "Edit" << number << '\t' << EditNumber(form_, number)->Text() << '\n';
    }
    output_.flush();
    return true;
  }

  std::string failure;

 private:
  TForm1& form_;
  std::ostream& output_;
};

}  // namespace

ScriptRunner::ScriptRunner(TForm1& form, std::ostream& output, std::ostream& errors)
    : form_(form), output_(output), errors_(errors) {}

ScriptExit ScriptRunner::Run(std::istream& script) {
  Application->SetExceptionDisplay(
      [this](const std::string& message) { errors_ << "error: " << message << std::endl; });
  Applier applier(form_, output_);
  std::string line;
  for (int number = 1; std::getline(script, line); ++number) {
    const ParsedLine parsed = ParseScriptLine(line);
    if (!parsed.error.empty()) {
      errors_ << "script:" << number << ": " << parsed.error << std::endl;
      return kScriptMalformed;
    }
    if (!std::visit(applier, parsed.command)) {
      errors_ << "script:" << number << ": " << applier.failure << std::endl;
      return kScriptFailed;
    }
  }
  return kScriptOk;
}

}  // namespace app
