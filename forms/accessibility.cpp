// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#include "forms/accessibility.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>

#include "forms/TForm.h"
#include "forms/announcement.h"
#include "forms/docked_panel.h"
#include "forms/TTrackBar.h"

namespace forms {
namespace {

// Gives Qt the accessible interfaces through which assistive technology reads and drives the form
// layer's widgets. Once InstallAccessibility has registered ControlAccessible, Qt passes it a
// widget's class name and gets back an adapter, or null for a class it doesn't handle. Sliders and
// edit fields have adapters of their own; the other widgets need only a role on Qt's stock one.
// The adapters ask the widget on each call and write through its setters, so its change signals
// fire as usual.
class TrackBarAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit TrackBarAccessible(TTrackBar* slider) : QAccessibleWidget(slider, QAccessible::Slider) {}

  // The cast comes before the conversion to void*: the value interface is a second base at its own
  // address, and a pointer to the whole object would be read as the wrong type.
  void* interface_cast(QAccessible::InterfaceType type) override {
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
    // The gap between the two lowest positions: if they report 10 and 12 the step is 2, even where
    // the scale widens further up.
    return ValueAt(Slider().minimum() + 1) - ValueAt(Slider().minimum());
  }

  // Moves to the position whose reported value is nearest to the one asked.
  void setCurrentValue(const QVariant& wanted) override {
    TTrackBar& slider = Slider();
    const double target = wanted.toDouble();
    int best = slider.minimum();
    for (int position = slider.minimum(); position <= slider.maximum(); ++position) {
      // Strictly nearer, so a tie keeps the lower position: with 10, 20 and 30 reported and 15
      // asked, 20 is no nearer than 10 and the first stays. Scanning every position assumes
      // nothing about AccessibleValueOf, not even that it rises.
      if (std::abs(ValueAt(position) - target) < std::abs(ValueAt(best) - target)) best = position;
    }
    // Not SetPosition, which rethrows a failure of OnChange to its caller: here the change goes
    // through DispatchEvent, which keeps the exception out of Qt's accessibility code.
    slider.setValue(best);
  }

 private:
  TTrackBar& Slider() const { return *static_cast<TTrackBar*>(widget()); }
  int ValueAt(int position) const {
    return Slider().AccessibleValueOf ? Slider().AccessibleValueOf(position) : position;
  }
};

// An edit field as a screen reader reads it: Qt's own line edit gives zero-
// length attribute runs, after which a screen reader drops the last character
// of the value; here the whole text is one run, without attributes.
class EditAccessible : public QAccessibleWidget,
                       public QAccessibleTextInterface,
                       public QAccessibleEditableTextInterface {
 public:
  explicit EditAccessible(QLineEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = !Edit().isReadOnly();
    state.readOnly = Edit().isReadOnly();
    state.selectableText = true;
    return state;
  }

  QString text(QAccessible::Text type) const override {
    if (type == QAccessible::Value) return Edit().text();
    return QAccessibleWidget::text(type);
  }
  void setText(QAccessible::Text type, const QString& text) override {
    if (type == QAccessible::Value) {
      Edit().setText(text);
    } else {
      QAccessibleWidget::setText(type, text);
    }
  }

  // The text interface, from the line edit's own.
  void selection(int index, int* start, int* end) const override {
    *start = *end = 0;
    // The zeros set above are the answer for no selection and for an index other than 0.
    if (index != 0 || !Edit().hasSelectedText()) return;
    *start = Edit().selectionStart();
    *end = Edit().selectionEnd();
  }
  int selectionCount() const override { return Edit().hasSelectedText() ? 1 : 0; }
  void addSelection(int start, int end) override { setSelection(0, start, end); }
  void removeSelection(int index) override {
    if (index == 0) Edit().deselect();
  }
  void setSelection(int index, int start, int end) override {
    // QLineEdit wants a length, not an end: 2 to 5 becomes start 2, length 3.
    if (index == 0) Edit().setSelection(start, end - start);
  }
  int cursorPosition() const override { return Edit().cursorPosition(); }
  void setCursorPosition(int position) override { Edit().setCursorPosition(position); }
  QString text(int start, int end) const override { return Edit().text().mid(start, end - start); }
  int characterCount() const override { return static_cast<int>(Edit().text().size()); }
  QRect characterRect(int offset) const override {
    const QLineEdit& edit = Edit();
    const QFontMetrics metrics = edit.fontMetrics();
    const QString text = edit.text();
    const QRect contents = edit.contentsRect();
    const int x = contents.left() + metrics.horizontalAdvance(text.left(offset));
    // Past the last character there is nothing to measure, so the rectangle is one pixel wide.
    const int width = offset < text.size() ? metrics.horizontalAdvance(text.at(offset)) : 1;
    return QRect(edit.mapToGlobal(QPoint(x, contents.top())), QSize(width, contents.height()));
  }
  int offsetAtPoint(const QPoint& point) const override {
    return Edit().cursorPositionAt(Edit().mapFromGlobal(point));
  }
  void scrollToSubstring(int start, int end) override {
    // QLineEdit scrolls to keep its cursor in view: the end is shown first, then the start, which
    // wins if both don't fit. The cursor stays at the start.
    Edit().setCursorPosition(end);
    Edit().setCursorPosition(start);
  }
  QString attributes(int /*offset*/, int* start, int* end) const override {
    *start = 0;
    *end = characterCount();
    return QString();
  }

  void deleteText(int start, int end) override { replaceText(start, end, QString()); }
  void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
  // Deleting and inserting come here too: in "12,5", replacing 2 to 3 by "." gives "12.5". setText
  // clears the undo history and emits textChanged, but not textEdited.
  void replaceText(int start, int end, const QString& text) override {
    QString whole = Edit().text();
    Edit().setText(whole.replace(start, end - start, text));
  }

 private:
  QLineEdit& Edit() const { return *static_cast<QLineEdit*>(widget()); }
};

// The names are those of the meta-objects, hence the namespaces, and each must match its cast. For
// a class answered with null Qt tries the base class's name next, so a class derived from TForm is
// still a window.
QAccessibleInterface* ControlAccessible(const QString& class_name, QObject* object) {
  if (class_name == QLatin1String("TTrackBar")) {
    return new TrackBarAccessible(static_cast<TTrackBar*>(object));
  }
  if (class_name == QLatin1String("TEdit")) return new EditAccessible(static_cast<QLineEdit*>(object));
  if (class_name == QLatin1String("forms::Announcement")) {
    return new QAccessibleWidget(static_cast<Announcement*>(object), QAccessible::Notification);
  }
  if (class_name == QLatin1String("TForm")) {
    return new QAccessibleWidget(static_cast<TForm*>(object), QAccessible::Window);
  }
  if (class_name == QLatin1String("forms::DockedPanel")) {
    return new QAccessibleWidget(static_cast<DockedPanel*>(object), QAccessible::Grouping);
  }
  return nullptr;
}

}  // namespace

// Qt asks the factory installed last first, so this one goes before those already there.
void InstallAccessibility() { QAccessible::installFactory(ControlAccessible); }

}  // namespace forms
