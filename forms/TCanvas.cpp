// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#include "forms/TCanvas.h"

#include <QPainter>
#include <QWidget>
#include <algorithm>

// Keeps a form's sketch twice, as a list of operations and as an image rendered from them.
// FillRect and LineTo go through Record, which brings the image up to date, draws the operation
// and lists it; Make replays the list when the size or pixel ratio calls for a new image. One
// painter stays open between drawings and is ended before the image is read or replaced.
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
  // Rounded to whole device pixels: 101 client pixels at ratio 1.5 give 152. An empty client area
  // still gets one pixel, as a painter cannot begin on a null image.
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
  // Must follow Make, whose replay can leave the painter open on the new image.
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

bool TCanvas::ErasedByLines(const QBrush& brush) {
  // Since a fill of the whole area with this brush, only lines: drawing them
  // again in the brush's colour, with the same pen, leaves the surface as the
  // fill would, without writing every pixel of it.
  if (drawn_.empty() || !drawn_.front().fill || drawn_.front().brush != brush ||
      !drawn_.front().rect.contains(QRect(QPoint(0, 0), client_)) || brush.style() != Qt::SolidPattern) {
    return false;
  }
  if (std::any_of(drawn_.begin() + 1, drawn_.end(), [](const Operation& line) { return line.fill; })) {
    return false;
  }
  for (auto line = drawn_.begin() + 1; line != drawn_.end(); ++line) {
    // This recolours the retained pens too, so after a true result the caller must drop these
    // lines from the list.
    line->pen.setColor(brush.color());
    Render(*line);
  }
  return true;
}

void TCanvas::Record(Operation operation) {
  // Comes before the operation is listed, so a replay here does not draw it a second time.
  Make();
  if (operation.fill && operation.rect.contains(QRect(QPoint(0, 0), client_))) {
    const bool erased = ErasedByLines(operation.brush);
    drawn_.clear();  // nothing drawn before can show again
    if (erased) {
      drawn_.push_back(std::move(operation));
      return;
    }
  } else if (operation.fill) {
    // An operation that reaches outside the fill stays listed, since part of it may still show.
    std::erase_if(drawn_,
                  [&](const Operation& earlier) { return operation.rect.contains(earlier.rect); });
  }
  Render(operation);
  drawn_.push_back(std::move(operation));
}

void TCanvas::FillRect(const QRect& rect) {
  Record({true, rect, {}, {}, Brush, {}});
  // From client area to window coordinates: with the origin at (0, 100), a fill at y 120 repaints
  // from y 20.
  owner_.update(rect.translated(-origin_));
}

void TCanvas::MoveTo(int x, int y) { pen_position_ = QPoint(x, y); }

void TCanvas::LineTo(int x, int y) {
  const QPoint end(x, y);
  Record({false, QRect(pen_position_, end).normalized(), pen_position_, end, {}, Pen});
  pen_position_ = end;
  owner_.update();
}
