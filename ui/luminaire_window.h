// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "drawing/picture.h"
#include "luminaire/figures.h"
#include "luminaire/opened.h"

class QLabel;
class QLineEdit;
class QScrollArea;
class QTableWidget;
class QGridLayout;
class PictureView;
class TForm1;

// "Luminaire": a tool window of the form for the measured luminaire last
// opened: its texts, its figures and warnings, its polar curve, the plane
// below at a typed height (its figures, its table and its isolux lines, in
// the lit plane's units), the exports of both pictures, and the button that
// puts the lamp into the form. All of it scrolls, within the screen.
class LuminaireWindow : public QWidget {
  Q_OBJECT

 public:
  explicit LuminaireWindow(TForm1& form);

  // The luminaire shown, from now on; the height stays as it was.
  void SetLuminaire(lampe::luminaire::OpenedLuminaire luminaire);
  bool HasLuminaire() const { return luminaire_.has_value(); }
  const lampe::luminaire::OpenedLuminaire& Luminaire() const { return *luminaire_; }

  // The plane's height as typed, in the lit plane's units: "" when it is a
  // number above 0 (and taken), else why not (and nothing changes).
  std::string SetHeight(const std::string& text);
  const lampe::luminaire::Rational& Height() const { return height_; }
  const std::string& HeightText() const { return height_text_; }

  lampe::luminaire::PlaneBelow PlaneBelow() const;
  // The pictures shown (empty before a luminaire).
  const drawing::Picture& Polar() const;
  const drawing::Picture& Isolux() const;

  // The plane below again, after a change of the lit plane's units.
  void RefreshPlane();

  // Shown whole where the screen allows, in its middle, and brought up.
  void ShowOnScreen();
  QSize sizeHint() const override;

 private:
  void Build();
  // The file's texts, figures and polar curve, which no height or unit changes.
  void ShowFile();
  void ExportPicture(bool polar);
  void HeightTyped();

  TForm1& form_;
  std::optional<lampe::luminaire::OpenedLuminaire> luminaire_;
  lampe::luminaire::Rational height_;
  std::string height_text_;

  QScrollArea* scroll_ = nullptr;
  QLabel* name_ = nullptr;
  QLabel* about_ = nullptr;     // maker, catalogue, lamp, file
  QLabel* warnings_ = nullptr;
  QGridLayout* figures_ = nullptr;
  std::vector<QLineEdit*> figure_fields_;
  PictureView* polar_ = nullptr;
  QLabel* height_caption_ = nullptr;
  QLineEdit* height_field_ = nullptr;
  QGridLayout* plane_figures_ = nullptr;
  std::vector<QLineEdit*> plane_fields_;
  QTableWidget* plane_table_ = nullptr;
  PictureView* isolux_ = nullptr;
};
