// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// The form layer: where a handler's exception goes, where a window is placed,
// the drawing surface and the icon decoder.
#include <gtest/gtest.h>

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QWidget>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "numeric/exceptions.h"
#include "forms/TApplication.h"
#include "forms/TButton.h"
#include "forms/TCanvas.h"
#include "forms/TForm.h"
#include "forms/png_image.h"
#include "forms/TTrackBar.h"

namespace {

class Dispatch : public ::testing::Test {
 protected:
  void SetUp() override {
    Application->SetExceptionDisplay([this](const std::string& m) { shown.push_back(m); });
    slider.setRange(0, 8);
    slider.setValue(8);
  }
  void TearDown() override { Application->SetExceptionDisplay(nullptr); }

  std::vector<std::string> shown;
  TTrackBar slider;
};

TEST_F(Dispatch, AUserMoveShowsTheHandlersFailureAndGoesOn) {
  int runs = 0;
  slider.OnChange = [&](QObject* sender) {
    ++runs;
    EXPECT_EQ(sender, &slider);
    throw lampe::EConvertError("refused");
  };
  slider.setValue(3);
  slider.setValue(3);  // no change, no event
  slider.setValue(20);
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(shown, (std::vector<std::string>{"refused", "refused"}));
  EXPECT_EQ(slider.Position(), 8);
}

TEST_F(Dispatch, SetPositionHandsTheFailureToItsCaller) {
  slider.OnChange = [](QObject*) { throw lampe::EConvertError("nested"); };
  EXPECT_THROW(slider.SetPosition(0), lampe::EConvertError);
  EXPECT_TRUE(shown.empty());
  EXPECT_EQ(slider.Position(), 0);  // stored before the notification
  EXPECT_NO_THROW(slider.SetPosition(0));  // unchanged: no notification
}

TEST_F(Dispatch, AClickWhoseSetPositionFailsShowsOneMessage) {
  slider.OnChange = [](QObject*) { throw lampe::EConvertError("nested"); };
  TButton button;
  bool after_set_position = false;
  button.OnClick = [&](QObject*) {
    slider.SetPosition(0);
    after_set_position = true;
  };
  button.click();
  EXPECT_FALSE(after_set_position);  // the click's handler left at the failure
  EXPECT_EQ(shown, std::vector<std::string>{"nested"});
}

TEST_F(Dispatch, ExceptionsOutsideTheFamilyAreShownToo) {
  slider.OnChange = [](QObject*) { throw std::runtime_error("other"); };
  slider.setValue(1);
  slider.OnChange = [](QObject*) { throw 42; };
  slider.setValue(2);
  EXPECT_EQ(shown, (std::vector<std::string>{"other", ""}));
}

TEST(PositionWithin, KeepsAFittingWindowAndMovesAnotherJustEnough) {
  const QRect screen(0, 0, 1280, 1024);
  const QRect below_a_panel(0, 30, 1280, 994);
  const struct {
    QRect frame;
    QRect area;
    QPoint placed;
  } cases[] = {
      {{274, 150, 701, 535}, screen, {274, 150}},           // the designed place fits
      {{800, 150, 701, 535}, screen, {579, 150}},           // past the right edge
      {{274, 700, 701, 535}, screen, {274, 489}},           // past the bottom
      {{-50, -20, 701, 535}, screen, {0, 0}},               // past the top-left corner
      {{274, 10, 701, 535}, below_a_panel, {274, 30}},      // under a panel
      {{548, 300, 1398, 1016}, screen, {0, 8}},             // wider than the screen
      {{548, 300, 1398, 1100}, screen, {0, 0}},             // larger both ways
      {{100, 100, 700, 500}, QRect(1280, 0, 800, 600), {1280, 100}},  // a second screen
  };
  for (const auto& c : cases) {
    EXPECT_EQ(forms::PositionWithin(c.frame, c.area), c.placed)
        << c.frame.x() << ',' << c.frame.y() << ' ' << c.frame.width() << 'x' << c.frame.height();
  }
}

// A sketch drawn over an earlier one, pixel for pixel as if drawn on a new
// surface, whatever the earlier one drew and whatever came between: the
// surface may erase the earlier lines rather than fill every pixel, and must
// not leave a trace of them or of anything else.
TEST(Canvas, ASketchOverAnotherIsTheSketchAlone) {
  struct Line {
    QPoint from, to;
  };
  const auto draw = [](TCanvas& canvas, QRect fill, const QPen& pen, const std::vector<Line>& lines) {
    canvas.FillRect(fill);
    canvas.Pen = pen;
    for (const Line& line : lines) {
      canvas.MoveTo(line.from.x(), line.from.y());
      canvas.LineTo(line.to.x(), line.to.y());
    }
  };
  const QRect whole(0, 0, 300, 200);
  const std::vector<Line> rays = {{{40, 100}, {299, 3}}, {{40, 100}, {299, 197}}};
  std::vector<Line> crossing = {{{40, 100}, {900, 700}}, {{0, 0}, {299, 199}}, {{150, 0}, {150, 199}}};
  // A fan of every direction, some beyond the surface's edges.
  for (int degrees = 0; degrees < 360; degrees += 7) {
    const double radians = degrees * M_PI / 180;
    crossing.push_back({{150, 100}, {150 + static_cast<int>(190 * std::cos(radians)),
                                     100 + static_cast<int>(130 * std::sin(radians))}});
  }
  const QPen thin(Qt::black, 1);
  QPen wide_dashed(Qt::darkRed, 5);
  wide_dashed.setStyle(Qt::DashDotLine);
  QPen wide_cosmetic(Qt::darkGreen, 4);
  wide_cosmetic.setCosmetic(true);
  const QPen round_capped(Qt::black, 7, Qt::SolidLine, Qt::RoundCap);
  const QColor window = QWidget().palette().color(QPalette::Window);
  const struct {
    const char* name;
    QPen first_pen;
    QRect first_fill;
    QColor first_brush, second_brush;
    QRect between;  // a partial fill after the first sketch, if valid
  } cases[] = {
      {"the same brush", thin, whole, window, window, {}},
      {"a wide dashed pen first", wide_dashed, whole, window, window, {}},
      {"a wide cosmetic pen first", wide_cosmetic, whole, window, window, {}},
      {"a round-capped pen first", round_capped, whole, window, window, {}},
      {"another brush", thin, whole, window, Qt::yellow, {}},
      {"a part filled between", thin, whole, window, window, {50, 50, 100, 60}},
      {"a part filled first", thin, {10, 10, 200, 150}, Qt::yellow, Qt::yellow, {}},
  };
  for (const auto& c : cases) {
    QWidget owner;
    owner.resize(whole.size());
    TCanvas over(owner), alone(owner);
    over.Resize(whole.size());
    alone.Resize(whole.size());
    over.Brush = c.first_brush;
    draw(over, c.first_fill, c.first_pen, crossing);
    if (c.between.isValid()) {
      over.Brush = Qt::blue;
      over.FillRect(c.between);
    }
    for (TCanvas* canvas : {&over, &alone}) {
      canvas->Brush = c.second_brush;
      draw(*canvas, whole.adjusted(0, 0, 40, 40), thin, rays);
    }
    EXPECT_TRUE(over.Surface() == alone.Surface()) << c.name;
  }
}

TEST(PngIcon, DecodesAsQtsOwnReaderDoesAndOnlyWhenDrawn) {
  QFile file(LAMPE_MAIN_ICON);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray png = file.readAll();
  const QImage decoded = forms::DecodePng(png);
  const QImage by_qt = QImage::fromData(png, "PNG");
  ASSERT_FALSE(by_qt.isNull());
  ASSERT_EQ(decoded.size(), by_qt.size());
  int differing = 0;
  for (int y = 0; y < decoded.height(); ++y) {
    for (int x = 0; x < decoded.width(); ++x) differing += decoded.pixel(x, y) != by_qt.pixel(x, y);
  }
  EXPECT_EQ(differing, 0);

  const QIcon icon = forms::PngIcon(png);
  EXPECT_FALSE(icon.isNull());
  EXPECT_EQ(icon.availableSizes(), QList<QSize>{QSize(256, 256)});
  EXPECT_EQ(icon.pixmap(QSize(32, 32)).size(), QSize(32, 32));

  EXPECT_TRUE(forms::DecodePng("not a PNG").isNull());
  EXPECT_TRUE(forms::DecodePng(png.left(png.size() / 2)).isNull());  // cut short
  EXPECT_TRUE(forms::PngIcon("not a PNG").isNull());
}

}  // namespace
