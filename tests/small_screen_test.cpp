// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// The window on a screen smaller than it: at QT_SCALE_FACTOR=2 the designed
// 1394 x 1016 device pixels do not fit on a 1280 x 800 screen, so the window
// opens at the screen's available size and its client area scrolls.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include "tests/support/form_fixture.h"

namespace lampe::testing {
namespace {

class SmallScreen : public FormFixture {
 protected:
  QScrollBar* Bar(Qt::Orientation orientation) {
    for (QScrollBar* bar : form().findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly)) {
      if (bar->orientation() == orientation) return bar;
    }
    return nullptr;
  }
  // The part of the window that the client area shows through.
  QRect View() {
    QScrollBar* across = Bar(Qt::Horizontal);
    QScrollBar* down = Bar(Qt::Vertical);
    return QRect(0, 0, form().width() - (down && down->isVisible() ? down->width() : 0),
                 form().height() - (across && across->isVisible() ? across->height() : 0));
  }
};

TEST_F(SmallScreen, TheWindowOpensWithinTheAvailableAreaWithScrollBars) {
  const QRect area = form().screen()->availableGeometry();
  ASSERT_LT(area.height(), 2 * 508) << "the test's screen must be smaller than the window";
  EXPECT_TRUE(area.contains(form().frameGeometry()))
      << form().frameGeometry().width() << 'x' << form().frameGeometry().height();
  EXPECT_EQ(form().ClientRect(), QRect(0, 0, 697, 508));  // the client area keeps its size
  ASSERT_NE(Bar(Qt::Vertical), nullptr);
  EXPECT_TRUE(Bar(Qt::Vertical)->isVisible());
  EXPECT_GT(Bar(Qt::Vertical)->maximum(), 0);
}

TEST_F(SmallScreen, TheIlluminanceCanBeScrolledIntoViewAndTheControlsKeepTheirPlaces) {
  TForm1& f = form();
  ASSERT_FALSE(View().contains(f.Edit9->geometry())) << "Edit9 starts out of view";
  // The keyboard takes it into view.
  f.Edit9->setFocus();
  QApplication::processEvents();
  EXPECT_TRUE(View().contains(f.Edit9->geometry()));
  const QPoint scroll = f.ScrollPosition();
  EXPECT_NE(scroll, QPoint(0, 0));
  EXPECT_EQ(f.Edit9->pos() + scroll, QPoint(288, 472));  // its place on the client area
  EXPECT_EQ(f.Edit5->pos() + scroll, QPoint(143, 31));
  // The wheel over the form scrolls it back up.
  QWheelEvent up(QPointF(600, 300), f.mapToGlobal(QPointF(600, 300)), QPoint(), QPoint(0, 120 * 20),
                 Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(&f, &up);
  EXPECT_EQ(f.ScrollPosition().y(), 0);
  EXPECT_EQ(f.Edit5->pos().y(), 31);
}

TEST_F(SmallScreen, TheSketchKeepsItsPlaceOnTheClientAreaAndItsApexTheOuterHeight) {
  TForm1& f = form();
  f.TrackBar1->setValue(45);
  const int cy = f.Height() / 2;  // half the outer height, as the window now is
  const QImage& surface = f.Canvas()->Surface();
  EXPECT_EQ(surface.size(), QSize(2 * 697, 2 * 508));  // the whole client area, at device pixels
  EXPECT_EQ(surface.pixel(2 * 110, 2 * cy), f.Canvas()->Pen.color().rgb());
  // Scrolled, the window shows the sketch where the client area has it,
  // wherever no control lies over it.
  f.Edit9->setFocus();
  QApplication::processEvents();
  ASSERT_NE(f.ScrollPosition(), QPoint(0, 0));
  const QImage shown = f.grab().toImage();
  int seen = 0;
  for (int y = 0; y < 508; ++y) {
    for (int x = 0; x < 697; ++x) {
      const QPoint view = QPoint(x, y) - f.ScrollPosition();
      if (surface.pixel(2 * x, 2 * y) != f.Canvas()->Pen.color().rgb() || !View().contains(view) ||
          f.childAt(view) != nullptr) {
        continue;
      }
      ++seen;
      EXPECT_EQ(shown.pixel(2 * view.x(), 2 * view.y()), f.Canvas()->Pen.color().rgb()) << x << ',' << y;
    }
  }
  EXPECT_GE(seen, 100);
  EXPECT_TRUE(messages.empty());
}

}  // namespace
}  // namespace lampe::testing
