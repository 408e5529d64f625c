// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#include "forms/locale_settings.h"

#include <QLocale>

namespace forms {

char SystemDecimalSeparator() {
  const QString separator = QLocale::system().decimalPoint();
  if (separator.size() == 1 && separator[0].unicode() > 0x20 && separator[0].unicode() < 0x7F) {
    return static_cast<char>(separator[0].unicode());
  }
  return '.';
}

}  // namespace forms
