// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// The beam sketch on the form's retained surface.
#include <gtest/gtest.h>

#include <QApplication>
#include <cmath>

#include "calc/photometry.h"
#include "tests/support/form_fixture.h"
#include "calc/beam_geometry.h"
#include "ui/beam_sketch.h"

namespace lampe::testing {
namespace {

class Sketch : public FormFixture {
 protected:
  // The apex stands at half the outer height, frame included.
  QPoint Apex() { return QPoint(110, form().Height() / 2); }
  const QImage& Surface() { return form().Canvas()->Surface(); }
  QRgb Pen() { return form().Canvas()->Pen.color().rgb(); }

  // A pen pixel within one pixel of (x, y).
  bool InkNear(int x, int y) {
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        const QPoint p(x + dx, y + dy);
        if (Surface().rect().contains(p) && Surface().pixel(p) == Pen()) return true;
      }
    }
    return false;
  }

  // Walks both lines from the apex at the given half-angle, as geometry has it.
  void ExpectRaysFromApex(double degrees, QPoint apex) {
    const double half = degrees / 2 * M_PI / 180;
    for (int step = 20; step < 600; step += 40) {
      const int x = apex.x() + static_cast<int>(std::lround(step * std::cos(half)));
      const int below = apex.y() + static_cast<int>(std::lround(step * std::sin(half)));
      const int above = apex.y() - static_cast<int>(std::lround(step * std::sin(half)));
      if (x >= Surface().width()) break;
      if (below < Surface().height()) {
        EXPECT_TRUE(InkNear(x, below)) << x << ',' << below;
      }
      if (above >= 0) {
        EXPECT_TRUE(InkNear(x, above)) << x << ',' << above;
      }
    }
  }
};

TEST_F(Sketch, NothingDrawnAtStart) {
  const QRgb background = Surface().pixel(0, 0);
  EXPECT_EQ(Surface().pixel(Apex()), background);
  EXPECT_NE(background, Pen());
}

TEST_F(Sketch, SevenDegreesNearlyHorizontal) {
  form().TrackBar1->setValue(8);
  form().TrackBar1->setValue(7);
  EXPECT_EQ(Surface().pixel(Apex()), Pen());
  ExpectRaysFromApex(7, Apex());
  // 3.5 degrees over 586 pixels: the lines leave at the right edge 36 pixels off.
  EXPECT_TRUE(InkNear(696, Apex().y() + 36));
  EXPECT_TRUE(InkNear(696, Apex().y() - 36));
}

TEST_F(Sketch, FortyFiveDegreesUpperEndAboveTheWindow) {
  form().TrackBar1->setValue(45);
  ExpectRaysFromApex(45, Apex());
  // At the design size dy is about 266.7: the upper end at 254 - 266.7 = -12.7
  // is truncated toward zero, to -12.
  const beam::EndPoints ends = beam::Compute(photometry::OpeningAngleOf(45), 697, 508);
  EXPECT_EQ(ends.apex, (beam::Point{110, 254}));
  EXPECT_EQ(ends.upper.y, -12);
  EXPECT_EQ(ends.lower.y, 254 + 266);
  EXPECT_EQ(ends.lower.x, ends.upper.x);
  EXPECT_GT(ends.lower.x, 697);
}

TEST_F(Sketch, HundredEightyDegreesEndsOnePixelLeftOfTheApex) {
  form().resize(200, 1000);  // tall enough to see both ends
  QApplication::processEvents();
  form().TrackBar1->setValue(180);
  const int cy = Apex().y(), width = form().Width();
  EXPECT_EQ(Surface().pixel(110, cy), Pen());
  EXPECT_EQ(Surface().pixel(109, cy + width), Pen());
  EXPECT_EQ(Surface().pixel(109, cy - width), Pen());
  for (int y = 0; y < Surface().height(); ++y) {
    for (int x = 111; x < Surface().width(); ++x) {
      ASSERT_NE(Surface().pixel(x, y), Pen()) << x << ',' << y;
    }
  }
  const beam::EndPoints ends =
      beam::Compute(photometry::OpeningAngleOf(180), 200, 1000);
  EXPECT_EQ(ends.lower, (beam::Point{109, 700}));
  EXPECT_EQ(ends.upper, (beam::Point{109, 300}));
  // The only angle whose ends lie left of the apex.
  for (int degrees = 7; degrees < 180; ++degrees) {
    EXPECT_GE(beam::Compute(photometry::OpeningAngleOf(degrees), 697, 535).lower.x, 110);
  }
}

TEST_F(Sketch, EnlargingShowsTheLinesToTheirEnds) {
  form().TrackBar1->setValue(45);
  const beam::EndPoints ends = beam::Compute(photometry::OpeningAngleOf(45), form().Width(), form().Height());
  const QPoint apex(ends.apex.x, ends.apex.y), lower(ends.lower.x, ends.lower.y);
  ASSERT_GT(lower.x(), 697 + 40);  // the line ran past the right edge
  // Enlarged at once, and enlarged after being shrunk: the rest of the line shows.
  for (const QSize shrunk : {QSize(697, 508), QSize(300, 200)}) {
    form().resize(shrunk);
    QApplication::processEvents();
    form().resize(1100, 900);
    QApplication::processEvents();
    const QPointF along = QPointF(lower - apex) / double(lower.x() - apex.x());
    for (int x = 700; x <= lower.x(); x += 7) {
      const QPointF point = QPointF(apex) + along * (x - apex.x());
      EXPECT_TRUE(InkNear(x, qRound(point.y()))) << "shrunk to " << shrunk.width() << ": " << x;
    }
    // ... and no further: past its end there is nothing.
    const QPointF beyond = QPointF(apex) + along * (lower.x() + 15 - apex.x());
    EXPECT_FALSE(InkNear(lower.x() + 15, qRound(beyond.y())));
    EXPECT_EQ(Surface().pixel(apex), Pen());  // the apex of the moment of drawing
  }
}

