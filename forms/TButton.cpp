#include "forms/TButton.h"

TButton::TButton(QWidget* parent) : QPushButton(parent) {
  connect(this, &QPushButton::clicked, this, [this] { forms::DispatchEvent(OnClick, this); });
}
