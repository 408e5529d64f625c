// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#include "app/script_runner.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QKeyEvent>
#include <QLabel>
#include <algorithm>
#include <optional>
#include <string>

#include "script/script.h"
#include "forms/TApplication.h"
#include "forms/whole_file.h"
#include "calc/cone_diagram.h"
#include "calc/lit_plane.h"
#include "calc/luminaire_report.h"
#include "drawing/picture.h"
#include "calc/report.h"
#include "numeric/exceptions.h"
#include "numeric/format_settings.h"
#include "ui/Unit1.h"
#include "ui/luminaire_window.h"
#include "ui/picture_view.h"
#include "ui/plane_window.h"

namespace app {

// The language's commands, by their names.
using namespace ::script;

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

void Press(QWidget* control, Qt::Key key) {
  control->setFocus(Qt::OtherFocusReason);
  QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
  QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier);
  QApplication::sendEvent(control, &down);
  QApplication::sendEvent(control, &up);
}

// The image formats Qt can write here, by the suffixes that name them.
std::string WritableFormats() {
  std::string list;
  for (const QByteArray& format : QImageWriter::supportedImageFormats()) {
    list += (list.empty() ? "" : ", ") + format.toStdString();
  }
  return list;
}

// Applies one command; returns false with a reason when it could not be done.
// What the user should know of a command that was done is said at once, as
// "script:LINE: ...".
class Applier {
 public:
  Applier(TForm1& form, TextOutput& output, TextOutput& errors, lampe::OutputFormat format)
      : form_(form), output_(output), errors_(errors), format_(format), results_(format, lampe::DecimalSeparator()) {}

  bool operator()(const Skip&) { return true; }
  // A user's move straight to a position: one change event if it changed.
  bool operator()(const MoveAngle& move) { return MoveTo(*form_.TrackBar1, "angle", move); }
  bool operator()(const MoveDistance& move) { return MoveTo(*form_.TrackBar2, "distance", move); }
  bool operator()(const Click&) {
    form_.Button1->click();
    return true;
  }
  // Clicked only when it must change, as a user would.
  bool operator()(const SetCone& cone) {
    if (form_.CheckBox1->Checked() != cone.on) form_.CheckBox1->click();
    return true;
  }
  bool operator()(const TypeText& type) {
    EditNumber(form_, type.field)->setText(QString::fromStdString(type.text));
    form_.UserEdited(static_cast<lampe::Field>(type.field - 1));  // as a user's typing
    return true;
  }
  bool operator()(const PressKey& press) {
    Press(Control(press.control), QtKey(press.key));
    return true;
  }
  // What the window notes of a figure beyond a slider's reach is said too.
  bool operator()(const PressEnter& press) {
    Press(Control(press.control), Qt::Key_Return);
    if (!form_.Note->text().isEmpty()) {
      errors_ << "script:" << line << ": " << form_.Note->text().toStdString() << '\n';
    }
    return true;
  }
  bool operator()(const Resize& resize) {
    form_.resize(resize.width, resize.height);
    QApplication::processEvents();
    return true;
  }
  // In the format the file's suffix names, or not at all.
  bool operator()(const Screenshot& shot) {
    const QString file = QString::fromStdString(shot.file);
    const QByteArray suffix = QFileInfo(file).suffix().toLower().toLatin1();
    if (!QImageWriter::supportedImageFormats().contains(suffix)) {
      failure = "cannot save '" + shot.file + "': its suffix names no image format this program writes (" +
                WritableFormats() + ")";
      return false;
    }
    return Saved(file, forms::SaveWhole(file, form_.grab().toImage(), suffix.constData()));
  }
  bool operator()(const Print&) {
    output_ << results_.Print(form_, form_.OutOfDateFields());
    output_.Flush();
    return true;
  }

