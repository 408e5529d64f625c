#pragma once

#include <QByteArray>
#include <QImage>

namespace forms {

// Decodes PNG data without Qt's image readers, whose first use scans every
// image-format plug-in on the system. A null image when the data is no PNG.
QImage DecodePng(const QByteArray& data);

}  // namespace forms
