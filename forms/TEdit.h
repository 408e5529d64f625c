// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QLineEdit>
#include <array>
#include <string>
#include <string_view>

#include "forms/event_dispatch.h"

// A single-line edit field whose text is the program's UTF-8 text. A text
// too long for the field is shown whole in its tool tip and accessible
// description, so a cut-off exponent can still be read. A field can be
// marked out of date: its text in the palette's disabled colour, and
// "périmé" in its accessible description. A typed figure not applied yet is
// in italics and said so in both. What Return does in it ends both.
class TEdit : public QLineEdit {
  Q_OBJECT

 public:
  explicit TEdit(QWidget* parent = nullptr);

  std::string Text() const;
  void SetText(std::string_view text);

  // Runs when Return or Enter is pressed in the field.
  EventHandler OnReturnPressed;

  // Whether the whole text fits in the field's visible width.
  bool TextFits();

  // The sentence that says what Return does in the field.
  void SetReturnAction(const QString& action);

  void SetOutOfDate(bool out_of_date);
  bool OutOfDate() const { return out_of_date_; }

  // A figure the user typed over a result, not applied yet: in italics, and
  // said so in the tool tip and the accessible description.
  void SetTyped(bool typed);
  bool Typed() const { return typed_; }

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void ShowWholeTextIfCut();
  void MeasureAgain();
  void UpdateDescriptions();

  // Measured again when the size, font or style changes, as needed: the
  // width the text may take, and the advance of each ASCII character met, so
  // that a result needs no text layout unless it comes near the edge.
  int available_width_ = -1;
  bool out_of_date_ = false;
  bool typed_ = false;
  QString whole_;          // the whole text where it is cut, else empty
  QString return_action_;
  std::array<int, 128> ascii_advance_;  // -1 where not measured yet
};
