#include "forms/TForm.h"

#include <QPainter>

TForm::TForm(QWidget* owner) : QWidget(owner), canvas_(*this) {}

void TForm::setFontName(const QString& family) {
  QFont chosen = font();
  chosen.setFamilies({family});
  chosen.setStyleHint(QFont::SansSerif);  // the fallback where the family is missing
  setFont(chosen);
}

void TForm::setFontHeight(int pixels) {
  QFont chosen = font();
  chosen.setPixelSize(pixels);
  setFont(chosen);
}

void TForm::paintEvent(QPaintEvent* /*event*/) {
  canvas_.Resize();  // a move to a screen of another pixel ratio
  QPainter painter(this);
  painter.drawImage(QPointF(0, 0), canvas_.Surface());
}

void TForm::resizeEvent(QResizeEvent* event) {
  canvas_.Resize();
  QWidget::resizeEvent(event);
}
