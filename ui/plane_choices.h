// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>
#include <array>
#include <optional>
#include <vector>

#include "calc/aimed_lamp.h"
#include "calc/chosen_figures.h"
#include "calc/plane_targets.h"
#include "calc/plant_light.h"

class QComboBox;
class QLabel;
class QLineEdit;
class TEdit;
class PlaneWindow;
class PictureView;

// The lit plane's choices: the aim of the lamp, the grower's light source
// and photoperiod, the figures wanted backwards (a PPFD or DLI at the
// centre, an illuminance at the aimed point); then the figures they add.
// A text refused is put back as it was, with the window's message.
class PlaneChoicesPanel : public QWidget {
  Q_OBJECT

 public:
  PlaneChoicesPanel(PlaneWindow& plane, QWidget* parent);

  void Retranslate(lampe::Units units);
  // The aimed lamp's and the grower's figures, marked where out of date.
  void Show(const std::vector<lampe::ChosenFigure>& figures, bool stale);
  // The aimed lamp's side view and spot, where it is aimed.
  void ShowPicture(const std::optional<drawing::Picture>& picture);
  PictureView* Picture() const { return picture_; }

  QLineEdit* AimField() const { return aim_; }
  QComboBox* SourceBox() const { return source_; }
  QLineEdit* FactorField() const { return factor_; }
  QLineEdit* HoursField() const { return hours_; }
  QLineEdit* TargetField(lampe::PlaneTarget target) const { return targets_[static_cast<int>(target)]; }
  const std::vector<TEdit*>& FigureFields() const { return fields_; }

 private:
  // Applies the source box, the factor and the hours as they stand.
  void ApplyPlants();
  // Runs a change the window may refuse; refused, `field` gets back `before`.
  template <class Change>
  void Try(QLineEdit* field, const QString& before, Change&& change);

  PlaneWindow& plane_;
  QLineEdit* aim_ = nullptr;
  QComboBox* source_ = nullptr;
  QLineEdit* factor_ = nullptr;
  QLineEdit* hours_ = nullptr;
  std::array<QLineEdit*, 3> targets_{};
  std::array<QLabel*, 7> input_captions_{};  // aim, source, factor, hours, the three targets
  QString aim_before_, factor_before_, hours_before_;
  std::vector<QLabel*> captions_;
  std::vector<TEdit*> fields_;
  PictureView* picture_ = nullptr;
};
