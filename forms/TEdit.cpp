#include "forms/TEdit.h"

#include "forms/text.h"

std::string TEdit::Text() const { return forms::ToStdString(text()); }

void TEdit::SetText(std::string_view text) {
  setText(forms::ToQString(text));
  setCursorPosition(0);  // the start of a long number stays in view
}
