// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#include "forms/accessibility.h"

#include <QAccessibleWidget>

#include "forms/TForm.h"
#include "forms/announcement.h"
#include "forms/TTrackBar.h"

namespace forms {
namespace {

// Gives Qt's accessibility layer interfaces for the form's controls, picked by class name once
// InstallAccessibility has registered the factory. The slider's interface speaks in the values of
// AccessibleValueOf while the slider keeps positions, so setting a value means searching for its
// position. Values are computed afresh at each query, so a change of scale leaves nothing stale
// here.
class TrackBarAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit TrackBarAccessible(TTrackBar* slider) : QAccessibleWidget(slider, QAccessible::Slider) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    // The cast picks the right base: the two bases lie at different addresses, and a void pointer
    // can't be adjusted afterwards.
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QString text(QAccessible::Text type) const override {
    if (type == QAccessible::Value) return QString::number(Slider().AccessibleValue());
    return QAccessibleWidget::text(type);
  }

  QVariant currentValue() const override { return Slider().AccessibleValue(); }
  QVariant minimumValue() const override { return ValueAt(Slider().minimum()); }
  QVariant maximumValue() const override { return ValueAt(Slider().maximum()); }
  QVariant minimumStepSize() const override {
    // Measured on the first step only: values 50, 53, 60 give 3.
    return ValueAt(Slider().minimum() + 1) - ValueAt(Slider().minimum());
  }

  // Moves to the position whose reported value is nearest to the one asked.
  void setCurrentValue(const QVariant& wanted) override {
    TTrackBar& slider = Slider();
    const double target = wanted.toDouble();
    int best = slider.minimum();
    for (int position = slider.minimum(); position <= slider.maximum(); ++position) {
      // Tries every position, so the values need not rise evenly or at all. On a tie the lower
      // position stays: 15 asked between 10 and 20 gives 10.
      if (std::abs(ValueAt(position) - target) < std::abs(ValueAt(best) - target)) best = position;
    }
    // Emits valueChanged when the position differs, so OnChange runs as for a key press.
    slider.setValue(best);
  }

 private:
  TTrackBar& Slider() const { return *static_cast<TTrackBar*>(widget()); }
  int ValueAt(int position) const {
    return Slider().AccessibleValueOf ? Slider().AccessibleValueOf(position) : position;
  }
};

QAccessibleInterface* ControlAccessible(const QString& class_name, QObject* object) {
  if (class_name == QLatin1String("TTrackBar")) {
    return new TrackBarAccessible(static_cast<TTrackBar*>(object));
  }
  if (class_name == QLatin1String("forms::Announcement")) {
    return new QAccessibleWidget(static_cast<Announcement*>(object), QAccessible::StatusBar);
  }
  if (class_name == QLatin1String("TForm")) {
    return new QAccessibleWidget(static_cast<TForm*>(object), QAccessible::Window);
  }
  // Null lets Qt go on to the base class's name, so a class derived from TForm still gets the
  // window role.
  return nullptr;
}

}  // namespace

void InstallAccessibility() { QAccessible::installFactory(ControlAccessible); }

}  // namespace forms
