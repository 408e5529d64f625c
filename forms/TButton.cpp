// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#include "forms/TButton.h"

#include <QKeyEvent>

TButton::TButton(QWidget* parent) : QPushButton(parent) {
  setAutoFillBackground(true);  // the sketch passes under it
  connect(this, &QPushButton::clicked, this, [this] { forms::DispatchEvent(OnClick, this); });
}

void TButton::keyPressEvent(QKeyEvent* event) {
  // Outside a dialog Qt leaves Return to the parent; a focused button takes it.
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
      (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    if (!event->isAutoRepeat()) click();
    event->accept();
    return;
  }
  QPushButton::keyPressEvent(event);
}
