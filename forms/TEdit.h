#pragma once

#include <QLineEdit>
#include <string>
#include <string_view>

// A single-line edit field whose text is the program's UTF-8 text.
class TEdit : public QLineEdit {
  Q_OBJECT

 public:
  explicit TEdit(QWidget* parent = nullptr) : QLineEdit(parent) {}

  std::string Text() const;
  void SetText(std::string_view text);
};
