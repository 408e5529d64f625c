// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// Unit1: the program's one window.
//
// TForm1 is built from the Designer layout Unit1.ui; its controls (TrackBar1,
// Edit1 ... Edit9, StaticText1 ... StaticText9, Button1) come from Ui::TForm1.
// The three handlers each run one recalculation of the calculator core
// (calc/calculator.h), which reads the sliders and reads and writes the
// fields through the window operations the form implements below.
// TrackBar1Change also clears the beam sketch before its recalculation and
// draws it after (ui/beam_sketch.h), on the retained canvas of Form1.
// Return in the power or efficacy field recalculates as a distance move does,
// and so does a click on "cône exact", with the other solid angle. Return in
// the angle, solid-angle, surface or distance field moves its slider to the
// typed figure (a note under the sketch says so when it lies beyond the
// slider's reach); Return in the flux, intensity or illuminance field writes
// the power that gives the typed figure and recalculates. When a
// recalculation stops at a failed conversion, the results it did not write
// keep their text and are marked out of date until one writes them again.
// The calculator state is the unit's own: one per process, like the form.
#pragma once

#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <array>
#include <bitset>
#include <memory>
#include <string>

#include "calc/calculator.h"
#include "calc/photometric_file.h"
#include "calc/report.h"
#include "calc/window_operations.h"
#include "forms/TForm.h"
#include "ui_Unit1.h"

class PlaneWindow;
class LuminaireWindow;
namespace lampe::luminaire {
struct OpenedLuminaire;
}
namespace forms {
class Announcement;
}

class TForm1 : public TForm, public Ui::TForm1, public lampe::WindowOperations {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* Owner = nullptr);

  void TrackBar1Change(QObject* Sender);
  void TrackBar2Change(QObject* Sender);
  void Button1Click(QObject* Sender);
  void CheckBox1Click(QObject* Sender);
  // Return or Enter in Edit5 or Edit6: the typed value takes effect at once.
  void InputFieldReturnPressed(QObject* Sender);
  // Return or Enter in Edit1 ... Edit4: the slider goes to the typed figure
  // and recalculates, moved or not, so the field shows its value.
  void SliderFieldReturnPressed(QObject* Sender);
  // Return or Enter in Edit7, Edit8 or Edit9: the power field gets the power
  // that gives the typed figure, then Return in the power field.
  void TargetFieldReturnPressed(QObject* Sender);
  // A power solved for elsewhere (the lit plane's targets) into the power
  // field, then Return in it, as for a target field's.
  void UseSolvedPower(const std::string& power);

  // Ctrl+Shift+C and the form's context menu: the results, as text, on the
  // clipboard. F1 and the menu: "À propos de lampe".
  void CopyResults();
  void ShowAbout();
  // F3 and the form's context menu: "Plan éclairé", shown or hidden; shown
  // at start when it was open when the user last closed the form.
  void TogglePlane();
  void RestorePlane();
  // The context menu's "Exporter…": the lamp as an IES or EULUMDAT file,
  // refused with a message while a result is out of date.
  void ExportLamp();

  // Ctrl+O and the context menu: a measured luminaire's photometric file
  // (IES or EULUMDAT), chosen in a dialog, dropped on the window or taken
  // from the five last opened, shown in the "Luminaire" tool window. A file
  // that cannot be read is refused whole with its message; nothing changes.
  void OpenLuminaire();
  void ShowLuminaireFile(const QString& path);
  // The file read and kept as the luminaire shown: "" where it was, else
  // the message of why not (ShowLuminaireFile, the user's: in a message,
  // and the file goes first in the recent list).
  std::string OpenLuminaireFile(const QString& path);
  LuminaireWindow& Luminaire();
  QStringList RecentLuminaires() const;
  // "Utiliser dans le formulaire": the luminaire's lamp into the form and
  // the lit plane, which shows it beside the cone (ApplyLuminaire: "" where
  // done, else why not, nothing changed).
  void UseLuminaire();
  std::string ApplyLuminaire();
  // The luminaire set beside the cone, or none: the one last put into the
  // form, until another file is opened.
  const lampe::luminaire::OpenedLuminaire* LuminaireInUse() const;
  // The lit plane's units changed: the luminaire's plane below follows.
  void LuminaireUnitsChanged();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 public:
  std::string ResultsText() const;
  lampe::OutOfDateFields OutOfDateFields() const;
  // The lamp's photometric file, dated today (or SOURCE_DATE_EPOCH's day);
  // raises the refusal's message when there is nothing sound to export.
  // `file_name`: the name a EULUMDAT file gives itself.
  std::string PhotometricText(lampe::PhotometricFormat format,
                              const std::string& file_name = "lampe.ldt") const;

  // The window operations of the calculator.
  int Position(lampe::Slider slider) const override;
  void SetTrackBar2Position(int position) override;
  std::string Text(lampe::Field field) const override;
  void SetText(lampe::Field field, std::string_view text) override;
  std::string Caption(lampe::Field field) const override;
  // In the language the program's texts are in.
  std::string Translate(lampe::SourceText source) const override;

  // The user changed a field's text: a result typed over is marked typed,
  // and the results an input feeds are out of date while its text differs
  // from the one they were computed from. Applies nothing.
  void UserEdited(lampe::Field field);

  // Edit1 ... Edit9 by the field they hold, and back.
  TEdit* EditOf(lampe::Field field) const;
  lampe::Field FieldOf(const QObject* edit) const;

  // The lit plane's panel, following every recalculation while docked;
  // made the first time it is asked for, so that a start without it costs
  // nothing of it.
  PlaneWindow& Plane();
  bool PlaneShown() const;

  // What the user is told of the last Return that went beyond a slider's
  // reach, until the next recalculation; empty otherwise.
  QLabel* Note = nullptr;

 private:
  // Runs a handler's recalculation; when it fails, marks the results it did
  // not write out of date, then lets the failure go on to its message.
  template <class Recalculation>
  void Recalculating(Recalculation&& recalculation);

  void ShowNote(const std::string& note);
  // A screen reader hears the illuminance once a gesture settles: a slider
  // let go, a key left alone for a moment, a Return, a click.
  void AnnounceWhenSettled(int after_ms);
  void Announce();
  // The out-of-date marks: the results a failure left, and those fed by an
  // input whose text is not the one the shown results were computed from.
  void RefreshMarks();

  std::bitset<9> written_;  // the fields written since the outermost handler began
  std::bitset<9> failed_;   // the results the last failure left unwritten
  std::array<std::string, 9> applied_;  // the inputs' texts the results come from
  int handlers_running_ = 0;
  PlaneWindow* plane_ = nullptr;
  LuminaireWindow* luminaire_ = nullptr;
  std::shared_ptr<const lampe::luminaire::OpenedLuminaire> in_use_;
  QPointer<QWidget> focus_before_plane_;
  forms::Announcement* announcement_ = nullptr;
  QTimer announce_timer_;
  bool announce_pending_ = false;
  bool announce_power_ = false;  // the power was solved for: heard with the illuminance
};

// The single form, set when the application creates it.
extern TForm1* Form1;

// The unit's calculator state.
lampe::Calculator& Unit1State();
