#pragma once

#include <QBrush>
#include <QImage>
#include <QPen>
#include <QPoint>
#include <QRect>

class QWidget;

// A form's drawing surface. What is drawn is kept in an image that the form
// paints from, so a sketch survives being covered, minimised and restored.
// Coordinates are the form's client pixels; the image holds device pixels.
class TCanvas {
 public:
  explicit TCanvas(QWidget& owner);

  void FillRect(const QRect& rect);  // with the current brush
  void MoveTo(int x, int y);
  void LineTo(int x, int y);  // with the current pen; the end point becomes current

  QBrush Brush;  // the owner's background colour unless changed
  QPen Pen;      // one black pixel wide unless changed

  // The retained surface, for painting the form and for checks of the sketch.
  const QImage& Surface() const { return surface_; }

  // Follows the form's size and pixel ratio; keeps what was drawn.
  void Resize();

 private:
  QWidget& owner_;
  QImage surface_;
  QPoint pen_position_;
};
