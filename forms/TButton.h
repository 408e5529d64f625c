// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QPushButton>

#include "forms/event_dispatch.h"

// A push button whose OnClick runs on every click: by mouse, by Space, and by
// Return or Enter while it has the focus.
class TButton : public QPushButton {
  Q_OBJECT

 public:
  explicit TButton(QWidget* parent = nullptr);

  EventHandler OnClick;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};
