// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#include "forms/TApplication.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QIcon>
#include <QLocale>
#include <QMessageBox>
#include <QWidget>

#include "forms/accessibility.h"
#include "forms/locale_settings.h"
#include "forms/png_image.h"
#include "forms/text.h"
#include "forms/translations.h"
#include "numeric/exceptions.h"
#include "numeric/format_settings.h"

TApplication* Application = nullptr;

TApplication::TApplication(int& argc, char** argv) : argc_(argc), argv_(argv) {
  Application = this;
}

TApplication::~TApplication() {
  forms_.clear();  // the forms go before Qt's application
  qt_.reset();
  if (Application == this) Application = nullptr;
}

namespace {

// Where a Tahoma lies outside the folders the platform reads: on Windows the
// user's own fonts (installed "for me alone"); elsewhere Debian's fonts-wine,
// which keeps one outside fontconfig's paths. Never a path of another system.
QStringList TahomaFiles() {
#if defined(Q_OS_WIN)
  const QString windows = qEnvironmentVariable("WINDIR", QStringLiteral("C:\\Windows"));
  QStringList files = {windows + QStringLiteral("\\Fonts\\tahoma.ttf")};
  if (const QString local = qEnvironmentVariable("LOCALAPPDATA"); !local.isEmpty()) {
    files << local + QStringLiteral("\\Microsoft\\Windows\\Fonts\\tahoma.ttf");
  }
  return files;
#else
  return {QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"),
          QStringLiteral("/usr/share/fonts/truetype/wine/tahoma.ttf")};
#endif
}

// The form asks for Tahoma. Where there is none, on Windows a sans-serif face
// of the system's stands in for it, one that has the Latin letters: never the
// platform's last resort, which may draw boxes (elsewhere fontconfig chooses
// such a face itself). The families are asked as
// the system lists them: hasFamily() would first resolve the name through
// fontconfig's aliases, a large part of the start-up.
void MakeTahomaAvailable() {
  const QStringList families = QFontDatabase::families();
  if (families.contains(QStringLiteral("Tahoma"))) return;
  for (const QString& path : TahomaFiles()) {
    if (QFile::exists(path) && QFontDatabase::addApplicationFont(path) >= 0) return;
  }
#if defined(Q_OS_WIN)
  QString stand_in;
  for (const char* family : {"Segoe UI", "Verdana", "Arial", "Microsoft Sans Serif", "DejaVu Sans",
                             "Liberation Sans", "Noto Sans"}) {
    if (families.contains(QLatin1String(family))) {
      stand_in = QLatin1String(family);
      break;
    }
  }
  for (auto family = families.begin(); stand_in.isEmpty() && family != families.end(); ++family) {
    if (QFontDatabase::writingSystems(*family).contains(QFontDatabase::Latin) &&
        !QFontDatabase::isFixedPitch(*family)) {
      stand_in = *family;
    }
  }
  if (!stand_in.isEmpty()) QFont::insertSubstitution(QStringLiteral("Tahoma"), stand_in);
#endif
}

}  // namespace

// Starts Qt's application and takes the user's format settings, as the
// program's start-up does before any form exists.
void TApplication::Initialize() {
  if (qt_) return;
#if defined(Q_OS_WIN)
  // The offscreen platform of the scripts reads fonts only from
  // QT_QPA_FONTDIR (or a folder beside Qt's DLLs): Windows' own, unless the
  // user named one.
  if (!qEnvironmentVariableIsSet("QT_QPA_FONTDIR")) {
    const QString windows = qEnvironmentVariable("WINDIR", QStringLiteral("C:\\Windows"));
    qputenv("QT_QPA_FONTDIR", (windows + QStringLiteral("\\Fonts")).toLocal8Bit());
  }
#endif
  qt_ = std::make_unique<QApplication>(argc_, argv_);
  lampe::SetDecimalSeparator(forms::SystemDecimalSeparator());
  forms::UseLanguage(forms::ChooseLanguage(QLocale::system().uiLanguages()));
  MakeTahomaAvailable();
  forms::InstallAccessibility();
  // The program's main icon, when the executable carries one.
  if (QFile icon(":/MAINICON.png"); icon.open(QIODevice::ReadOnly)) {
    QApplication::setWindowIcon(forms::PngIcon(icon.readAll()));
  }
}

void TApplication::Adopt(QWidget* form) {
  forms_.emplace_back(form);
  if (main_form_ == nullptr) main_form_ = form;
}

void TApplication::Run() {
  if (main_form_ == nullptr) return;
  main_form_->show();
  QApplication::exec();
}

void TApplication::SetExceptionDisplay(ExceptionDisplay display) {
  exception_display_ = std::move(display);
}

void TApplication::ShowException(const std::exception& error) {
  const std::string message = error.what();
  if (exception_display_) {
    exception_display_(message);
    return;
  }
  QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), forms::ToQString(message),
                  QMessageBox::Ok, main_form_);
  box.exec();
}
