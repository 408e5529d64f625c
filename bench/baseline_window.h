// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QLineEdit>
#include <QWidget>
#include <array>

// The same window as lampe's, built in code from plain Qt widgets, doing the
// same visible work per slider event: seven texts set, the client area of an
// image cleared, two lines drawn. The yardstick for the real form.
class BaselineWindow : public QWidget {
 public:
  BaselineWindow();
  void SliderEvent(int degrees);

 private:
  std::array<QLineEdit*, 9> edits_{};
  QImage surface_;
};
