// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#include "forms/TEdit.h"

#include <QEvent>
#include <QFocusEvent>
#include <QStyle>
#include <QStyleOptionFrame>

#include "forms/text.h"

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
  setAutoFillBackground(true);  // the sketch passes under it
  ascii_advance_.fill(-1);
  connect(this, &QLineEdit::textChanged, this, &TEdit::ShowWholeTextIfCut);
  connect(this, &QLineEdit::returnPressed, this,
          [this] { forms::DispatchEvent(OnReturnPressed, this); });
}

std::string TEdit::Text() const { return forms::ToStdString(text()); }

void TEdit::SetText(std::string_view text) {
  // The same text again would send a screen reader its deletion and its
  // insertion.
  const QString shown = forms::ToQString(text);
  if (shown != this->text()) setText(shown);
  setCursorPosition(0);  // the start of a long number stays in view
}

void TEdit::MeasureAgain() {
  QStyleOptionFrame option;
  initStyleOption(&option);
  const QRect contents = style()
                             ->subElementRect(QStyle::SE_LineEditContents, &option, this)
                             .marginsRemoved(textMargins());
  constexpr int kLineEditSideMargin = 2;  // what the line edit keeps clear on each side
  available_width_ = contents.width() - 2 * kLineEditSideMargin;
  ascii_advance_.fill(-1);
}

bool TEdit::TextFits() {
  if (available_width_ < 0) MeasureAgain();
  const QString shown = displayText();
  int estimate = 0;
  for (const QChar c : shown) {
    if (c.unicode() >= ascii_advance_.size()) {
      estimate = -1;
      break;
    }
    int& advance = ascii_advance_[c.unicode()];
    if (advance < 0) advance = fontMetrics().horizontalAdvance(c);
    estimate += advance;
  }
  constexpr int kKerningSlack = 4;  // how far kerning could move the sum of the advances
  if (estimate >= 0 && estimate + kKerningSlack <= available_width_) return true;
  if (estimate >= 0 && estimate - kKerningSlack > available_width_) return false;
  return fontMetrics().horizontalAdvance(shown) <= available_width_;
}

void TEdit::ShowWholeTextIfCut() {
  const QString whole = displayText().isEmpty() || TextFits() ? QString() : displayText();
  if (whole == whole_) return;
  whole_ = whole;
  UpdateDescriptions();
}

void TEdit::SetReturnAction(const QString& action) {
  return_action_ = action;
  UpdateDescriptions();
}

// The tool tip: that the text is typed, not applied, then the whole text
// where it is cut, then what Return does. The description: "périmé" first,
// then the same.
void TEdit::UpdateDescriptions() {
  QStringList tip;
  if (typed_) tip << tr("saisi, pas encore appliqué — Entrée pour l'appliquer");
  if (!whole_.isEmpty()) tip << whole_;
  if (!return_action_.isEmpty()) tip << return_action_;
  const QString tool_tip = tip.join(QLatin1Char('\n'));
  if (toolTip() != tool_tip) setToolTip(tool_tip);
  QStringList parts;
  if (out_of_date_) parts << tr("périmé");
  parts << tip;
  QString description = parts.value(0);
  for (int i = 1; i < parts.size(); ++i) description = tr("%1 ; %2").arg(description, parts[i]);
  if (accessibleDescription() != description) setAccessibleDescription(description);
}

void TEdit::SetOutOfDate(bool out_of_date) {
  if (out_of_date == out_of_date_) return;
  out_of_date_ = out_of_date;
  if (out_of_date) {
    QPalette dimmed = palette();
    const QColor disabled = dimmed.color(QPalette::Disabled, QPalette::Text);
    dimmed.setColor(QPalette::Active, QPalette::Text, disabled);
    dimmed.setColor(QPalette::Inactive, QPalette::Text, disabled);
    setPalette(dimmed);
  } else {
    setPalette(QPalette());  // the form's again
  }
  UpdateDescriptions();
}

void TEdit::SetTyped(bool typed) {
  if (typed == typed_) return;
  typed_ = typed;
  // Italics alone set: the rest still comes from the form's font.
  QFont italic;
  if (typed) italic.setItalic(true);
  setFont(italic);
  UpdateDescriptions();
}

// Tabbed into, an empty field has nothing to select: selecting its nothing
// would send a screen reader a caret event before the focus, and it would
// take the field for the focus without a word.
void TEdit::focusInEvent(QFocusEvent* event) {
  const bool tabbed = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
  if (tabbed && text().isEmpty()) {
    QFocusEvent unselecting(event->type(), Qt::OtherFocusReason);
    QLineEdit::focusInEvent(&unselecting);
    return;
  }
  QLineEdit::focusInEvent(event);
}

void TEdit::resizeEvent(QResizeEvent* event) {
  QLineEdit::resizeEvent(event);
  available_width_ = -1;
  ShowWholeTextIfCut();
}

void TEdit::changeEvent(QEvent* event) {
  QLineEdit::changeEvent(event);
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
    available_width_ = -1;
    ShowWholeTextIfCut();
  }
}
