#pragma once

#include <QPushButton>

#include "forms/event_dispatch.h"

// A push button whose OnClick runs on every click, by mouse or keyboard.
class TButton : public QPushButton {
  Q_OBJECT

 public:
  explicit TButton(QWidget* parent = nullptr);

  EventHandler OnClick;
};
