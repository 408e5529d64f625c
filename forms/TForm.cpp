// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#include "forms/TForm.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>
#include <QWindow>
#include <algorithm>

namespace forms {

QPoint PositionWithin(const QRect& frame, const QRect& area) {
  const auto along = [](int start, int length, int area_start, int area_length) {
    if (length >= area_length) return area_start;
    return std::clamp(start, area_start, area_start + area_length - length);
  };
  return {along(frame.x(), frame.width(), area.x(), area.width()),
          along(frame.y(), frame.height(), area.y(), area.height())};
}

}  // namespace forms

TForm::TForm(QWidget* owner) : QWidget(owner), canvas_(*this) {
  // A control the user moves the focus to out of view is scrolled into it,
  // with its caption. The focus that comes back with the window itself (the
  // window opened or activated) scrolls nothing: the window opens at the top
  // left, and comes back as it was left.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget* before, QWidget* now) {
    if (before == nullptr || now == nullptr || now == this || !isAncestorOf(now) || IsScrollPart(now)) {
      return;
    }
    QRect shown(now->mapTo(this, QPoint(0, 0)) + scroll_, now->size());
    for (const QLabel* caption : findChildren<QLabel*>()) {
      if (caption->buddy() == now) shown |= QRect(caption->mapTo(this, QPoint(0, 0)) + scroll_, caption->size());
    }
    EnsureVisible(shown);
  });
}

QSize TForm::ClientSize() const {
  return designed_.isValid() ? ContentSize().expandedTo(size()) : size();
}

bool TForm::DockedBeside() const {
  // By the panel's least width, which its figures do not change: a table
  // grown by a digit does not send the panel below.
  return docked_ != nullptr && width() >= designed_.width() + docked_->minimumSizeHint().width();
}

QSize TForm::ContentSize() const {
  if (docked_ == nullptr) return designed_;
  const QSize least = docked_->minimumSizeHint();
  if (DockedBeside()) {
    return {designed_.width() + least.width(), std::max(designed_.height(), least.height())};
  }
  return {std::max(designed_.width(), least.width()), designed_.height() + least.height()};
}

int TForm::WidthBelow(int panel_width) const {
  // Short of the width that would take the panel beside the form.
  return std::min(std::max(designed_.width(), panel_width),
                  designed_.width() + docked_->minimumSizeHint().width() - 1);
}

void TForm::PlaceDocked() {
  if (docked_ == nullptr) return;
  const QSize client = ClientSize();
  // Below, as wide as the window shows (the form may be wider), so that
  // the panel arranges itself for what is seen.
  const int below = std::max(docked_->minimumSizeHint().width(), ViewSize().width());
  const QRect place = DockedBeside()
                          ? QRect(designed_.width(), 0, client.width() - designed_.width(), client.height())
                          : QRect(0, designed_.height(), below, client.height() - designed_.height());
  docked_->setGeometry(place.translated(-scroll_));
}

void TForm::ShowDocked(QWidget* panel) {
  if (docked_ == panel) return;
  if (docked_ != nullptr) HideDocked();
  if (!designed_.isValid()) designed_ = size();
  undocked_ = geometry();
  docked_ = panel;
  panel->setParent(this);
  // As large as both want, within the screen: beside where there is room
  // for the panel as it would be, else below.
  const QSize room = Room();
  const QSize hint = panel->sizeHint();
  QSize wanted = room.width() >= designed_.width() + hint.width()
                     ? QSize(designed_.width() + hint.width(), std::max(designed_.height(), hint.height()))
                     : QSize(WidthBelow(hint.width()), designed_.height() + hint.height());
  wanted = wanted.boundedTo(room).expandedTo(size());
  panel->show();
  resize(wanted);
  Relayout();
  Relayout();  // again, once the panel has arranged itself for its width
  if (isVisible()) KeepOnScreen();
  // On a screen too small for both, the client area scrolls to the panel.
  EnsureVisible(QRect(panel->pos() + scroll_, panel->minimumSizeHint()));
}

void TForm::HideDocked() {
  if (docked_ == nullptr) return;
  docked_->hide();
  docked_ = nullptr;
  // Back where it was, as large as it was: the panel moved it to fit.
  if (!isMaximized() && !isFullScreen()) setGeometry(undocked_);
  Relayout();
  update();
}

void TForm::setFontName(const QString& family) {
  QFont chosen = font();
  chosen.setFamilies({family});
  chosen.setStyleHint(QFont::SansSerif);  // the fallback where the family is missing
#if defined(Q_OS_WIN)
  // Windows hints glyphs in both directions by default, which rounds every
  // advance up to whole pixels and widens a caption by a character. Vertical
  // hinting only is what Linux desktops do, and what the layout was made with.
  chosen.setHintingPreference(QFont::PreferVerticalHinting);
#endif
  setFont(chosen);
}

void TForm::setFontHeight(int pixels) {
  QFont chosen = font();
  chosen.setPixelSize(pixels);
  setFont(chosen);
}

QMargins TForm::FrameMargins() const {
  // From the platform window: QWidget::frameGeometry() now and then misses,
  // for good, a frame that the window manager adds just after the map, and
  // reports an empty rectangle.
  return windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
}

void TForm::KeepOnScreen() {
  const QRect client = geometry();
  const QMargins margins = FrameMargins();
  const QRect shown = client.marginsAdded(margins);
  QScreen* screen = QGuiApplication::screenAt(shown.topLeft());
  if (screen == nullptr) screen = this->screen();
  if (screen == nullptr) return;
  const QRect area = screen->availableGeometry();
  // Larger than the area: as large as it, the client area scrolling.
  const QSize fits = client.size()
                         .boundedTo(area.size().shrunkBy(margins))
                         .expandedTo(QSize(1, 1));
  const QRect frame = QRect(client.topLeft(), fits).marginsAdded(margins);
  const QPoint position = forms::PositionWithin(frame, area);
  const QRect placed(position + QPoint(margins.left(), margins.top()), fits);
  if (placed != client) setGeometry(placed);
}

