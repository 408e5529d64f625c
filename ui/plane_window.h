// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

#include <array>

#include "calc/beside_lamp.h"
#include "calc/chosen_figures.h"
#include "calc/plane_targets.h"
#include "calc/cone_diagram.h"
#include "calc/lit_plane.h"
#include "forms/docked_panel.h"

class QLabel;
class QLineEdit;
class TEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QImage;
class QScrollArea;
class ConeDiagramView;
class PlaneChoicesPanel;
class TForm1;

// "Plan éclairé": a panel docked in the form's window, beside the form or
// below it, that shows what the beam makes of the lit plane, the cone table
// of the selected scale and its diagram, in metric or imperial units, and
// exports them. It follows every recalculation of the form, and marks what
// it took from out-of-date results as the form marks them. Its figures come
// first and its whole content scrolls; the table is as wide as its six
// columns.
class PlaneWindow : public forms::DockedPanel {
  Q_OBJECT

 public:
  explicit PlaneWindow(TForm1& form);

  lampe::Units Units() const { return units_; }
  void SetUnits(lampe::Units units);
  // The wanted illuminance, as typed; a text that is no positive number is
  // refused with a message and changes nothing.
  void SetWanted(const std::string& text);
  const std::string& Wanted() const { return wanted_; }

  // The lamp aimed by the angle typed in degrees (0 to 89; 0 points it
  // down), and the grower's light source (a key of kLightSources, or a
  // factor) with the photoperiod in hours; a text that is none is refused
  // with a message and changes nothing.
  void SetAim(const std::string& text);
  void SetPlants(const std::string& source_or_factor, const std::string& hours);
  void ClearPlants();
  // The power that gives a wanted PPFD or DLI at the centre, or illuminance
  // at the aimed point, as typed, into the form; refused with a message, and
  // nothing changed, as the form's targets are.
  void SolveFor(lampe::PlaneTarget target, const std::string& wanted);
  const lampe::PlaneChoices& Choices() const { return choices_; }
  // The aimed lamp's and the grower's figures, as the view's current.
  const std::vector<lampe::ChosenFigure>& Chosen() const { return chosen_; }
  // The same at each distance of the table: its columns beyond the six.
  const std::vector<std::vector<lampe::ChosenFigure>>& ChosenTable() const { return chosen_table_; }

  // The language the form speaks, for the panel's own texts.
  const lampe::Translator& Translator() const;
  PlaneChoicesPanel* ChoicesPanel() const { return choices_panel_; }

  // The figures again, from the form's state and fields.
  void Follow();
  const lampe::PlaneView& View() const { return view_; }

  // The luminaire in use beside the cone, as the scripts' `plane` prints
  // it after the cone's figures; empty where there is none.
  const std::string& BesideLampLines() const { return beside_lines_; }

  // The cone table as its CSV file holds it, the UTF-8 mark first.
  std::string CsvFile() const;
  std::string SvgText() const;
  QImage DiagramImage() const;

  // The figure fields and the table, for the tests.
  const std::array<TEdit*, lampe::kPlaneFigures + 1>& Fields() const { return fields_; }
  QTableWidget* Table() const { return table_; }
  ConeDiagramView* Diagram() const { return diagram_; }

  // All of it; at the least its title and its figures.
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  // The control the focus goes to when the panel opens.
  QWidget* FirstControl() const;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The figures in two columns where the panel is wide enough, else in one.
  void ArrangeFigures(bool two_columns);
  int FiguresWidth(bool two_columns) const;
  void Export(const char* format);
  void Retranslate();
  void FitTable();
  void FollowBesideLamp(bool stale);

  TForm1& form_;
  lampe::Units units_;
  std::string wanted_;
  lampe::PlaneChoices choices_;
  std::vector<lampe::ChosenFigure> chosen_;
  std::vector<std::vector<lampe::ChosenFigure>> chosen_table_;
  PlaneChoicesPanel* choices_panel_ = nullptr;
  lampe::PlaneViews views_;
  lampe::PlaneView view_;
  std::array<QLabel*, lampe::kPlaneFigures + 1> captions_{};
  std::array<TEdit*, lampe::kPlaneFigures + 1> fields_{};  // the last: the wanted distance
  QRadioButton* metric_ = nullptr;
  QRadioButton* imperial_ = nullptr;
  QLineEdit* wanted_field_ = nullptr;
  QLabel* wanted_caption_ = nullptr;
  bool two_columns_ = true;
  QTableWidget* table_ = nullptr;
  ConeDiagramView* diagram_ = nullptr;
  QLabel* title_ = nullptr;
  QWidget* beside_ = nullptr;
  QLabel* beside_title_ = nullptr;
  std::array<QLabel*, lampe::kBesideFigures> beside_captions_{};
  std::array<TEdit*, lampe::kBesideFigures> beside_fields_{};
  std::string beside_lines_;
  QWidget* header_ = nullptr;   // the title and the close button
  QWidget* figures_ = nullptr;  // the units and the figures
  QScrollArea* scroll_ = nullptr;
};
