// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// The form's scroll bars at their edges: a window wider but shorter than the
// layout, one narrower and taller by less than a scroll bar's width, and one
// smaller than the control the focus goes to.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <QStyle>

#include "tests/support/form_fixture.h"

namespace lampe::testing {
namespace {

class ScrollEdges : public FormFixture {
 protected:
  const QScrollBar* Bar(Qt::Orientation orientation) {
    for (const QScrollBar* bar : form().findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly)) {
      if (bar->orientation() == orientation && bar->isVisible()) return bar;
    }
    return nullptr;
  }
  int Extent() {
    return form().style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &form());
  }
  void ResizeTo(int width, int height) {
    form().resize(width, height);
    QApplication::processEvents();
  }
};

// Each bar shows where its direction does not fit, counting the room the
// other bar takes, and scrolls exactly the part that does not show.
TEST_F(ScrollEdges, EachBarShowsWhereItsDirectionDoesNotFit) {
  const int extent = Extent();
  const struct {
    const char* what;
    int width, height;
    bool across, down;
  } cases[] = {
      {"as designed", 697, 508, false, false},
      {"wider but shorter", 800, 400, false, true},
      {"wider by less than a bar, shorter", 697 + extent / 2, 400, true, true},
      {"narrower, taller by less than a bar", 600, 508 + extent / 2, true, true},
      {"narrower, taller by a bar", 600, 508 + extent, true, false},
      {"narrower and shorter", 600, 400, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ResizeTo(c.width, c.height);
    const QScrollBar* across = Bar(Qt::Horizontal);
    const QScrollBar* down = Bar(Qt::Vertical);
    EXPECT_EQ(across != nullptr, c.across);
    EXPECT_EQ(down != nullptr, c.down);
    const int view_width = c.width - (down != nullptr ? extent : 0);
    const int view_height = c.height - (across != nullptr ? extent : 0);
    if (across != nullptr) {
      EXPECT_EQ(across->maximum(), 697 - view_width);
    }
    if (down != nullptr) {
      EXPECT_EQ(down->maximum(), 508 - view_height);
    }
    EXPECT_EQ(form().ClientRect(), QRect(0, 0, std::max(697, c.width), std::max(508, c.height)));
  }
}

// The angle slider is 313 pixels tall: in a view shorter than that, the focus
// going to it shows its top, where its first positions are.
TEST_F(ScrollEdges, AControlTallerThanTheViewShowsItsTop) {
  TForm1& f = form();
  f.Edit5->setFocus();
  ResizeTo(300, 200);
  f.TrackBar1->setFocus();
  QApplication::processEvents();
  const QRect designed(40, 160, f.TrackBar1->width(), f.TrackBar1->height());
  ASSERT_GT(designed.height(), 200 - Extent());
  EXPECT_EQ(f.ScrollPosition().y(), designed.y());
  EXPECT_EQ(f.TrackBar1->pos().y(), 0);
  // Back to the power, its caption comes into view with it: the caption's top,
  // 8 on the client area, at the window's top.
  f.Edit5->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(f.ScrollPosition().y(), 8);
  EXPECT_EQ(f.StaticText4->y(), 0);
}

}  // namespace
}  // namespace lampe::testing
