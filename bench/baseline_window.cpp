// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#include "bench/baseline_window.h"

#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <cmath>

// Builds a window of fixed geometry once, then redoes a slider move's texts and drawing on
// request. Qt deletes the child widgets with the window, their parent. The sliders are connected
// to nothing: SliderEvent is called directly and reaches its fields by their index in edits_, so
// the order of the places below matters.
BaselineWindow::BaselineWindow() {
  // The window's own title, font, captions and start texts, so that the
  // comparison is of the program's work and not of the texts it lays out.
  setWindowTitle(QStringLiteral("modéle lampe QLV204"));
  resize(697, 508);
  QFont font("Tahoma");
  font.setPixelSize(11);
  setFont(font);
  auto* angle = new QSlider(Qt::Vertical, this);
  angle->setGeometry(40, 160, 45, 313);
  angle->setRange(7, 180);
  angle->setTickPosition(QSlider::TicksBelow);
  auto* distance = new QSlider(Qt::Horizontal, this);
  distance->setGeometry(110, 160, 491, 45);
  distance->setRange(0, 8);
  distance->setTickPosition(QSlider::TicksBelow);
  const QRect edit_places[9] = {{8, 133, 121, 21},   {8, 81, 121, 21},   {8, 31, 121, 21},
                                {272, 133, 137, 21}, {143, 31, 121, 21}, {280, 31, 121, 21},
                                {415, 31, 121, 21},  {552, 31, 121, 21}, {288, 472, 121, 21}};
  for (int i = 0; i < 9; ++i) {
    edits_[i] = new QLineEdit(this);
    edits_[i]->setGeometry(edit_places[i]);
  }
  const QRect label_places[9] = {{40, 8, 62, 17},   {24, 58, 78, 17},   {24, 110, 103, 17},
                                 {168, 8, 67, 17},  {279, 8, 130, 17},  {431, 8, 87, 17},
                                 {562, 8, 111, 17}, {312, 110, 69, 17}, {312, 449, 84, 17}};
  const char* const captions[9] = {"Surface(m²)",
                                   "Angle solide(sr)",
                                   "Angle d'ouverture(°)",
                                   "Puissance(w)",
                                   "Efficacité lumineuse(lm/W)",
                                   "Flux lumineux(lm)",
                                   "Intensité lumineux(cd)",
                                   "Distance (cm)",
                                   "Eclairement (lux)"};
  for (int i = 0; i < 9; ++i) {
    (new QLabel(QString::fromUtf8(captions[i]), this))->setGeometry(label_places[i]);
  }
  // SliderEvent never writes fields 4 and 5, so these two texts stay as they are set here.
  edits_[4]->setText(QStringLiteral("0,3"));
  edits_[5]->setText(QStringLiteral("26,666666"));
  (new QPushButton("change l'echelle", this))->setGeometry(280, 69, 121, 35);
  (new QCheckBox(QStringLiteral("cône exact"), this))->setGeometry(560, 472, 113, 21);
  // Takes the size set by resize() above, so it must come after it. The pixels start undefined;
  // SliderEvent fills them before it draws.
  surface_ = QImage(size(), QImage::Format_ARGB32_Premultiplied);
}

void BaselineWindow::SliderEvent(int degrees) {
  // Degrees to radians with at most 15 significant digits: 180 gives 3.14159265358979.
  const QString text = QString::number(degrees * 0.0174532925199433, 'g', 15);
  for (int i : {0, 1, 2, 6, 7, 8}) edits_[i]->setText(text);
  edits_[3]->setText(QString::number(degrees));
  QPainter painter(&surface_);
  painter.fillRect(rect(), palette().color(QPalette::Window));
  // Half the opening angle in radians, since the two lines lie symmetrically about the horizontal
  // through the middle.
  const double half = degrees * 0.00872664625997165;
  const int dx = static_cast<int>(std::cos(half) * width());
  const int dy = static_cast<int>(std::sin(half) * width());
  // For 60° in the 697 by 508 window, dx is 603 and dy 348: the lines run from (110, 254) to (713,
  // 602) and (713, -94), and the painter clips what falls outside the image.
  painter.drawLine(110, height() / 2, 110 + dx, height() / 2 + dy);
  painter.drawLine(110, height() / 2, 110 + dx, height() / 2 - dy);
  // Only queues a repaint; it happens when events are next processed, not within this call.
  update();
}