  // The lit plane's figures, as its window shows them, whether it is shown
  // or not: CAPTION<TAB>TEXT lines, or the cone table under its captions.
  bool operator()(const ShowPlane& plane) {
    PlaneWindow& window = form_.Plane();
    window.Follow();
    const lampe::PlaneView& view = window.View();
    const bool json = format_ == lampe::OutputFormat::kJson;
    if (plane.table) {
      output_ << (json ? lampe::PlaneTableJson(view, window.ChosenTable())
                       : lampe::TabSeparatedRows(
                             lampe::PlaneTableRowsWith(view, window.ChosenTable(), form_, window.Units())));
    } else {
      output_ << lampe::PlaneLines(view, window.Chosen(), window.BesideLampLines(), form_, window.Units(),
                                   window.Wanted(), json);
    }
    output_.Flush();
    return true;
  }
  bool operator()(const SetUnits& units) {
    form_.Plane().SetUnits(units.imperial ? lampe::Units::kImperial : lampe::Units::kMetric);
    return true;
  }
  bool operator()(const SetTarget& target) {
    try {
      form_.Plane().SetWanted(target.text);
    } catch (const lampe::Exception& error) {
      Application->ShowException(error);  // as the window's field shows it
    }
    return true;
  }
  // A bad aim or light source is the window's message, and changes nothing.
  bool operator()(const SetAim& aim) {
    try {
      form_.Plane().SetAim(aim.degrees);
    } catch (const lampe::Exception& error) {
      Application->ShowException(error);
    }
    return true;
  }
  bool operator()(const SetPlants& plants) {
    try {
      if (plants.on) {
        form_.Plane().SetPlants(plants.source, plants.hours);
      } else {
        form_.Plane().ClearPlants();
      }
    } catch (const lampe::Exception& error) {
      Application->ShowException(error);
    }
    return true;
  }
  bool operator()(const SolvePlane& solve) {
    const lampe::PlaneTarget target = solve.target == "ppfd"  ? lampe::PlaneTarget::kPpfd
                                      : solve.target == "dli" ? lampe::PlaneTarget::kDli
                                                              : lampe::PlaneTarget::kAim;
    try {
      form_.Plane().SolveFor(target, solve.wanted);
    } catch (const lampe::Exception& error) {
      Application->ShowException(error);
    }
    return true;
  }
  // The file's bytes as the window's export buttons write them; a lamp
  // with a result out of date is no file at all.
  bool operator()(const Export& file) {
    if (!file.picture.empty()) {
      if (!Opened()) return false;
      const LuminaireWindow& window = form_.Luminaire();
      const drawing::Picture& picture = file.picture == "polar" ? window.Polar() : window.Isolux();
      if (file.format == "png") {
        const QString name = QString::fromStdString(file.file);
        return Saved(name, forms::SaveWhole(name, PictureImage(picture), "png"));
      }
      return Write(file.file, drawing::SvgOf(picture));
    }
    if (file.format == "ies" || file.format == "ldt") {
      std::string text;
      try {
        text = file.format == "ies"
                   ? form_.PhotometricText(lampe::PhotometricFormat::kIes)
                   : form_.PhotometricText(
                         lampe::PhotometricFormat::kEulumdat,
                         QFileInfo(QString::fromStdString(file.file)).fileName().toStdString());
      } catch (const lampe::Exception& refusal) {
        failure = refusal.Message();
        return false;
      }
      return Write(file.file, text);
    }
    PlaneWindow& window = form_.Plane();
    window.Follow();
    if (file.format != "csv" && !lampe::DiagramExportable(window.View())) {
      failure = lampe::NothingToExport(form_);
      return false;
    }
    if (file.format == "png") {
      const QString name = QString::fromStdString(file.file);
      return Saved(name, forms::SaveWhole(name, window.DiagramImage(), "png"));
    }
    return Write(file.file, file.format == "csv" ? window.CsvFile() : window.SvgText());
  }

