// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <memory>
#include <string>
#include <vector>

#include "numeric/format_settings.h"
#include "forms/TApplication.h"
#include "ui/Unit1.h"

namespace lampe::testing {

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
