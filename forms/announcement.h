// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QWidget>

namespace forms {

// A notification that shows nothing: what it says reaches a screen reader as
// a notification shown anew with the words as its name, which screen readers
// read out whatever has the focus (a status bar's new name is not read while
// the focus is elsewhere).
class Announcement : public QWidget {
  Q_OBJECT

 public:
  explicit Announcement(QWidget* parent);

  // Said once; the same words said again are heard again.
  void Say(const QString& words);
};

}  // namespace forms
