// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#include "ui/cone_diagram_view.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "forms/text.h"

// Draws a worked-out cone diagram on a widget or into an image through one painting function, so
// both come out alike. The widget gets its diagram from the fit function for a given width and
// keeps the last one, so that the layout's height question and the paint at that width share one
// computation. New figures drop that copy and ask for both a new layout and a new paint. Labels
// are measured and drawn in the same font, its size rounded to whole pixels.
QFont ConeDiagramFont(double pixels) {
  QFont font(QStringLiteral("sans-serif"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(static_cast<int>(std::lround(pixels)));
  return font;
}

void PaintConeDiagram(QPainter& painter, const lampe::ConeDiagram& diagram) {
  painter.setRenderHint(QPainter::Antialiasing);
  for (const lampe::ConeDiagram::Line& line : diagram.lines) {
    using Stroke = lampe::ConeDiagram::Stroke;
    QPen pen;
    switch (line.stroke) {
      case Stroke::kBeam: pen = QPen(Qt::black, 1); break;
      case Stroke::kSpot: pen = QPen(QColor(0x10, 0x60, 0xc0), 2); break;
      case Stroke::kCurrentSpot: pen = QPen(QColor(0xc0, 0, 0), 3); break;
      case Stroke::kLeader: pen = QPen(QColor(QLatin1String(lampe::kOutOfDateGrey)), 1, Qt::DotLine); break;
    }
    painter.setPen(pen);
    painter.drawLine(QPointF(line.x1, line.y1), QPointF(line.x2, line.y2));
  }
  QFont font = ConeDiagramFont(diagram.font_px);
  for (const lampe::ConeDiagram::Label& label : diagram.labels) {
    font.setBold(label.current);
    painter.setFont(font);
    painter.setPen(label.out_of_date ? QColor(QLatin1String(lampe::kOutOfDateGrey)) : QColor(Qt::black));
    painter.drawText(QPointF(label.x, label.y), forms::ToQString(label.text));
  }
}

QImage ConeDiagramImage(const lampe::ConeDiagram& diagram) {
  QImage image(static_cast<int>(diagram.width), static_cast<int>(diagram.height), QImage::Format_RGB32);
  // A new QImage holds undefined pixels, and the diagram paints no background of its own.
  image.fill(Qt::white);
  QPainter painter(&image);
  PaintConeDiagram(painter, diagram);
  return image;
}

ConeDiagramView::ConeDiagramView(QWidget* parent) : QWidget(parent) {
  QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
}

double ConeDiagramView::LabelPixels() const {
  // The diagram's own size, or the form's text where that is larger.
  return std::max(12, QFontInfo(font()).pixelSize());
}

const lampe::ConeDiagram& ConeDiagramView::At(int width) const {
  // Holds for the empty diagram too: without a fit function it is kept for this width until SetFit
  // resets the width.
  if (width == diagram_width_) return diagram_;
  diagram_width_ = width;
  if (!fit_) return diagram_ = {};
  const QFont font = ConeDiagramFont(LabelPixels());
  const QFontMetricsF bold([&] {
    QFont b = font;
    b.setBold(true);
    return b;
  }());
  // Measured bold: the current row's label is drawn so.
  return diagram_ = fit_(width, LabelPixels(), [&](const std::string& text) {
           return bold.horizontalAdvance(forms::ToQString(text));
         });
}

void ConeDiagramView::SetFit(Fit fit) {
  fit_ = std::move(fit);
  FiguresChanged();
}

void ConeDiagramView::FiguresChanged() {
  // No widget is -1 wide, so the next call of At works the diagram out again. The geometry is
  // updated as well because new figures can change the height.
  diagram_width_ = -1;
  updateGeometry();
  update();
}

int ConeDiagramView::heightForWidth(int width) const {
  // Rounded up so that the last row is not cut: 300.2 gives 301.
  return static_cast<int>(std::ceil(At(width).height));
}

QSize ConeDiagramView::sizeHint() const {
  constexpr int kWidth = 640;
  return {kWidth, heightForWidth(kWidth)};
}

void ConeDiagramView::paintEvent(QPaintEvent* /*event*/) {
  const lampe::ConeDiagram& diagram = At(width());
  // With no figures, not even the white ground is painted.
  if (diagram.Empty()) return;
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  PaintConeDiagram(painter, diagram);
}
