// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>
#include <functional>

#include "calc/cone_diagram.h"

class QImage;
class QPainter;

// The font the diagram's labels are drawn in, at their size.
QFont ConeDiagramFont(double pixels);
// Draws the diagram with its top left corner at the painter's origin.
void PaintConeDiagram(QPainter& painter, const lampe::ConeDiagram& diagram);
// The diagram in an image of its size, as the PNG file holds it.
QImage ConeDiagramImage(const lampe::ConeDiagram& diagram);

// The cone diagram on screen, drawn for the width it is given, with labels
// no smaller than its font; nothing at all before there are figures. The
// diagram of a width is worked out once, for the layout and the paint alike,
// and again only when the figures change.
class ConeDiagramView : public QWidget {
  Q_OBJECT

 public:
  // The diagram for a width and a label size, measuring texts as given.
  using Fit = std::function<lampe::ConeDiagram(double width, double font_px, const lampe::TextWidth&)>;

  explicit ConeDiagramView(QWidget* parent = nullptr);

  // Where the diagram of each width comes from.
  void SetFit(Fit fit);
  // The figures `fit` draws from have changed.
  void FiguresChanged();

  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  double LabelPixels() const;
  const lampe::ConeDiagram& At(int width) const;

  Fit fit_;
  mutable lampe::ConeDiagram diagram_;  // of diagram_width_
  mutable int diagram_width_ = -1;      // -1: none worked out for these figures
};
