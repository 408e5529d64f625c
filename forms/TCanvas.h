// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QBrush>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPoint>
#include <QRect>
#include <vector>

class QWidget;

// A form's drawing surface. What is drawn is retained, so a sketch survives
// being covered, minimised and restored, and it is kept whole: a line that
// ran past the edge of the client area shows to its end when the form is
// enlarged. Filling the whole client area starts the surface anew.
// Coordinates are the form's client pixels, those of its whole client area
// when the window shows a scrolled part of it; the image holds device pixels.
// The image is made when something is first drawn, opaque, as it is filled
// with the background before anything else.
class TCanvas {
 public:
  explicit TCanvas(QWidget& owner);

  void FillRect(const QRect& rect);  // with the current brush
  void MoveTo(int x, int y);
  void LineTo(int x, int y);  // with the current pen; the end point becomes current

  QBrush Brush;  // the owner's background colour unless changed
  QPen Pen;      // one black pixel wide unless changed

  // The client area's view of the surface, for checks of the sketch.
  const QImage& Surface();
  // Paints what was drawn, if anything: before the first drawing the
  // surface is the form's background and is not even made.
  void PaintOn(QPainter& painter, QPointF at);

  // Follows the form's client size and pixel ratio, showing all that was drawn.
  void Resize(QSize client);
  // Where the window's top left corner lies on the client area, when scrolled.
  void SetOrigin(QPoint origin) { origin_ = origin; }

 private:
  struct Operation {
    bool fill;
    QRect rect;  // a fill's rectangle, or the box of a line's two ends
    QPoint from, to;
    QBrush brush;
    QPen pen;
  };
  void Record(Operation operation);
  void Render(const Operation& operation);
  bool ErasedByLines(const QBrush& brush);  // a whole fill done the cheap way, if it can be
  void Make();  // the surface at the client size and pixel ratio, all drawn on it
  void EndPainting();  // before the surface is read or made anew

  QWidget& owner_;
  QSize client_;
  QPoint origin_;
  QImage surface_;
  // Open from the first drawing after the surface was last read: the fill and
  // lines of one sketch share one painter, whose set-up costs as much as them.
  QPainter painter_;
  QPoint pen_position_;
  std::vector<Operation> drawn_;  // since the client area was last filled whole
};
