// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#include "forms/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace forms {
namespace {

constexpr char kSourceLanguage[] = "fr";
constexpr char kProgramTranslations[] = ":/i18n";

// Qt's own texts that the program's translations carry too, for a system
// without Qt's translations of that language.
[[maybe_unused]] constexpr const char* kQtTextsTranslatedHere[] = {
    QT_TRANSLATE_NOOP("QPlatformTheme", "OK"),
};

struct Installed {
  QString language = kSourceLanguage;
  std::unique_ptr<QTranslator> program;
  std::unique_ptr<QTranslator> qt;
};

Installed& Current() {
  static Installed installed;
  return installed;
}

void Remove(std::unique_ptr<QTranslator>& translator) {
  if (translator) QCoreApplication::removeTranslator(translator.get());
  translator.reset();
}

std::unique_ptr<QTranslator> Loaded(const QString& file, const QString& folder) {
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(file, folder)) return nullptr;
  QCoreApplication::installTranslator(translator.get());
  return translator;
}

}  // namespace

QStringList ProgramLanguages() {
  // Matched by hand: a name filter would compile a regular expression, and
  // load the whole of PCRE, a third of a megabyte, into every start.
  QStringList languages{kSourceLanguage};
  for (const QString& file : QDir(kProgramTranslations).entryList(QDir::Files)) {
    if (file.startsWith(u"lampe_") && file.endsWith(u".qm") && file.size() > 9) {
      languages << file.mid(6, file.size() - 9);  // lampe_xx.qm
    }
  }
  return languages;
}

QString ChooseLanguage(const QStringList& ui_languages) {
  const QStringList available = ProgramLanguages();
  for (const QString& tag : ui_languages) {
    const QString language = tag.section('-', 0, 0).section('_', 0, 0).toLower();
    if (available.contains(language)) return language;
  }
  return kSourceLanguage;
}

void UseLanguage(const QString& language) {
  Installed& installed = Current();
  Remove(installed.qt);
  Remove(installed.program);
  installed.language = ProgramLanguages().contains(language) ? language : kSourceLanguage;
  // Searched last to first: Qt's own file, where the system has it, before
  // the program's.
  if (installed.language != kSourceLanguage) {
    installed.program = Loaded("lampe_" + installed.language, kProgramTranslations);
  }
  installed.qt =
      Loaded("qtbase_" + installed.language, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

QString LanguageInUse() { return Current().language; }

}  // namespace forms