bool TForm::IsScrollPart(const QWidget* widget) const {
  return widget == across_ || widget == down_ || widget == corner_;
}

QSize TForm::ViewSize() const {
  const auto shown = [](const QScrollBar* bar) { return bar != nullptr && bar->isVisible(); };
  return {width() - (shown(down_) ? down_->width() : 0),
          height() - (shown(across_) ? across_->height() : 0)};
}

void TForm::EnsureVisible(const QRect& rect) {
  const auto bring = [](QScrollBar* bar, int start, int length, int view) {
    if (bar == nullptr || !bar->isVisible()) return;
    if (start < bar->value()) {
      bar->setValue(start);
    } else if (start + length > bar->value() + view) {
      bar->setValue(std::min(start, start + length - view));
    }
  };
  const QSize view = ViewSize();
  bring(across_, rect.x(), rect.width(), view.width());
  bring(down_, rect.y(), rect.height(), view.height());
}

void TForm::UpdateScrollBars() {
  if (!designed_.isValid()) return;
  const QSize content = ContentSize();
  const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
  bool across = width() < content.width(), down = height() < content.height();
  if (across && !down) down = height() - extent < content.height();
  if (down && !across) across = width() - extent < content.width();
  if (!across && !down && across_ == nullptr) return;  // fits, as it mostly does
  const QSize view(width() - (down ? extent : 0), height() - (across ? extent : 0));
  const auto place = [this](QScrollBar*& bar, Qt::Orientation orientation, bool shown, int length,
                            int seen, QRect geometry) {
    if (bar == nullptr) {
      bar = new QScrollBar(orientation, this);
      connect(bar, &QScrollBar::valueChanged, this, [this, orientation](int value) {
        ScrollTo(orientation == Qt::Horizontal ? QPoint(value, scroll_.y())
                                               : QPoint(scroll_.x(), value));
      });
    }
    bar->setRange(0, shown ? length - seen : 0);
    bar->setPageStep(seen);
    bar->setSingleStep(20);
    bar->setGeometry(geometry);
    bar->setVisible(shown);
    bar->raise();
  };
  place(across_, Qt::Horizontal, across, content.width(), view.width(),
        QRect(0, height() - extent, view.width(), extent));
  place(down_, Qt::Vertical, down, content.height(), view.height(),
        QRect(width() - extent, 0, extent, view.height()));
  if (corner_ == nullptr) {
    corner_ = new QWidget(this);
    corner_->setAutoFillBackground(true);
  }
  corner_->setGeometry(view.width(), view.height(), extent, extent);
  corner_->setVisible(across && down);
  corner_->raise();
  ScrollTo(QPoint(across_->value(), down_->value()));
}

void TForm::Relayout() {
  canvas_.Resize(ClientSize());
  UpdateScrollBars();
  PlaceDocked();
}

void TForm::ScrollTo(QPoint position) {
  const QPoint delta = position - scroll_;
  if (delta.isNull()) return;
  scroll_ = position;
  for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (!IsScrollPart(child) && !child->isWindow()) child->move(child->pos() - delta);
  }
  canvas_.SetOrigin(scroll_);
  update();
}

QSize TForm::Room() const {
  const QScreen* shown = screen();
  return shown != nullptr ? shown->availableGeometry().size().shrunkBy(FrameMargins()) : size();
}

bool TForm::event(QEvent* event) {
  // The docked panel asks for another size: its content changed. The
  // window grows across for a wider panel where the screen has room (its
  // figures came, or grew by a digit), and never shrinks by itself.
  if (event->type() == QEvent::LayoutRequest && docked_ != nullptr) {
    const int hint = docked_->sizeHint().width();
    const int wanted = std::min(DockedBeside() ? designed_.width() + hint : WidthBelow(hint), Room().width());
    if (wanted > width() && !isMaximized() && !isFullScreen()) {
      resize(wanted, height());
      if (isVisible()) KeepOnScreen();
    }
    Relayout();
  }
  return QWidget::event(event);
}

void TForm::wheelEvent(QWheelEvent* event) {
  // Over the client area (a slider takes its own): the scroll bar of the
  // wheel's direction, if it shows.
  QScrollBar* bar = event->angleDelta().y() != 0 ? down_ : across_;
  if (bar != nullptr && bar->isVisible()) {
    QApplication::sendEvent(bar, event);
    return;
  }
  QWidget::wheelEvent(event);
}

void TForm::showEvent(QShowEvent* event) {
  if (placement_ == Placement::kNotShown && isWindow()) {
    if (!designed_.isValid()) designed_ = size();
    KeepOnScreen();
    placement_ = Placement::kAwaitingFrame;
  }
  QWidget::showEvent(event);
}

void TForm::paintEvent(QPaintEvent* /*event*/) {
  // A window manager adds its frame once the window is mapped; by the first
  // paint its size is known, and the window fits on the screen with it.
  if (placement_ == Placement::kAwaitingFrame) {
    placement_ = Placement::kDone;
    KeepOnScreen();
  }
  QPainter painter(this);
  canvas_.PaintOn(painter, QPointF(-scroll_));
}

void TForm::resizeEvent(QResizeEvent* event) {
  Relayout();
  QWidget::resizeEvent(event);
}
