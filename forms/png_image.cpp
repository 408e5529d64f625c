// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#include "forms/png_image.h"

#include <png.h>

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <cstring>

namespace forms {

// Decodes PNG bytes with libpng's simplified API and wraps them in an icon that decodes late.
// PngIcon only stores the bytes; the first request to paint, scale or measure reaches Image(),
// which calls DecodePng and keeps the result for later ones.
QImage DecodePng(const QByteArray& data) {
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&png, data.constData(), static_cast<size_t>(data.size()))) {
    return {};
  }
  // Set between the two reads, so that libpng converts palette, grey or 16-bit files to the four
  // bytes per pixel that QImage is allocated with.
  png.format = PNG_FORMAT_RGBA;
  QImage image(static_cast<int>(png.width), static_cast<int>(png.height), QImage::Format_RGBA8888);
  if (image.isNull() ||
      !png_image_finish_read(&png, nullptr, image.bits(),
                             static_cast<png_int_32>(image.bytesPerLine()), nullptr)) {
    // When the image could not be allocated, the finishing read never ran, and libpng's read state
    // is still held.
    png_image_free(&png);
    return {};
  }
  return image;
}

namespace {

class PngIconEngine : public QIconEngine {
 public:
  explicit PngIconEngine(QByteArray data) : data_(std::move(data)) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
    painter->drawImage(rect, Image());
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
    const QImage& image = Image();
    if (image.isNull()) return {};
    // Keeps the proportions, so the result may be smaller than asked: a 64x32 image at 32x32 gives
    // 32x16.
    return QPixmap::fromImage(image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
  }
  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
    return size.boundedTo(Image().size());
  }
  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {Image().size()}; }
  QIconEngine* clone() const override { return new PngIconEngine(*this); }
  QString key() const override { return QStringLiteral("lampe-png"); }
  bool isNull() override { return Image().isNull(); }

 private:
  const QImage& Image() {
    // A flag, not a null test, so data that fails to decode is tried only once.
    if (!decoded_) {
      image_ = DecodePng(data_);
      decoded_ = true;
    }
    return image_;
  }

  QByteArray data_;
  QImage image_;
  bool decoded_ = false;
};

}  // namespace

// QIcon takes ownership of the engine.
QIcon PngIcon(const QByteArray& data) { return QIcon(new PngIconEngine(data)); }

}  // namespace forms
