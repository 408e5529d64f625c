// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>

// A caption that takes no focus and names the field it is the buddy of. Like
// every control of a form it paints its own background, so that the sketch
// passes under it.
class TStaticText : public QLabel {
  Q_OBJECT

 public:
  explicit TStaticText(QWidget* parent = nullptr);

  // Where its text is wider than its box, as a translation may be, the box
  // grows to the text about its middle, without leaving its parent.
  void GrowToText();
};
