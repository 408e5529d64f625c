// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

#include "drawing/picture.h"

class QImage;
class QPainter;

// Draws the picture with its top left corner at the painter's origin.
void PaintPicture(QPainter& painter, const drawing::Picture& picture);
// The picture in an image of its size, as its PNG file holds it.
QImage PictureImage(const drawing::Picture& picture);

// A picture on screen, scaled to the width it is given (never above its own
// size), its title what a screen reader says of it.
class PictureView : public QWidget {
  Q_OBJECT

 public:
  explicit PictureView(QWidget* parent = nullptr);

  void SetPicture(drawing::Picture picture);
  const drawing::Picture& Picture() const { return picture_; }

  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  drawing::Picture picture_;
};
