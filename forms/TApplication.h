// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QApplication;
class QWidget;

// The application object: owns Qt's application and the forms, runs the
// message loop and shows the exceptions that handlers raise.
class TApplication {
 public:
  using ExceptionDisplay = std::function<void(const std::string& message)>;

  TApplication(int& argc, char** argv);
  ~TApplication();
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  void Initialize();

  // Creates a form; the first one created becomes the main form.
  template <class Form>
  void CreateForm(Form*& reference) {
    reference = new Form(nullptr);
    Adopt(reference);
  }

  // Shows the main form and runs the message loop until it is closed.
  void Run();

  // A modal message box titled with the application's name, unless another
  // display was installed (the script runner writes to standard error).
  void ShowException(const std::exception& error);
  void SetExceptionDisplay(ExceptionDisplay display);


 private:
  void Adopt(QWidget* form);

  int& argc_;
  char** argv_;
  std::unique_ptr<QApplication> qt_;
  std::vector<std::unique_ptr<QWidget>> forms_;  // the first is the main form
  QWidget* main_form_ = nullptr;
  ExceptionDisplay exception_display_;
};

// The single application object of the process.
extern TApplication* Application;

// Asks that the main form, not a hidden window, stand for the program on the
// task bar. Qt has no hidden application window, so the main form always does.
inline void SetApplicationMainFormOnTaskBar(TApplication* /*application*/, bool /*value*/) {}
