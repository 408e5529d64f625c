// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// The window in each of its languages: every caption, the title, the button,
// the check box, the menu and the messages read through the widgets, each
// caption within its designed box; the language chosen from the user's list.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>

#include "forms/translations.h"
#include "tests/support/form_fixture.h"

namespace lampe::testing {
namespace {

struct WindowTexts {
  const char* language;
  const char* title;
  std::vector<const char*> captions;  // StaticText1 ... StaticText9
  const char* button;
  const char* check_box;
  const char* copy;
  const char* about;
  const char* plane;  // "Plan éclairé"
  const char* export_lamp;  // "Exporter…"
  const char* open_luminaire, *recent_luminaires;  // "Ouvrir un luminaire…", "Luminaires récents"
  // Typed into the power (the efficacy for the too large one), then a move.
  const char* not_a_number;   // "abc"
  const char* separator;      // the other separator's "0.3"
  const char* out_of_range;   // "1E5000"
  const char* too_large;      // "1E39", in the efficacy
  const char* too_small;      // "-1E39"
};

const std::vector<WindowTexts>& TextsOfEachLanguage() {
  static const std::vector<WindowTexts> languages = {
      {"fr",
       "modéle lampe QLV204",
       {"Surface(m²)", "Angle solide(sr)", "Angle d'ouverture(°)", "Puissance(w)",
        "Efficacité lumineuse(lm/W)", "Flux lumineux(lm)", "Intensité lumineux(cd)", "Distance (cm)",
        "Eclairement (lux)"},
       "change l'echelle",
       "cône exact",
       "Copier les résultats",
       "À propos de lampe",
       "Plan éclairé",
       "Exporter…",
       "Ouvrir un luminaire…",
       "Luminaires récents",
       "Puissance(w)\u00a0: «\u00a0abc\u00a0» n'est pas un nombre valide.",
       "Puissance(w)\u00a0: «\u00a00.3\u00a0» n'est pas un nombre valide\u00a0; le séparateur décimal "
       "est «\u00a0,\u00a0».",
       "Puissance(w)\u00a0: «\u00a01E5000\u00a0» est hors de la plage des nombres.",
       "Efficacité lumineuse(lm/W)\u00a0: «\u00a01E39\u00a0» est trop grand\u00a0: au plus "
       "3,40282346638529E38.",
       "Efficacité lumineuse(lm/W)\u00a0: «\u00a0-1E39\u00a0» est trop petit\u00a0: au moins "
       "-3,40282346638529E38."},
      {"en",
       "Lamp model QLV204",
       {"Area (m²)", "Solid angle (sr)", "Opening angle (°)", "Power (W)",
        "Luminous efficacy (lm/W)", "Luminous flux (lm)", "Luminous intensity (cd)", "Distance (cm)",
        "Illuminance (lx)"},
       "Change scale",
       "Exact cone",
       "Copy results",
       "About lampe",
       "Lit plane",
       "Export…",
       "Open a luminaire…",
       "Recent luminaires",
       "Power (W): “abc” is not a valid number.",
       "Power (W): “0.3” is not a valid number; the decimal separator is “,”.",
       "Power (W): “1E5000” is outside the range of numbers.",
       "Luminous efficacy (lm/W): “1E39” is too large: at most 3,40282346638529E38.",
       "Luminous efficacy (lm/W): “-1E39” is too small: at least -3,40282346638529E38."},
      {"de",
       "Lampenmodell QLV204",
       {"Fläche (m²)", "Raumwinkel (sr)", "Öffnungswinkel (°)", "Leistung (W)",
        "Lichtausbeute (lm/W)", "Lichtstrom (lm)", "Lichtstärke (cd)", "Abstand (cm)",
        "Beleuchtungsstärke (lx)"},
       "Skala wechseln",
       "Exakter Kegel",
       "Ergebnisse kopieren",
       "Über lampe",
       "Beleuchtete Ebene",
       "Exportieren…",
       "Leuchte öffnen…",
       "Zuletzt geöffnete Leuchten",
       "Leistung (W): „abc“ ist keine gültige Zahl.",
       "Leistung (W): „0.3“ ist keine gültige Zahl; das Dezimaltrennzeichen ist „,“.",
       "Leistung (W): „1E5000“ liegt außerhalb des Zahlenbereichs.",
       "Lichtausbeute (lm/W): „1E39“ ist zu groß: höchstens 3,40282346638529E38.",
       "Lichtausbeute (lm/W): „-1E39“ ist zu klein: mindestens -3,40282346638529E38."},
  };
  return languages;
}

class Languages : public FormFixture, public ::testing::WithParamInterface<WindowTexts> {
 protected:
  void SetUp() override {
    forms::UseLanguage(GetParam().language);
    FormFixture::SetUp();
  }
  void TearDown() override {
    FormFixture::TearDown();
    forms::UseLanguage("fr");
  }

  std::vector<TStaticText*> Captions() {
    return {form().StaticText1, form().StaticText2, form().StaticText3,
            form().StaticText4, form().StaticText5, form().StaticText6,
            form().StaticText7, form().StaticText8, form().StaticText9};
  }

