#include "forms/TTrackBar.h"

#include <QKeyEvent>

TTrackBar::TTrackBar(QWidget* parent) : QSlider(parent) {
  connect(this, &QSlider::valueChanged, this, &TTrackBar::Changed);
}

void TTrackBar::SetPosition(int position) {
  std::exception_ptr failure;
  std::exception_ptr* const outer = nested_failure_;
  nested_failure_ = &failure;
  setValue(position);
  nested_failure_ = outer;
  if (failure) std::rethrow_exception(failure);
}

void TTrackBar::Changed() {
  if (nested_failure_ == nullptr) {
    forms::DispatchEvent(OnChange, this);
    return;
  }
  // Raised inside SetPosition: carried out of Qt's signal and rethrown there.
  try {
    if (OnChange) OnChange(this);
  } catch (...) {
    *nested_failure_ = std::current_exception();
  }
}

void TTrackBar::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
      setValue(value() - singleStep());
      break;
    case Qt::Key_Right:
    case Qt::Key_Down:
      setValue(value() + singleStep());
      break;
    case Qt::Key_PageUp:
      setValue(value() - pageStep());
      break;
    case Qt::Key_PageDown:
      setValue(value() + pageStep());
      break;
    case Qt::Key_Home:
      setValue(minimum());
      break;
    case Qt::Key_End:
      setValue(maximum());
      break;
    default:
      QSlider::keyPressEvent(event);
      return;
  }
  event->accept();
}
