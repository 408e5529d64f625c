// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

class QScrollBar;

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
// else as near to it as the screen's available area allows; a window larger
// than that area opens at its size, and its client area scrolls, the controls
// and the drawing keeping their places on it.
//
// A panel may be docked in the window: beside the designed client area,
// to its right, when the window is wide enough for the panel's minimum
// size, else below it. It takes the rest of the window, no less than its
// minimum size, and scrolls with the form. Docked, the window grows to the
// panel's size hint, beside where the screen has room for it, as far as
// the screen allows.
class TForm : public QWidget {
  Q_OBJECT
  // Set by the layout (Designer calls these setters by name).
  Q_PROPERTY(int Left READ Left WRITE setLeft)
  Q_PROPERTY(int Top READ Top WRITE setTop)
  Q_PROPERTY(QString FontName READ FontName WRITE setFontName)
  Q_PROPERTY(int FontHeight READ FontHeight WRITE setFontHeight)

 public:
  explicit TForm(QWidget* owner = nullptr);

  // The whole client area: the designed one, or the window's where larger.
  QRect ClientRect() const { return QRect(QPoint(0, 0), ClientSize()); }
  // The window with its frame and caption, as the window manager drew them.
  QRect FrameRect() const { return geometry().marginsAdded(FrameMargins()); }
  int Width() const { return FrameRect().width(); }
  int Height() const { return FrameRect().height(); }
  TCanvas* Canvas() { return &canvas_; }

  int Left() const { return FrameRect().x(); }
  int Top() const { return FrameRect().y(); }
  void setLeft(int left) { move(left, Top()); }
  void setTop(int top) { move(Left(), top); }

  QString FontName() const { return font().family(); }
  int FontHeight() const { return font().pixelSize(); }
  void setFontName(const QString& family);
  void setFontHeight(int pixels);

  // Moves the window, frame included, into its screen's available area,
  // shrinking it first where it is larger.
  void KeepOnScreen();

  // Docks the panel and grows the window for it, as far as the screen
  // allows; undocked, the window goes back where it was, at its size.
  void ShowDocked(QWidget* panel);
  void HideDocked();
  const QWidget* Docked() const { return docked_; }
  bool DockedBeside() const;

  // The part of the client area in view: where its top left corner lies.
  QPoint ScrollPosition() const { return scroll_; }
  // Scrolls so that a rectangle of the client area is in view, if it can.
  void EnsureVisible(const QRect& rect);

 protected:
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  QSize ClientSize() const;
  QSize ContentSize() const;  // the designed client area and the docked panel
  QSize Room() const;         // the screen's available area, less the frame
  void PlaceDocked();
  int WidthBelow(int panel_width) const;  // the window's for a panel below the form
  void Relayout();  // the surface, the scroll bars and the docked panel, for the window's size
  QMargins FrameMargins() const;
  QSize ViewSize() const;                          // of the client area's part in view
  bool IsScrollPart(const QWidget* widget) const;  // a scroll bar or their corner
  void UpdateScrollBars();
  void ScrollTo(QPoint position);

  TCanvas canvas_;
  QSize designed_;                // the client size the layout gave, once shown
  QPoint scroll_;                 // the client area's point at the window's top left
  QScrollBar* across_ = nullptr;  // made when first needed
  QScrollBar* down_ = nullptr;
  QWidget* corner_ = nullptr;  // between the two bars, over the client area
  QWidget* docked_ = nullptr;
  QRect undocked_;             // the window's place and size before the panel came
  // Where the first placement on the screen stands.
  enum class Placement { kNotShown, kAwaitingFrame, kDone };
  Placement placement_ = Placement::kNotShown;
};
