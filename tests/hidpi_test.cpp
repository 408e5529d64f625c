// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// The window at twice the pixel density (the test runs at QT_SCALE_FACTOR=2, on a
// screen large enough for it): the layout keeps its proportions and the sketch
// is drawn at device resolution.
#include <gtest/gtest.h>

#include <QPen>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <cmath>
#include <sstream>

#include "app/script_runner.h"
#include "tests/support/form_fixture.h"

namespace lampe::testing {
namespace {

class HighDensity : public FormFixture {
 protected:
  QImage Screenshot(const std::string& moves) {
    QTemporaryDir dir;
    const std::string file = dir.filePath("shot.png").toStdString();
    const std::string script = moves + "screenshot " + file + "\n";
    app::StringOutput output, errors;
    EXPECT_EQ(app::ScriptRunner(form(), output, errors).Run(script), app::kScriptOk);
    return QImage(QString::fromStdString(file));
  }
  bool Ink(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 40; }
};

TEST_F(HighDensity, ScreenshotIsTwiceAsLargeWithTheApexAtTwiceItsPlace) {
  ASSERT_EQ(form().devicePixelRatioF(), 2.0) << "the test runs at QT_SCALE_FACTOR=2";
  const QImage shot = Screenshot("angle 45\n");
  ASSERT_EQ(shot.size(), QSize(2 * 697, 2 * 508));
  const int cy = form().Height() / 2;
  // The apex pixel becomes a block two device pixels wide at twice its place.
  EXPECT_TRUE(Ink(shot, 220, 2 * cy));
  EXPECT_TRUE(Ink(shot, 221, 2 * cy));
  EXPECT_FALSE(Ink(shot, 220 - 3, 2 * cy));
  // The controls scale too: the distance field's frame at twice its place.
  const QRect edit4 = form().Edit4->geometry();
  EXPECT_EQ(shot.pixel(2 * edit4.center().x(), 2 * edit4.center().y()), qRgb(255, 255, 255));
}

TEST_F(HighDensity, OnAScreenLargeEnoughTheWindowIsAsDesigned) {
  // 1394 x 1016 device pixels and a frame fit on the 2560x1600 screen.
  EXPECT_EQ(form().size(), QSize(697, 508));
  EXPECT_EQ(form().ScrollPosition(), QPoint(0, 0));
  for (const QScrollBar* bar : form().findChildren<QScrollBar*>()) EXPECT_FALSE(bar->isVisible());
}

TEST_F(HighDensity, SketchIsSharpNotADoubledImage) {
  const QImage shot = Screenshot("angle 45\n");
  const int cy = form().Height() / 2;
  // Across the lower line, neighbouring device columns step apart (a doubled
  // image would repeat every column), and no pixel near it is a blend.
  int stepping = 0;
  for (int x = 600; x < 800; x += 2) {
    int first[2] = {-1, -1};
    for (int k = 0; k < 2; ++k) {
      for (int y = 2 * cy + 4; y < shot.height(); ++y) {
        if (Ink(shot, x + k, y)) {
          first[k] = y;
          break;
        }
      }
    }
    ASSERT_GT(first[0], 0) << x;
    if (first[0] != first[1]) ++stepping;
    for (int y = first[0] - 3; y <= first[0] + 3; ++y) {
      const int gray = qGray(shot.pixel(x, y));
      EXPECT_TRUE(gray < 40 || gray > 200) << "blended pixel at " << x << ',' << y;
    }
  }
  EXPECT_GT(stepping, 10);
}

// At device resolution too, a sketch drawn over another leaves nothing of it:
// the surface after 45° then 120° is the surface of 120° drawn first.
TEST_F(HighDensity, ASketchOverAnotherLeavesNothingOfIt) {
  form().TrackBar1->setValue(45);
  form().TrackBar1->setValue(120);
  const QImage over = form().Canvas()->Surface().copy();
  CreateForm();
  form().TrackBar1->setValue(120);
  EXPECT_TRUE(form().Canvas()->Surface() == over);
  EXPECT_EQ(over.devicePixelRatio(), 2.0);
}

// Wide pens and lines in every direction, erased at device resolution: the
// pixels about each line, as the pen and its cap reach at twice the density.
TEST_F(HighDensity, WideLinesInEveryDirectionLeaveNothing) {
  const auto sketch = [](TCanvas& canvas, const QPen& pen, int step) {
    canvas.FillRect(QRect(0, 0, 2000, 2000));
    canvas.Pen = pen;
    for (int degrees = 0; degrees < 360; degrees += step) {
      const double radians = degrees * M_PI / 180;
      canvas.MoveTo(300, 250);
      canvas.LineTo(300 + static_cast<int>(420 * std::cos(radians)),
                    250 + static_cast<int>(300 * std::sin(radians)));
    }
  };
  QPen cosmetic(Qt::darkBlue, 3);
  cosmetic.setCosmetic(true);
  for (const QPen& first : {QPen(Qt::black, 1), QPen(Qt::red, 4), cosmetic,
                            QPen(Qt::black, 5, Qt::DashLine, Qt::SquareCap)}) {
    CreateForm();
    TCanvas& over = *form().Canvas();
    sketch(over, first, 5);
    sketch(over, QPen(Qt::black, 1), 90);
    const QImage drawn = over.Surface().copy();
    CreateForm();
    sketch(*form().Canvas(), QPen(Qt::black, 1), 90);
    EXPECT_TRUE(form().Canvas()->Surface() == drawn) << "a first pen " << first.widthF() << " wide";
  }
}

}  // namespace
}  // namespace lampe::testing
