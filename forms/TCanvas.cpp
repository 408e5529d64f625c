// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#include "forms/TCanvas.h"

#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cmath>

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

namespace {

// Sets to `pixel` every device pixel a line from `from` to `to` (device
// coordinates) may have touched with a pen `margin` pixels either side of its
// centre, square caps included: for each row, the span of the centre line
// within `margin` of the row, widened by `margin`. A few times the pixels the
// line covers, set without the painter's per-pixel blending.
void FillAround(QImage& surface, QPointF from, QPointF to, double margin, QRgb pixel) {
  // Once for all rows: bits() and scanLine() each ask whether to copy.
  uchar* const bits = surface.bits();
  const qsizetype stride = surface.bytesPerLine();
  const int width = surface.width(), height = surface.height();
  const double low = std::min(from.y(), to.y()), high = std::max(from.y(), to.y());
  const int first_row = std::max(0, static_cast<int>(std::floor(low - margin)));
  const int last_row = std::min(height - 1, static_cast<int>(std::ceil(high + margin)));
  const double dy = to.y() - from.y();
  const double slope = dy != 0 ? (to.x() - from.x()) / dy : 0;
  const auto x_at = [&](double y) { return from.x() + (std::clamp(y, low, high) - from.y()) * slope; };
  for (int row = first_row; row <= last_row; ++row) {
    // The centre line's x over the rows [row - margin, row + 1 + margin].
    double left = std::min(from.x(), to.x()), right = std::max(from.x(), to.x());
    if (dy != 0) {
      const double a = x_at(row - margin), b = x_at(row + 1 + margin);
      left = std::min(a, b);
      right = std::max(a, b);
    }
    // Truncated towards 0, which is the floor wherever it is not clipped.
    const int begin = std::max(0, static_cast<int>(left - margin));
    const int end = std::min(width - 1, static_cast<int>(right + margin) + 1);
    if (begin > end) continue;
    auto* const line = reinterpret_cast<QRgb*>(bits + row * stride);
    std::fill(line + begin, line + end + 1, pixel);
  }
}

}  // namespace

bool TCanvas::ErasedByLines(const QBrush& brush) {
  // Since a fill of the whole area with this brush, only lines: setting the
  // pixels about them to the brush's colour leaves the surface as the fill
  // would, without writing every pixel of it, nor drawing the lines again
  // (the painter blends a line pixel by pixel, at several times the cost).
  if (drawn_.empty() || !drawn_.front().fill || drawn_.front().brush != brush ||
      !drawn_.front().rect.contains(QRect(QPoint(0, 0), client_)) || brush.style() != Qt::SolidPattern ||
      !brush.isOpaque() || surface_.format() != QImage::Format_RGB32) {
    return false;
  }
  if (std::any_of(drawn_.begin() + 1, drawn_.end(), [](const Operation& line) { return line.fill; })) {
    return false;
  }
  const qreal ratio = surface_.devicePixelRatio();
  const QRgb pixel = brush.color().rgb();  // opaque: the fill's own pixel
  for (auto line = drawn_.begin() + 1; line != drawn_.end(); ++line) {
    // The pen's width in device pixels (a cosmetic pen's is its own); a
    // square cap's corner lies within width / √2 of the end each way; and two
    // pixels for the rasteriser's rounding.
    const double pen = std::max(1.0, line->pen.widthF() * (line->pen.isCosmetic() ? 1 : ratio));
    FillAround(surface_, QPointF(line->from) * ratio, QPointF(line->to) * ratio, pen * 0.75 + 2, pixel);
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
