// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#include "forms/TForm.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <algorithm>

namespace forms {

QPoint PositionWithin(const QRect& frame, const QRect& area) {
  const auto along = [](int start, int length, int area_start, int area_length) {
    if (length >= area_length) return area_start;
    return std::clamp(start, area_start, area_start + area_length - length);
  };
  return {along(frame.x(), frame.width(), area.x(), area.width()),
          along(frame.y(), frame.height(), area.y(), area.height())};
}

}  // namespace forms

TForm::TForm(QWidget* owner) : QWidget(owner), canvas_(*this) {}

void TForm::setFontName(const QString& family) {
  QFont chosen = font();
  chosen.setFamilies({family});
  chosen.setStyleHint(QFont::SansSerif);  // the fallback where the family is missing
  setFont(chosen);
}

void TForm::setFontHeight(int pixels) {
  QFont chosen = font();
  chosen.setPixelSize(pixels);
  setFont(chosen);
}

void TForm::KeepOnScreen() {
  const QRect frame = frameGeometry();
  QScreen* screen = QGuiApplication::screenAt(frame.topLeft());
  if (screen == nullptr) screen = this->screen();
  if (screen == nullptr) return;
  const QPoint position = forms::PositionWithin(frame, screen->availableGeometry());
  if (position != frame.topLeft()) move(position);
}

void TForm::showEvent(QShowEvent* event) {
  if (placement_ == Placement::kNotShown && isWindow()) {
    KeepOnScreen();
    placement_ = Placement::kAwaitingFrame;
  }
  QWidget::showEvent(event);
}

void TForm::paintEvent(QPaintEvent* /*event*/) {
  // A window manager adds its frame once the window is mapped; by the first
  // paint its size is known, and the window fits on the screen with it.
  if (placement_ == Placement::kAwaitingFrame) {
    placement_ = Placement::kDone;
    KeepOnScreen();
  }
  canvas_.Resize();  // a move to a screen of another pixel ratio
  QPainter painter(this);
  painter.drawImage(QPointF(0, 0), canvas_.Surface());
}

void TForm::resizeEvent(QResizeEvent* event) {
  canvas_.Resize();
  QWidget::resizeEvent(event);
}
