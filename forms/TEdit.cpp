#include "forms/TEdit.h"

#include <QStyle>
#include <QEvent>
#include <QStyleOptionFrame>

#include "forms/text.h"

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
  connect(this, &QLineEdit::textChanged, this, &TEdit::ShowWholeTextIfCut);
  connect(this, &QLineEdit::returnPressed, this, [this] { forms::DispatchEvent(OnReturnPressed, this); });
}

std::string TEdit::Text() const { return forms::ToStdString(text()); }

void TEdit::SetText(std::string_view text) {
  setText(forms::ToQString(text));
  setCursorPosition(0);  // the start of a long number stays in view
}

bool TEdit::TextFits() const {
  QStyleOptionFrame option;
  initStyleOption(&option);
  const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this)
                             .marginsRemoved(textMargins());
  constexpr int kLineEditSideMargin = 2;  // what the line edit keeps clear on each side
  return fontMetrics().horizontalAdvance(displayText()) <= contents.width() - 2 * kLineEditSideMargin;
}

void TEdit::ShowWholeTextIfCut() {
  const QString whole = TextFits() ? QString() : displayText();
  if (toolTip() != whole) setToolTip(whole);
  if (accessibleDescription() != whole) setAccessibleDescription(whole);
}

void TEdit::resizeEvent(QResizeEvent* event) {
  QLineEdit::resizeEvent(event);
  ShowWholeTextIfCut();
}

void TEdit::changeEvent(QEvent* event) {
  QLineEdit::changeEvent(event);
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) ShowWholeTextIfCut();
}
