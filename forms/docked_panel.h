// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QFrame>

namespace forms {

// A panel a form docks in its window (TForm::ShowDocked): framed, filled
// with the window's colour over the form's drawing, and for a screen reader
// a panel named by its title, not a window of its own.
class DockedPanel : public QFrame {
  Q_OBJECT

 public:
  explicit DockedPanel(QWidget* form) : QFrame(form) {
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
  }
};

}  // namespace forms
