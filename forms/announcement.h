// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QWidget>

namespace forms {

// A status line that shows nothing: what it says reaches a screen reader as
// the new name of an object whose role is a status bar, which screen readers
// read out when it changes (AT-SPI's property change of the name).
class Announcement : public QWidget {
  Q_OBJECT

 public:
  explicit Announcement(QWidget* parent);

  // Said once; the same words said again are heard again.
  void Say(const QString& words);
};

}  // namespace forms
