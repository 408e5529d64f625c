// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#include "forms/TCheckBox.h"

TCheckBox::TCheckBox(QWidget* parent) : QCheckBox(parent) {
  setAutoFillBackground(true);  // the sketch passes under it
  connect(this, &QCheckBox::clicked, this, [this] { forms::DispatchEvent(OnClick, this); });
}
