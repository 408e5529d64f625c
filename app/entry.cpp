#include "app/entry.h"

#include <QApplication>
#include <QGuiApplication>
#include <QtGlobal>
#include <cstring>
#include <fstream>
#include <iostream>

#include "app/script_runner.h"
#include "app/version.h"
#include "calc/exceptions.h"
#include "forms/TApplication.h"
#include "ui/Unit1.h"

namespace app {

int RunWindow(int argc, char** argv) {
  QGuiApplication::setDesktopFileName(kApplicationId);  // ties the window to its menu entry
  TApplication application(argc, argv);
  try {
    Application->Initialize();
    SetApplicationMainFormOnTaskBar(Application, true);
    Application->CreateForm(Form1);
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
    std::cerr << "lampe: " << message.toStdString() << std::endl;
  }
}

}  // namespace

int RunScript(const char* file, char* program) {
  const bool from_stdin = std::strcmp(file, "-") == 0;
  std::ifstream opened;
  if (!from_stdin) {
    opened.open(file);
    if (!opened) {
      std::cerr << "lampe: cannot read script '" << file << "': " << std::strerror(errno) << '\n';
      return kScriptFailed;
    }
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(QuietQtMessages);
  int argc = 1;
  char* argv[] = {program, nullptr};
  TApplication application(argc, argv);
  Application->Initialize();
  Application->CreateForm(Form1);
  Form1->show();
  QApplication::processEvents();  // the first frame, before the first line
  ScriptRunner runner(*Form1, std::cout, std::cerr);
  return runner.Run(from_stdin ? std::cin : opened);
}

}  // namespace app
