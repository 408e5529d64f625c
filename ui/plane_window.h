// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>
#include <array>

#include "calc/lit_plane.h"

class QLabel;
class QLineEdit;
class TEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QImage;
class TForm1;

// "Plan éclairé": a tool window beside the form that shows what the beam
// makes of the lit plane, the cone table of the selected scale and its
// diagram, in metric or imperial units, and exports them. It follows every
// recalculation of the form, and marks what it took from out-of-date
// results as the form marks them.
class PlaneWindow : public QWidget {
  Q_OBJECT

 public:
  explicit PlaneWindow(TForm1& form);

  lampe::Units Units() const { return units_; }
  void SetUnits(lampe::Units units);
  // The wanted illuminance, as typed; a text that is no positive number is
  // refused with a message and changes nothing.
  void SetWanted(const std::string& text);
  const std::string& Wanted() const { return wanted_; }

  // The figures again, from the form's state and fields.
  void Follow();
  const lampe::PlaneView& View() const { return view_; }

  std::string CsvText() const;
  std::string SvgText() const;
  QImage DiagramImage() const;

  // The figure fields and the table, for the tests.
  const std::array<TEdit*, lampe::kPlaneFigures + 1>& Fields() const { return fields_; }
  QTableWidget* Table() const { return table_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Export(const char* format);
  void Retranslate();

  TForm1& form_;
  lampe::Units units_;
  std::string wanted_;
  lampe::PlaneViews views_;
  lampe::PlaneView view_;
  std::array<QLabel*, lampe::kPlaneFigures + 1> captions_{};
  std::array<TEdit*, lampe::kPlaneFigures + 1> fields_{};  // the last: the wanted distance
  QRadioButton* metric_ = nullptr;
  QRadioButton* imperial_ = nullptr;
  QLineEdit* wanted_field_ = nullptr;
  QTableWidget* table_ = nullptr;
  QLabel* diagram_ = nullptr;
  bool placed_ = false;  // beside the form, once
};

// Paints the cone diagram into an image of its size.
QImage PaintConeDiagram(const lampe::ConeDiagram& diagram);
