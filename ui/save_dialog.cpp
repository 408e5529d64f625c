// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#include "ui/save_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
// Asks where to save a file, with one settings key carrying the folder from each accepted dialog
// to the next.
constexpr char kSaveFolder[] = "dialogs/saveFolder";
}  // namespace

QString AskFileToSave(QWidget* parent, const QString& title, const QString& name, const QString& filters,
                      QString* chosen_filter) {
  QString folder = UserSettings().value(QLatin1String(kSaveFolder)).toString();
  // A remembered folder may since have been deleted or unmounted, so it is checked again at each
  // call.
  if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
    folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QFileInfo(folder).isDir()) folder = QDir::homePath();  // a home without a Documents folder
  }
  const QString file =
      QFileDialog::getSaveFileName(parent, title, QDir(folder).filePath(name), filters, chosen_filter);
  // Choosing /a/b/plan.csv stores /a/b, before the caller has written anything; a cancel keeps the
  // earlier folder.
  if (!file.isEmpty()) UserSettings().setValue(QLatin1String(kSaveFolder), QFileInfo(file).absolutePath());
  return file;
}
