// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#include "forms/announcement.h"

#include <QAccessible>

namespace forms {

Announcement::Announcement(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Announcement"));
  setGeometry(0, 0, 0, 0);  // in the accessible tree, never on screen
  setFocusPolicy(Qt::NoFocus);
}

void Announcement::Say(const QString& words) {
  // Hidden and shown again, with its new name: the showing is what a screen
  // reader presents, the same words twice included.
  hide();
  if (words == accessibleName()) {
    QAccessibleEvent again(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&again);
  } else {
    setAccessibleName(words);
  }
  show();
}

}  // namespace forms
