#include "forms/TCanvas.h"

#include <QPainter>
#include <QWidget>

TCanvas::TCanvas(QWidget& owner)
    : Brush(owner.palette().color(QPalette::Window)),
      Pen(owner.palette().color(QPalette::WindowText), 1),
      owner_(owner) {
  Resize();
}

void TCanvas::Resize() {
  const qreal ratio = owner_.devicePixelRatioF();
  const QSize pixels = (QSizeF(owner_.size()) * ratio).toSize();
  if (surface_.size() == pixels && surface_.devicePixelRatio() == ratio) return;
  QImage grown(pixels.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
  grown.setDevicePixelRatio(ratio);
  grown.fill(owner_.palette().color(QPalette::Window));
  if (!surface_.isNull()) {
    QPainter painter(&grown);
    painter.drawImage(QPoint(0, 0), surface_);
  }
  surface_ = std::move(grown);
}

void TCanvas::FillRect(const QRect& rect) {
  Resize();
  QPainter painter(&surface_);
  painter.fillRect(rect, Brush);
  owner_.update(rect);
}

void TCanvas::MoveTo(int x, int y) { pen_position_ = QPoint(x, y); }

void TCanvas::LineTo(int x, int y) {
  const QPoint end(x, y);
  Resize();
  {
    QPainter painter(&surface_);
    painter.setPen(Pen);
    painter.drawLine(pen_position_, end);
  }
  pen_position_ = end;
  owner_.update();
}
