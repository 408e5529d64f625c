// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#include "forms/TStaticText.h"

#include <algorithm>

// A label widened on request to fit its text, measured in the current font, so text, font and box
// are set first.
TStaticText::TStaticText(QWidget* parent) : QLabel(parent) { setAutoFillBackground(true); }

void TStaticText::GrowToText() {
  const QRect box = geometry();
  const QMargins margins = contentsMargins();
  const int width =
      fontMetrics().horizontalAdvance(text()) + margins.left() + margins.right() + 2 * margin();
  if (width <= box.width()) return;
  const int room = parentWidget() != nullptr ? parentWidget()->width() : box.right() + 1;
  // The max keeps clamp's bounds in order when the text is wider than the parent: the box then
  // starts at 0.
  const int left = std::clamp(box.center().x() - width / 2, 0, std::max(0, room - width));
  setGeometry(left, box.y(), width, box.height());
}
