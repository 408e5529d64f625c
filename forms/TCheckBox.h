// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QCheckBox>

#include "forms/event_dispatch.h"

// A check box whose OnClick runs on every click that changes it: by mouse or
// by Space. Its state is read with Checked().
class TCheckBox : public QCheckBox {
  Q_OBJECT

 public:
  explicit TCheckBox(QWidget* parent = nullptr);

  bool Checked() const { return isChecked(); }

  EventHandler OnClick;
};
