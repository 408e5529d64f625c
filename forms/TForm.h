// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>

#include "forms/TCanvas.h"

namespace forms {
// Where a window's frame goes to lie within area: where it is if it fits,
// else moved just enough, and against the area's top or left side along a
// dimension in which it is larger than the area.
QPoint PositionWithin(const QRect& frame, const QRect& area);
}  // namespace forms

// A window built from a Designer layout. Besides Qt's geometry it takes the
// layout's window position and pixel font, and it owns the drawing surface.
// It opens at the designed position when the window fits on the screen there,
// else as near to it as the screen's available area allows.
class TForm : public QWidget {
  Q_OBJECT
  // Set by the layout (Designer calls these setters by name).
  Q_PROPERTY(int Left READ Left WRITE setLeft)
  Q_PROPERTY(int Top READ Top WRITE setTop)
  Q_PROPERTY(QString FontName READ FontName WRITE setFontName)
  Q_PROPERTY(int FontHeight READ FontHeight WRITE setFontHeight)

 public:
  explicit TForm(QWidget* owner = nullptr);

  QRect ClientRect() const { return rect(); }
  int Width() const { return frameGeometry().width(); }    // outer, with the frame
  int Height() const { return frameGeometry().height(); }  // outer, with the caption
  TCanvas* Canvas() { return &canvas_; }

  int Left() const { return frameGeometry().x(); }
  int Top() const { return frameGeometry().y(); }
  void setLeft(int left) { move(left, Top()); }
  void setTop(int top) { move(Left(), top); }

  QString FontName() const { return font().family(); }
  int FontHeight() const { return font().pixelSize(); }
  void setFontName(const QString& family);
  void setFontHeight(int pixels);

  // Moves the window, frame included, into its screen's available area.
  void KeepOnScreen();

 protected:
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  TCanvas canvas_;
  // Where the first placement on the screen stands.
  enum class Placement { kNotShown, kAwaitingFrame, kDone };
  Placement placement_ = Placement::kNotShown;
};
