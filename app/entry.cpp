// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#include "app/entry.h"

#include <QApplication>
#include <QGuiApplication>
#include <QtGlobal>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/display.h"
#include "app/script_runner.h"
#include "app/text_output.h"
#include "app/application_id.h"
#include "numeric/exceptions.h"
#include "forms/TApplication.h"
#include "ui/Unit1.h"

namespace app {
namespace {

// The command line Qt reads: the program's name and Qt's own options. Qt
// keeps referring to it, so it lives as long as the application.
class QtCommandLine {
 public:
  QtCommandLine(char* program, const std::vector<std::string>& arguments) : words_(arguments) {
    pointers_.push_back(program);
    for (std::string& word : words_) pointers_.push_back(word.data());
    pointers_.push_back(nullptr);
    argc = static_cast<int>(words_.size()) + 1;
  }
  char** argv() { return pointers_.data(); }
  int argc;

 private:
  std::vector<std::string> words_;
  std::vector<char*> pointers_;
};

}  // namespace

int RunWindow(const Options& options, char* program) {
  QtCommandLine command_line(program, options.qt_arguments);
  QGuiApplication::setDesktopFileName(kApplicationId);  // ties the window to its menu entry
  TApplication application(command_line.argc, command_line.argv());
  try {
    {
      WindowSystemGuard guard(WindowSystemFailure(options));
      Application->Initialize();
    }
    SetApplicationMainFormOnTaskBar(Application, true);
    Application->CreateForm(Form1);
    Form1->RestorePlane();
    Application->Run();
  } catch (const lampe::Exception& error) {
    Application->ShowException(error);
  } catch (...) {
    try {
      throw lampe::Exception("");
    } catch (const lampe::Exception& error) {
      Application->ShowException(error);
    }
  }
  return 0;
}

namespace {

// Standard error carries the script's own lines only.
void QuietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) {
    StandardError() << "lampe: " << message.toStdString() << '\n';
  }
}

}  // namespace

int RunScript(const Options& options, char* program) {
  const char* const file = options.script->c_str();
  const bool from_stdin = std::strcmp(file, "-") == 0;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> opened(nullptr, std::fclose);
  if (!from_stdin) {
    // The name is UTF-8 (ArgumentsInUtf8): as a path, it opens on Windows
    // whatever the system's code page, and elsewhere byte for byte.
    const std::filesystem::path path(std::u8string(reinterpret_cast<const char8_t*>(file)));
    std::error_code ignored;
    // A folder would open as a file that reads nothing, as an empty script would.
    if (std::filesystem::is_directory(path, ignored)) {
      errno = EISDIR;
    } else {  // as bytes: its encoding is read from them
#if defined(_WIN32)
      opened.reset(_wfopen(path.c_str(), L"rb"));
#else
      opened.reset(std::fopen(path.c_str(), "rb"));
#endif
    }
    if (!opened) {
      StandardError() << "lampe: cannot read script '" << file << "': " << std::strerror(errno) << '\n';
      return kScriptFailed;
    }
  }
  // Always offscreen: the last -platform on Qt's command line is the one taken.
  std::vector<std::string> qt_arguments = options.qt_arguments;
  qt_arguments.insert(qt_arguments.end(), {"-platform", "offscreen"});
  QtCommandLine command_line(program, qt_arguments);
  qInstallMessageHandler(QuietQtMessages);
  TApplication application(command_line.argc, command_line.argv());
  Application->Initialize();
  Application->CreateForm(Form1);
  Form1->show();
  QApplication::processEvents();  // the first frame, before the first line
  ScriptSettings settings;
  settings.format = options.format == "csv"    ? lampe::OutputFormat::kCsv
                    : options.format == "json" ? lampe::OutputFormat::kJson
                                               : lampe::OutputFormat::kTsv;
  settings.strict = options.strict;
  ScriptRunner runner(*Form1, StandardOutput(), StandardError(), settings);
  FileBytes bytes(opened ? opened.get() : stdin);
  return runner.Run(bytes);
}

}  // namespace app
