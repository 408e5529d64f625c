// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <memory>
#include <string>
#include <vector>

#include "forms/TApplication.h"
#include "numeric/format_settings.h"
#include "ui/Unit1.h"

namespace lampe::testing {

// The texts of Edit1 ... Edit9, in order.
inline std::vector<std::string> FieldTexts(const TForm1& f) {
  std::vector<std::string> texts;
  for (const TEdit* edit :
       {f.Edit1, f.Edit2, f.Edit3, f.Edit4, f.Edit5, f.Edit6, f.Edit7, f.Edit8, f.Edit9}) {
    texts.push_back(edit->Text());
  }
  return texts;
}

// A fresh Form1, shown offscreen, under a chosen separator, with the
// application's messages collected instead of shown in a box.
class FormFixture : public ::testing::Test {
 protected:
  void CreateForm(char separator = ',') {
    SetDecimalSeparator(separator);
    messages.clear();
    Unit1State() = Calculator{};
    form_ = std::make_unique<TForm1>();
    Form1 = form_.get();
    Application->SetExceptionDisplay([this](const std::string& m) { messages.push_back(m); });
    form_->show();
    QApplication::processEvents();
  }
  void SetUp() override { CreateForm(); }
  void TearDown() override {
    Application->SetExceptionDisplay(nullptr);
    Form1 = nullptr;
    form_.reset();
    SetDecimalSeparator(',');
  }

  TForm1& form() { return *form_; }

  std::vector<std::string> messages;

 private:
  std::unique_ptr<TForm1> form_;
};

}  // namespace lampe::testing