  // A measured luminaire, read whole or refused whole, into the window's
  // "Luminaire" (not shown); the form is not touched. What is suspect in
  // the file is said, and the script goes on.
  bool operator()(const OpenLuminaire& open) {
    const std::string problem = form_.OpenLuminaireFile(QString::fromStdString(open.file));
    if (!problem.empty()) {
      failure = problem;
      return false;
    }
    for (const std::string& warning : form_.Luminaire().Luminaire().warnings) {
      errors_ << "script:" << line << ": " << warning << '\n';
    }
    return true;
  }
  bool operator()(const ShowLuminaire& show) {
    if (!Opened()) return false;
    LuminaireWindow& window = form_.Luminaire();
    const char separator = lampe::DecimalSeparator();
    if (!show.plane) {
      output_ << lampe::LuminaireReport(window.Luminaire().figures, window.Luminaire().warnings, format_, separator,
                                        form_);
      output_.Flush();
      return true;
    }
    // The height as the locale writes numbers, taken exactly, and kept for
    // the isolux picture.
    if (!window.SetHeight(show.height).empty()) {
      failure = "expected 'luminaire plane H' with a height H greater than 0, written with '" +
                std::string(1, separator) + "': '" + show.height + "'";
      return false;
    }
    output_ << lampe::LuminairePlaneReport(window.PlaneBelow(), form_.Plane().Units(), format_, separator, form_);
    output_.Flush();
    return true;
  }
  bool operator()(const UseLuminaire&) {
    if (!Opened()) return false;
    failure = form_.ApplyLuminaire();
    if (!failure.empty()) return false;
    if (!form_.Note->text().isEmpty()) {
      errors_ << "script:" << line << ": " << form_.Note->text().toStdString() << '\n';
    }
    return true;
  }

  bool operator()(const Copy&) {
    output_ << results_.Copy(form_, Unit1State().State(), form_.TrackBar2->maximum(),
                             form_.OutOfDateFields());
    output_.Flush();
    return true;
  }

  std::string failure;
  int line = 0;

 private:
  bool Opened() {
    if (form_.Luminaire().HasLuminaire()) return true;
    failure = "no luminaire is open: 'open FILE' first";
    return false;
  }

  QWidget* Control(const std::string& name) {
    return form_.findChild<QWidget*>(QString::fromStdString(name));
  }

  bool Write(const std::string& name, const std::string& text) {
    const QString file = QString::fromStdString(name);
    return Saved(file, forms::SaveWhole(file, QByteArray::fromStdString(text)));
  }
  // A file written whole, or the window's message of why not.
  bool Saved(const QString& file, const QString& reason) {
    if (reason.isEmpty()) return true;
    failure = forms::CannotWrite(file, reason).toStdString();
    return false;
  }

  template <class Move>
  bool MoveTo(TTrackBar& slider, const char* verb, const Move& move) {
    const int clamped = std::clamp(move.position, slider.minimum(), slider.maximum());
    if (clamped != move.position) {
      errors_ << "script:" << line << ": "
              << ClampNote(verb, move.asked, slider.minimum(), slider.maximum(), clamped) << '\n';
    }
    slider.setValue(clamped);
    return true;
  }

  TForm1& form_;
  TextOutput& output_;
  TextOutput& errors_;
  lampe::OutputFormat format_;
  lampe::ResultsWriter results_;
};

}  // namespace

ScriptRunner::ScriptRunner(TForm1& form, TextOutput& output, TextOutput& errors,
                           ScriptSettings settings)
    : form_(form), output_(output), errors_(errors), settings_(settings) {}

ScriptExit ScriptRunner::Run(ScriptBytes& script) {
  ScriptLines lines(script);
  return Run(lines);
}

ScriptExit ScriptRunner::Run(std::string_view script) {
  StringBytes bytes(script);
  return Run(bytes);
}

ScriptExit ScriptRunner::Run(ScriptLines& script) {
  bool showed_message = false;
  Application->SetExceptionDisplay([this, &showed_message](const std::string& message) {
    errors_ << "error: " << message << '\n';
    showed_message = true;
  });
  Applier applier(form_, output_, errors_, settings_.format);
  std::string line;
  int number = 1;
  for (; script.Next(line); ++number) {
    const ParsedLine parsed = ParseScriptLine(line);
    if (!parsed.error.empty()) {
      errors_ << "script:" << number << ": " << parsed.error << '\n';
      return kScriptMalformed;
    }
    applier.line = number;
    if (!std::visit(applier, parsed.command)) {
      errors_ << "script:" << number << ": " << applier.failure << '\n';
      return kScriptFailed;
    }
  }
  if (!script.Error().empty()) {
    errors_ << "script:" << number << ": " << script.Error() << '\n';
    return kScriptMalformed;
  }
  return settings_.strict && showed_message ? kScriptShowedMessage : kScriptOk;
}

}  // namespace app
