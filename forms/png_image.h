// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QIcon>
#include <QImage>

namespace forms {

// Decodes PNG data without Qt's image readers, whose first use scans every
// image-format plug-in on the system. A null image when the data is no PNG.
QImage DecodePng(const QByteArray& data);

// An icon from PNG data, decoded by DecodePng the first time it is drawn:
// a window that never shows its icon (offscreen) never pays for it.
QIcon PngIcon(const QByteArray& data);

}  // namespace forms
