// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#include "forms/TTrackBar.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

TTrackBar::TTrackBar(QWidget* parent) : QSlider(parent) {
  setAutoFillBackground(true);  // the sketch passes under it
  connect(this, &QSlider::valueChanged, this, &TTrackBar::Changed);
}

void TTrackBar::SetPosition(int position) {
  std::exception_ptr failure;
  std::exception_ptr* const outer = nested_failure_;
  nested_failure_ = &failure;
  setValue(position);
  nested_failure_ = outer;
  if (failure) std::rethrow_exception(failure);
}

void TTrackBar::Changed() {
  if (nested_failure_ == nullptr) {
    forms::DispatchEvent(OnChange, this, [this] {
      failed_ = true;
      EndPress();
    });
    return;
  }
  // Raised inside SetPosition: carried out of Qt's signal and rethrown there.
  try {
    if (OnChange) OnChange(this);
  } catch (...) {
    *nested_failure_ = std::current_exception();
  }
}

void TTrackBar::NotifyAccessibleValue() {
  if (!QAccessible::isActive()) return;
  QAccessibleValueChangeEvent event(this, AccessibleValue());
  QAccessible::updateAccessibility(&event);
}

// Ends a press as its release would: no pressed part, no repeat, no drag.
void TTrackBar::EndPress() {
  setRepeatAction(SliderNoAction);
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(), QPointF(), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QSlider::mouseReleaseEvent(&release);
}

void TTrackBar::mousePressEvent(QMouseEvent* event) {
  failed_ = false;
  QSlider::mousePressEvent(event);
  // A page press arms its repeat only after its first step has run.
  if (failed_) EndPress();
}

void TTrackBar::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
      setValue(value() - singleStep());
      break;
    case Qt::Key_Right:
    case Qt::Key_Down:
      setValue(value() + singleStep());
      break;
    case Qt::Key_PageUp:
      setValue(value() - pageStep());
      break;
    case Qt::Key_PageDown:
      setValue(value() + pageStep());
      break;
    case Qt::Key_Home:
      setValue(minimum());
      break;
    case Qt::Key_End:
      setValue(maximum());
      break;
    default:
      QSlider::keyPressEvent(event);
      return;
  }
  event->accept();
}

void TTrackBar::wheelEvent(QWheelEvent* event) {
  // Up (positive y) and left (positive x) lower the position, as Up and Left
  // do; a notch is 120. Natural scrolling delivers the deltas inverted.
  constexpr int kNotch = 120;
  const QPoint delta = event->inverted() ? -event->angleDelta() : event->angleDelta();
  const int towards_minimum = delta.y() != 0 ? delta.y() : delta.x();
  if ((wheel_remainder_ > 0 && towards_minimum < 0) ||
      (wheel_remainder_ < 0 && towards_minimum > 0)) {
    wheel_remainder_ = 0;  // turned the other way
  }
  wheel_remainder_ += towards_minimum;
  const int notches = wheel_remainder_ / kNotch;
  wheel_remainder_ -= notches * kNotch;
  if (notches != 0)
    setValue(value() - notches * singleStep());  // one change, however fast the spin
  event->accept();
}

void TTrackBar::paintEvent(QPaintEvent* event) {
  QSlider::paintEvent(event);
  if (!hasFocus()) return;
  constexpr int kFocusWidth = 2;
  QPainter painter(this);
  painter.setPen(Qt::NoPen);
  painter.setBrush(palette().color(QPalette::Highlight));
  const QRect all = rect();
  const QRect inside = all.adjusted(kFocusWidth, kFocusWidth, -kFocusWidth, -kFocusWidth);
  painter.setClipRegion(QRegion(all).subtracted(QRegion(inside)));
  painter.drawRect(all);
}
