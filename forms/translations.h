// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

// The language of the program's texts. The program's own language is French;
// its translations are Qt Linguist files compiled into it (":/i18n/lampe_xx.qm").
// Qt's own texts (a message box's buttons, a field's context menu) come from
// the system's Qt translations, with the program's as the fallback.
namespace forms {

// French, then the languages of the embedded translations.
QStringList ProgramLanguages();

// The first of the user's interface languages ("de-CH", "en", "C" ...) that
// the program has, as a language code; French when none is.
QString ChooseLanguage(const QStringList& ui_languages);

// Puts the program's texts and Qt's in a language of ProgramLanguages(), in
// place of the one before. Forms built afterwards show it.
void UseLanguage(const QString& language);
QString LanguageInUse();

}  // namespace forms
