// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#include "forms/whole_file.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>

#if defined(_WIN32)
#include <windows.h>
#endif

namespace forms {
namespace {

// Saves bytes or an encoded image so that the target is replaced whole or not at all, and words a
// failure for the user. The image overload encodes into memory and hands over to the byte
// overload, which writes through QSaveFile. When a step fails, the system's error code is turned
// into a translated reason, which CannotWrite can put into a full message.
QString Translated(const char* text) { return QCoreApplication::translate("WholeFile", text); }

// The system's last error, as close to the failed call as Qt lets us read it.
int LastError() {
#if defined(_WIN32)
  return static_cast<int>(GetLastError());
#else
  return errno;
#endif
}

// Success doesn't reset the system's error, so an old code could pass for the cause of a failure
// Qt found by itself. With 0, ReasonOf falls through to Qt's own text.
void ClearLastError() {
#if defined(_WIN32)
  SetLastError(0);
#else
  errno = 0;
#endif
}

// What a user can act on; Qt's own words for anything rarer.
QString ReasonOf(int error, const QSaveFile& file) {
#if defined(_WIN32)
  switch (error) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return Translated(QT_TRANSLATE_NOOP("WholeFile", "le disque est plein"));
    case ERROR_ACCESS_DENIED: return Translated(QT_TRANSLATE_NOOP("WholeFile", "permission refusée"));
    case ERROR_WRITE_PROTECT:
      return Translated(QT_TRANSLATE_NOOP("WholeFile", "le système de fichiers est en lecture seule"));
    case ERROR_PATH_NOT_FOUND: return Translated(QT_TRANSLATE_NOOP("WholeFile", "le dossier n'existe pas"));
  }
#else
  switch (error) {
    case ENOSPC:
    case EDQUOT: return Translated(QT_TRANSLATE_NOOP("WholeFile", "le disque est plein"));
    case EACCES:
    case EPERM: return Translated(QT_TRANSLATE_NOOP("WholeFile", "permission refusée"));
    case EROFS:
      return Translated(QT_TRANSLATE_NOOP("WholeFile", "le système de fichiers est en lecture seule"));
    case ENOENT:
    case ENOTDIR: return Translated(QT_TRANSLATE_NOOP("WholeFile", "le dossier n'existe pas"));
  }
#endif
  return file.errorString();
}

}  // namespace

QString SaveWhole(const QString& path, const QByteArray& bytes) {
  const QFileInfo target(path);
  if (target.isDir()) return Translated(QT_TRANSLATE_NOOP("WholeFile", "c'est un dossier"));
  if (!target.absoluteDir().exists()) {
    return Translated(QT_TRANSLATE_NOOP("WholeFile", "le dossier n'existe pas"));
  }
  QSaveFile file(path);
  ClearLastError();
  if (!file.open(QIODevice::WriteOnly)) return ReasonOf(LastError(), file);
  // The flush hands Qt's buffer to the system, so that a full disk shows here, before the rename.
  if (file.write(bytes) != bytes.size() || !file.flush()) {
    // Read before the clean-up, whose own system calls may overwrite it.
    const int error = LastError();
    file.cancelWriting();
    file.commit();  // removes the temporary file
    return ReasonOf(error, file);
  }
  ClearLastError();
  if (!file.commit()) return ReasonOf(LastError(), file);
  return {};
}

QString SaveWhole(const QString& path, const QImage& image, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // Encoded in memory first: if this fails, the target hasn't been touched.
  if (!image.save(&buffer, format)) {
    return Translated(QT_TRANSLATE_NOOP("WholeFile", "l'image n'a pas pu être codée"));
  }
  return SaveWhole(path, bytes);
}

QString CannotWrite(const QString& path, const QString& reason) {
  // Both arguments go in with one call: with two, a "%2" within the path would be taken for the
  // reason's place.
  return Translated(QT_TRANSLATE_NOOP("WholeFile", "Impossible d'écrire %1 : %2."))
      .arg(QDir::toNativeSeparators(path), reason);
}

}  // namespace forms
