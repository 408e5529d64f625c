// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#include "ui/picture_view.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "forms/text.h"
#include "ui/cone_diagram_view.h"

// Turns a drawing::Picture into pixels, for the screen and for an image alike. PaintPicture is the
// path both share: it strokes the lines first, then sets the labels over them, in the picture's
// own units. PictureImage runs it unscaled on a white image, while paintEvent first scales the
// painter down to the widget's width, so the two differ in size only. PictureView keeps its own
// picture; until SetPicture gives it one with a width, it asks for no height and paints nothing.
void PaintPicture(QPainter& painter, const drawing::Picture& picture) {
  painter.setRenderHint(QPainter::Antialiasing);
  for (const drawing::Path& path : picture.paths) {
    QPen pen(QColor(QLatin1String(drawing::ColourOf(path.ink))), path.width);
    // Qt counts dash lengths in pen widths, so the division keeps dashes of 6 and gaps of 4
    // picture units whatever the line: at width 2 the pattern is 3 and 2, drawn as 6 and 4.
    if (path.dashed) pen.setDashPattern({6 / path.width, 4 / path.width});
    painter.setPen(pen);
    for (const std::vector<drawing::Point>& run : path.runs) {
      QPainterPath line;
      for (std::size_t i = 0; i < run.size(); ++i) {
        const QPointF point(run[i].x, run[i].y);
        // Each run begins with a move, so the runs of one path are not joined to each other.
        if (i == 0) line.moveTo(point); else line.lineTo(point);
      }
      painter.drawPath(line);
    }
  }
  const QFont font = ConeDiagramFont(picture.font_px);
  painter.setFont(font);
  const QFontMetricsF metrics(font);
  for (const drawing::Label& label : picture.labels) {
    const QString text = forms::ToQString(label.text);
    const double width = metrics.horizontalAdvance(text);
    // drawText starts at the left end of the baseline, so the anchor becomes a shift: a label 40
    // wide at x 100 starts at 80 when anchored in the middle, at 60 when anchored at its end.
    const double x = label.anchor == drawing::Anchor::kMiddle ? label.at.x - width / 2
                     : label.anchor == drawing::Anchor::kEnd  ? label.at.x - width
                                                              : label.at.x;
    painter.setPen(QColor(QLatin1String(drawing::ColourOf(label.ink))));
    painter.drawText(QPointF(x, label.at.y), text);
  }
}

QImage PictureImage(const drawing::Picture& picture) {
  QImage image(static_cast<int>(picture.width), static_cast<int>(picture.height), QImage::Format_RGB32);
  // A new QImage holds whatever was in memory, so it is filled before anything is painted.
  image.fill(Qt::white);
  QPainter painter(&image);
  PaintPicture(painter, picture);
  return image;
}

PictureView::PictureView(QWidget* parent) : QWidget(parent) {
  QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
  setFocusPolicy(Qt::TabFocus);  // a screen reader reaches it and says its title
}

void PictureView::SetPicture(drawing::Picture picture) {
  picture_ = std::move(picture);
  setAccessibleName(forms::ToQString(picture_.title));
  // The height depends on the picture's proportions, so the layout must ask for it again; a
  // repaint alone would keep the old room.
  updateGeometry();
  update();
}

int PictureView::heightForWidth(int width) const {
  // Also keeps the division below from a zero width.
  if (picture_.width <= 0) return 0;
  const double scale = std::min(1.0, width / picture_.width);
  // Rounded up so that the last row is not cut: 600 by 401 in a width of 300 gives 200.5, hence
  // 201.
  return static_cast<int>(std::ceil(picture_.height * scale));
}

// Beside the figures: at most 440 px across unless given more.
QSize PictureView::sizeHint() const {
  const int width = static_cast<int>(std::min(picture_.width, 440.0));
  return {width, heightForWidth(width)};
}

QSize PictureView::minimumSizeHint() const { return {160, heightForWidth(160)}; }

void PictureView::paintEvent(QPaintEvent*) {
  if (picture_.width <= 0) return;
  QPainter painter(this);
  const double scale = std::min(1.0, width() / picture_.width);
  // Centres a picture narrower than the widget: 300 in 500 leaves 100 on the left. It comes before
  // the scaling, so the shift is in widget pixels.
  painter.translate((width() - picture_.width * scale) / 2, 0);
  painter.scale(scale, scale);
  painter.fillRect(QRectF(0, 0, picture_.width, picture_.height), Qt::white);
  PaintPicture(painter, picture_);
}
