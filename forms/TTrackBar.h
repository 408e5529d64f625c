#pragma once

#include <QSlider>
#include <exception>

#include "forms/event_dispatch.h"

// A slider whose OnChange follows every change of its position: each step of
// a drag, each key, and SetPosition.
class TTrackBar : public QSlider {
  Q_OBJECT

 public:
  explicit TTrackBar(QWidget* parent = nullptr);

  int Position() const { return value(); }

  // Clamps to the range and stores; when the position changed, runs OnChange
  // before returning. A failure of that handler is the caller's failure.
  void SetPosition(int position);

  EventHandler OnChange;

 protected:
  // Left and Up lower the position by the line size, Right and Down raise
  // it, PageUp and PageDown by the page size, Home and End go to the ends:
  // the same on both orientations.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Changed();

  std::exception_ptr* nested_failure_ = nullptr;
};
