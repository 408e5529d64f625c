#pragma once

#include <QLineEdit>
#include <string>
#include <string_view>

#include "forms/event_dispatch.h"

// A single-line edit field whose text is the program's UTF-8 text. A text
// too long for the field is shown whole in its tool tip and accessible
// description, so a cut-off exponent can still be read.
class TEdit : public QLineEdit {
  Q_OBJECT

 public:
  explicit TEdit(QWidget* parent = nullptr);

  std::string Text() const;
  void SetText(std::string_view text);

  // Runs when Return or Enter is pressed in the field.
  EventHandler OnReturnPressed;

  // Whether the whole text fits in the field's visible width.
  bool TextFits() const;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void ShowWholeTextIfCut();
};
