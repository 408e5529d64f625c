// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QSlider>
#include <exception>
#include <functional>

#include "forms/event_dispatch.h"

// A slider whose OnChange follows every change of its position: each step of
// a drag, each key, each wheel notch, and SetPosition.
class TTrackBar : public QSlider {
  Q_OBJECT

 public:
  explicit TTrackBar(QWidget* parent = nullptr);

  int Position() const { return value(); }

  // Clamps to the range and stores; when the position changed, runs OnChange
  // before returning. A failure of that handler is the caller's failure.
  void SetPosition(int position);

  EventHandler OnChange;

  // The value a screen reader reports for a position: the position itself
  // unless set (the distance slider reports centimetres).
  std::function<int(int position)> AccessibleValueOf;
  int AccessibleValue() const { return AccessibleValueOf ? AccessibleValueOf(value()) : value(); }
  // Tells assistive technology that the reported value changed, as it does
  // when the distance scale switches under an unmoved slider.
  void NotifyAccessibleValue();

 protected:
  // Left and Up lower the position by the line size, Right and Down raise
  // it, PageUp and PageDown by the page size, Home and End go to the ends:
  // the same on both orientations.
  void keyPressEvent(QKeyEvent* event) override;
  // A notch of the wheel moves as the arrow key of its direction does.
  void wheelEvent(QWheelEvent* event) override;
  // A press whose move ends in a message ends with it: the message box took
  // the mouse, so no page repeat or drag may go on behind it.
  void mousePressEvent(QMouseEvent* event) override;
  // With the focus, a 2-pixel frame in the palette's highlight colour round
  // the whole control, clear in a dark or a high-contrast palette too.
  void paintEvent(QPaintEvent* event) override;

 private:
  void Changed();
  void EndPress();

  std::exception_ptr* nested_failure_ = nullptr;
  bool failed_ = false;       // OnChange failed since the current mouse press began
  int wheel_remainder_ = 0;  // eighths of a degree not yet worth a notch
};
