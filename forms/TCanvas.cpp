// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#include "forms/TCanvas.h"

#include <QPainter>
#include <QWidget>

TCanvas::TCanvas(QWidget& owner)
    : Brush(owner.palette().color(QPalette::Window)),
      Pen(owner.palette().color(QPalette::WindowText), 1),
      owner_(owner),
      client_(owner.size()) {}

void TCanvas::Resize(QSize client) {
  client_ = client;
  if (!surface_.isNull()) Make();
}

void TCanvas::Make() {
  const qreal ratio = owner_.devicePixelRatioF();
  const QSize pixels = (QSizeF(client_) * ratio).toSize().expandedTo(QSize(1, 1));
  if (surface_.size() == pixels && surface_.devicePixelRatio() == ratio) return;
  EndPainting();
  surface_ = QImage(pixels, QImage::Format_RGB32);
  surface_.setDevicePixelRatio(ratio);
  surface_.fill(owner_.palette().color(QPalette::Window));
  for (const Operation& operation : drawn_) Render(operation);
}

const QImage& TCanvas::Surface() {
  Make();
  EndPainting();
  return surface_;
}

void TCanvas::EndPainting() {
  if (painter_.isActive()) painter_.end();
}

void TCanvas::PaintOn(QPainter& painter, QPointF at) {
  if (surface_.isNull()) return;
  Make();  // a move to a screen of another pixel ratio
  EndPainting();
  painter.drawImage(at, surface_);
}

void TCanvas::Render(const Operation& operation) {
  if (!painter_.isActive()) painter_.begin(&surface_);
  if (operation.fill) {
    painter_.fillRect(operation.rect, operation.brush);
  } else {
    painter_.setPen(operation.pen);
    painter_.drawLine(operation.from, operation.to);
  }
}

void TCanvas::Record(Operation operation) {
  Make();
  if (operation.fill && operation.rect.contains(QRect(QPoint(0, 0), client_))) {
    drawn_.clear();  // nothing drawn before can show again
  } else if (operation.fill) {
    std::erase_if(drawn_,
                  [&](const Operation& earlier) { return operation.rect.contains(earlier.rect); });
  }
  Render(operation);
  drawn_.push_back(std::move(operation));
}

void TCanvas::FillRect(const QRect& rect) {
  Record({true, rect, {}, {}, Brush, {}});
  owner_.update(rect.translated(-origin_));
}

void TCanvas::MoveTo(int x, int y) { pen_position_ = QPoint(x, y); }

void TCanvas::LineTo(int x, int y) {
  const QPoint end(x, y);
  Record({false, QRect(pen_position_, end).normalized(), pen_position_, end, {}, Pen});
  pen_position_ = end;
  owner_.update();
}