TEST_F(Sketch, ANewSketchLeavesNothingOfTheOldBeyondTheEdge) {
  form().resize(1100, 900);
  QApplication::processEvents();
  form().TrackBar1->setValue(170);  // steep rays, down to y 900 and more
  form().resize(697, 508);
  QApplication::processEvents();
  form().TrackBar1->setValue(7);  // clears the client area and draws flat rays
  const int apex_y = Apex().y();
  form().resize(1100, 900);
  QApplication::processEvents();
  for (int y = 0; y < Surface().height(); ++y) {
    for (int x = 0; x < Surface().width(); ++x) {
      if (x < 697 && y < 508) continue;
      const int slope_y = std::abs(y - apex_y);
      if (Surface().pixel(x, y) == Pen()) {
        ASSERT_LT(slope_y, 50) << "a stale line at " << x << ',' << y;
      }
    }
  }
}

TEST_F(Sketch, OddOuterHeightPutsTheApexAtItsTruncatedHalf) {
  const beam::EndPoints ends = beam::Compute(photometry::OpeningAngleOf(7), 697, 535);
  EXPECT_EQ(ends.apex, (beam::Point{110, 267}));
  form().resize(697, form().height() + ((form().Height() % 2 == 0) ? 1 : 0));
  QApplication::processEvents();
  ASSERT_EQ(form().Height() % 2, 1);
  form().TrackBar1->setValue(8);
  form().TrackBar1->setValue(7);
  const int cy = form().Height() / 2;  // rounded down, not to nearest
  EXPECT_EQ(Surface().pixel(110, cy), Pen());
  EXPECT_NE(Surface().pixel(110, cy + 1), Pen());
  EXPECT_NE(Surface().pixel(110, cy - 1), Pen());
}

TEST_F(Sketch, TheLineExtentsAreStoredAsSingles) {
  // Where cos or sin times the width lies a hair below a whole number, the
  // single store rounds it up to it and the end moves a pixel.
  const auto ends = [](int degrees, int width) {
    return beam::Compute(photometry::OpeningAngleOf(degrees), width, 508);
  };
  EXPECT_EQ(ends(111, 512).lower.x, 400);  // 110 + 289.99999 would give 399
  EXPECT_EQ(ends(23, 797).lower.x, 891);   // 110 + 780.99999 would give 890
  EXPECT_EQ(ends(69, 256).lower.y, 399);   // 254 + 144.99999 would give 398
  EXPECT_EQ(ends(69, 256).upper.y, 109);
}

TEST_F(Sketch, OtherHandlersNeitherClearNorDraw) {
  form().TrackBar1->setValue(45);
  const QImage before = Surface().copy();
  form().TrackBar2->setValue(3);
  form().Button1->click();
  EXPECT_EQ(Surface(), before);
}

TEST_F(Sketch, SurvivesRepaintsAndResizes) {
  form().TrackBar1->setValue(45);
  const QImage drawn = Surface().copy();
  form().hide();
  form().show();
  form().repaint();
  QApplication::processEvents();
  const QImage shown = form().grab().toImage();
  EXPECT_EQ(shown.pixel(Apex()), Pen());
  const int x = 690;  // both lines cross this column clear of the controls
  int inked = 0;
  for (int y = 0; y < drawn.height(); ++y) {
    if (drawn.pixel(x, y) != Pen() || form().childAt(x, y) != nullptr) continue;
    ++inked;
    EXPECT_EQ(shown.pixel(x, y), Pen()) << x << ',' << y;
  }
  EXPECT_GE(inked, 2);

  const QPoint old_apex = Apex();
  form().resize(900, 600);
  QApplication::processEvents();
  EXPECT_EQ(Surface().size(), QSize(900, 600));
  EXPECT_EQ(Surface().pixel(old_apex), Pen());  // the old sketch is kept
  EXPECT_NE(Surface().pixel(Apex()), Pen());
  form().TrackBar1->setValue(46);  // the next sketch takes the new size
  EXPECT_EQ(Surface().pixel(Apex()), Pen());
  EXPECT_NE(Surface().pixel(old_apex), Pen());
}

// The beam passes under the controls: each paints its own background, so
// that where the sketch crosses one, the window shows the control alone, as
// it shows it without a sketch.
TEST_F(Sketch, PassesUnderEveryControl) {
  for (const int degrees : {7, 50, 180}) {
    SCOPED_TRACE(degrees);
    form().TrackBar1->setValue(degrees == 7 ? 8 : 7);
    form().TrackBar1->setValue(degrees);
    const QImage sketched = form().grab().toImage();
    const QImage drawn = Surface().copy();
    beam_sketch::Clear(form());
    const QImage plain = form().grab().toImage();
    int crossed = 0;
    for (const QWidget* control : form().findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (!control->isVisible()) continue;
      const QRect box = control->geometry() & drawn.rect();
      int inked = 0, shown = 0;
      for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
          if (drawn.pixel(x, y) != Pen()) continue;
          ++inked;
          shown += sketched.pixel(x, y) != plain.pixel(x, y);
        }
      }
      EXPECT_EQ(shown, 0) << control->objectName().toStdString() << ": " << shown << " of its "
                          << inked << " pixels under the beam show it";
      crossed += inked > 0;
    }
    if (degrees != 7) {
      EXPECT_GE(crossed, 1);  // wider beams do pass under controls
    }
  }
}

}  // namespace
}  // namespace lampe::testing