  // The message a text typed into a field gives at the next move of the angle.
  std::string MessageFor(Field field, const char* text) {
    CreateForm(',');
    form().EditOf(field)->setText(QString::fromUtf8(text));
    form().TrackBar1->setValue(30);
    return messages.size() == 1 ? messages[0] : "(" + std::to_string(messages.size()) + " messages)";
  }
};

TEST_P(Languages, TheWindowShowsItsTextsInTheLanguage) {
  const WindowTexts& texts = GetParam();
  EXPECT_EQ(forms::LanguageInUse().toStdString(), texts.language);
  EXPECT_EQ(form().windowTitle().toStdString(), texts.title);
  const std::vector<TStaticText*> captions = Captions();
  for (std::size_t i = 0; i < captions.size(); ++i) {
    EXPECT_EQ(captions[i]->text().toStdString(), texts.captions[i]) << "StaticText" << i + 1;
  }
  EXPECT_EQ(form().Button1->text().toStdString(), texts.button);
  EXPECT_EQ(form().CheckBox1->text().toStdString(), texts.check_box);
  // The sliders are named by the captions of their fields.
  EXPECT_EQ(form().TrackBar1->accessibleName().toStdString(), texts.captions[2]);
  EXPECT_EQ(form().TrackBar2->accessibleName().toStdString(), texts.captions[7]);
  std::vector<std::string> menu;
  for (const QAction* action : form().actions()) menu.push_back(action->text().toStdString());
  EXPECT_EQ(menu, (std::vector<std::string>{texts.copy, texts.about, texts.plane, texts.export_lamp,
                                            texts.open_luminaire, texts.recent_luminaires}));
}

TEST_P(Languages, EveryKindOfMessageIsInTheLanguageAndNamesTheTranslatedField) {
  const WindowTexts& texts = GetParam();
  EXPECT_EQ(MessageFor(Field::Edit5, "abc"), texts.not_a_number);
  EXPECT_EQ(MessageFor(Field::Edit5, "0.3"), texts.separator);
  EXPECT_EQ(MessageFor(Field::Edit5, "1E5000"), texts.out_of_range);
  EXPECT_EQ(MessageFor(Field::Edit6, "1E39"), texts.too_large);
  EXPECT_EQ(MessageFor(Field::Edit6, "-1E39"), texts.too_small);
}

// Measured in the window's own font at the design size: a caption wider than
// its box would be cut at its right edge.
TEST_P(Languages, EveryTextFitsItsBoxAtTheDesignSize) {
  for (TStaticText* caption : Captions()) {
    EXPECT_LE(caption->fontMetrics().horizontalAdvance(caption->text()),
              caption->contentsRect().width())
        << caption->objectName().toStdString() << " " << caption->text().toStdString();
  }
  EXPECT_LE(form().Button1->sizeHint().width(), form().Button1->width());
  EXPECT_LE(form().CheckBox1->sizeHint().width(), form().CheckBox1->width());
}

// A caption grown to its translation stays on the form and covers no other
// control.
TEST_P(Languages, EveryCaptionStaysClearOfTheOtherControls) {
  for (TStaticText* caption : Captions()) {
    const QRect box = caption->geometry();
    EXPECT_TRUE(form().rect().contains(box)) << caption->objectName().toStdString();
    for (const QWidget* other : form().findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (other == caption || !other->isVisible()) continue;
      EXPECT_FALSE(box.intersects(other->geometry()))
          << caption->text().toStdString() << " covers " << other->objectName().toStdString();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EachLanguage, Languages, ::testing::ValuesIn(TextsOfEachLanguage()),
                         [](const auto& test) { return std::string(test.param.language); });

TEST(LanguageChoice, TheFirstOfTheUsersLanguagesThatTheProgramHas) {
  struct Case {
    QStringList ui_languages;
    const char* chosen;
  };
  const Case cases[] = {
      {{"de-CH", "de-Latn-CH", "de"}, "de"},
      {{"en-GB", "en"}, "en"},
      {{"pt-BR", "en-US"}, "en"},   // no Portuguese: the next one
      {{"fr-FR", "en-US"}, "fr"},   // French is the program's own
      {{"de_AT"}, "de"},
      {{"EN"}, "en"},
      {{"pt", "pt-BR"}, "fr"},      // nothing the program has
      {{"C"}, "fr"},
      {{}, "fr"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(forms::ChooseLanguage(c.ui_languages).toStdString(), c.chosen)
        << c.ui_languages.join(',').toStdString();
  }
  EXPECT_EQ(forms::ProgramLanguages(), (QStringList{"fr", "de", "en"}));
}

// Qt's own texts (a field's context menu, a message box's buttons) follow,
// from the system's Qt translations.
TEST(LanguageChoice, QtsOwnTextsFollowTheLanguage) {
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  if (!QFile::exists(folder + "/qtbase_de.qm")) GTEST_SKIP() << "no Qt translations in " << folder.toStdString();
  forms::UseLanguage("de");
  EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Copy").toStdString(), "&Kopieren");
  forms::UseLanguage("fr");
  EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Copy").toStdString(), "Cop&ier");
  forms::UseLanguage("xx");  // unknown: French
  EXPECT_EQ(forms::LanguageInUse().toStdString(), "fr");
}

}  // namespace
}  // namespace lampe::testing
