// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace forms {

// Writes `bytes` to a temporary file beside `path`, flushes it and renames it
// over `path` only once it is whole: a full disk or a refused folder leaves
// the file that was there byte for byte as it was, and no temporary file.
// Returns an empty string on success, else why it failed, in the program's
// language ("le disque est plein").
QString SaveWhole(const QString& path, const QByteArray& bytes);

// The same for an image, encoded in `format` ("png", "jpg" ...) first.
QString SaveWhole(const QString& path, const QImage& image, const char* format);

// "Impossible d'écrire FILE : REASON.", the message of a failed SaveWhole.
QString CannotWrite(const QString& path, const QString& reason);

}  // namespace forms
