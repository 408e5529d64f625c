// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// The lampe program as a user runs it: options, exit codes, the tour.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#if defined(_WIN32)
#include <windows.h>

#include <cwchar>
#endif

#include "tests/support/program_run.h"

namespace {

using Environment = lampe::testing::EnvironmentChanges;
using Outcome = lampe::testing::ProgramOutcome;  // status -1: still running when stopped
constexpr std::nullopt_t kUnset = std::nullopt;

// Runs lampe with `arguments`, from the source folder, with the changes to
// this process's environment and the standard input given. A cross-built
// lampe runs through its emulator, named as CMake names it (its words
// joined by '|').
Outcome Lampe(const std::vector<std::string>& arguments, const Environment& changes = {},
              const std::string& input = "", int stop_after_ms = 120000) {
  std::vector<std::string> command;
  std::string launcher = LAMPE_LAUNCHER;
  for (std::size_t start = 0; start < launcher.size();) {
    const std::size_t end = std::min(launcher.find('|', start), launcher.size());
    command.push_back(launcher.substr(start, end - start));
    start = end + 1;
  }
  command.push_back(LAMPE_BINARY);
  command.insert(command.end(), arguments.begin(), arguments.end());
  return lampe::testing::RunProgram(command, changes, LAMPE_SOURCE_DIR, input, stop_after_ms);
}

int Lines(const std::string& text, char first) {
  int count = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if ((i == 0 || text[i - 1] == '\n') && text[i] == first) ++count;
  }
  return count;
}

// On Linux the program's locale and language come from the environment
// (LANG, LC_NUMERIC, LC_ALL, LANGUAGE), which a test sets for each run. On
// Windows they are the user's own, which the system gives every program the
// user starts: Cli.TheUsersLocaleAndLanguage checks those instead.
#if defined(_WIN32)
constexpr bool kLocaleFromEnvironment = false;
constexpr bool kX11Displays = false;
#else
constexpr bool kLocaleFromEnvironment = true;
constexpr bool kX11Displays = true;
#endif
constexpr const char* kLocaleIsTheUsers =
    "on Windows the locale and the language are the user's, not a program's environment";

// The message for a luminous efficacy of "x", in each of the program's languages.
const std::map<std::string, std::string> kEfficacyNotANumber = {
    {"fr", "error: Efficacité lumineuse(lm/W)\u00A0: «\u00A0x\u00A0» n'est pas un nombre valide.\n"},
    {"en", "error: Luminous efficacy (lm/W): “x” is not a valid number.\n"},
    {"de", "error: Lichtausbeute (lm/W): „x“ ist keine gültige Zahl.\n"},
};

// The language a script's messages are in when the test sets none: French
// on Linux (CTest gives every test LANGUAGE=fr); the user's on Windows, if
// the program has it.
std::string ExpectedLanguage() {
#if defined(_WIN32)
  // The user's locale, then the interface languages, most preferred first
  // ("de-DE\0en-US\0\0"), as Qt lists them for the system's locale.
  wchar_t locale[LOCALE_NAME_MAX_LENGTH] = {};
  GetUserDefaultLocaleName(locale, LOCALE_NAME_MAX_LENGTH);
  ULONG count = 0, size = 0;
  GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &size);
  std::wstring names(size, L'\0');
  GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, names.data(), &size);
  names = std::wstring(locale) + L'\0' + names;
  for (const wchar_t* name = names.c_str(); *name != 0; name += std::wcslen(name) + 1) {
    const std::wstring language(name, std::wcscspn(name, L"-"));
    if (language == L"fr" || language == L"en" || language == L"de") {
      return std::string(language.begin(), language.end());
    }
  }
  return "fr";
#else
  return "fr";
#endif
}

// The decimal separator of the user's Windows settings, as the system gives
// it; one that is not an ASCII character gives the point. ('.' elsewhere.)
char UsersSeparator() {
#if defined(_WIN32)
  wchar_t decimal[8] = {};
  GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, decimal, 8);
  return decimal[1] == 0 && decimal[0] > 0x20 && decimal[0] < 0x7F ? static_cast<char>(decimal[0]) : '.';
#else
  return '.';
#endif
}

const Environment kNoDisplay = {
    {"DISPLAY", kUnset}, {"WAYLAND_DISPLAY", kUnset}, {"QT_QPA_PLATFORM", kUnset}};
const Environment kLocaleFromLang = {{"LC_ALL", kUnset}, {"LC_NUMERIC", kUnset}};

Environment With(Environment base, const Environment& more) {
  for (const auto& [name, value] : more) base[name] = value;
  return base;
}

TEST(Cli, HelpAndVersionNeedNoDisplay) {
  const Outcome help = Lampe({"--help"}, kNoDisplay);
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.output.find("--script"), std::string::npos);
  const Outcome version = Lampe({"--version"}, kNoDisplay);
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.output.rfind("lampe ", 0), 0u) << version.output;
}

TEST(Cli, UnknownOptionIsOneLine) {
  const Outcome bad = Lampe({"--colour"});
  EXPECT_EQ(bad.status, 2);
  EXPECT_EQ(bad.errors, "lampe: unknown option '--colour'; see 'lampe --help'\n");
  const Outcome no_file = Lampe({"--script"});
  EXPECT_EQ(no_file.status, 2);
  EXPECT_EQ(std::count(no_file.errors.begin(), no_file.errors.end(), '\n'), 1) << no_file.errors;
  EXPECT_EQ(Lampe({"-style"}).status, 2);  // a Qt option without its value
}

// Without a window system: one line that says how to run headless, status 1,
// never Qt's abort.
TEST(Cli, NoDisplaySaysSoInOneLine) {
  if (!kX11Displays) GTEST_SKIP() << "Windows has no display to miss: its desktop is always there";
  const Environment no_window = {{"WAYLAND_DISPLAY", kUnset}, {"QT_QPA_PLATFORM", kUnset}};
  const struct {
    std::optional<std::string> display;
    const char* says;
  } cases[] = {
      {kUnset, "lampe: no display found (DISPLAY and WAYLAND_DISPLAY are unset)"},
      {":99", "lampe: cannot open display ':99'"},  // no such server
      {":99.0", "lampe: cannot open display ':99.0'"},  // with a screen
      {"127.0.0.1:97", "lampe: cannot open display '127.0.0.1:97'"},  // remote: Qt tries
  };
  for (const auto& c : cases) {
    const Outcome outcome = Lampe({}, With(no_window, {{"DISPLAY", c.display}}));
    EXPECT_EQ(outcome.status, 1) << c.display.value_or("no DISPLAY");
    EXPECT_EQ(outcome.errors, std::string(c.says) + "; to run without one: lampe --script FILE\n")
        << c.display.value_or("no DISPLAY");
  }
  // -display is checked as DISPLAY would be.
  const Outcome display = Lampe({"-display", ":98"}, With(no_window, {{"DISPLAY", ":0"}}));
  EXPECT_EQ(display.errors, "lampe: cannot open display ':98'; to run without one: lampe --script FILE\n");
}

// A platform Qt cannot start fails in one line too, on every system.
TEST(Cli, APlatformQtCannotStartIsOneLine) {
  const Outcome platform = Lampe({"-platform", "nosuchplatform"}, kNoDisplay);
  EXPECT_EQ(platform.status, 1);
  EXPECT_EQ(platform.errors, "lampe: cannot open the window system; to run without one: lampe --script FILE\n");
}

// Qt's own options reach Qt, and the window starts without scanning Qt's
// image-format plug-ins for its icon.
TEST(Cli, QtOptionsReachQtAndTheIconNeedsNoImagePlugins) {
  const Outcome run = Lampe({"-platform", "offscreen", "-style", "Fusion", "-reverse"},
                            With(kNoDisplay, {{"QT_DEBUG_PLUGINS", "1"}, {"QT_FORCE_STDERR_LOGGING", "1"}}),
                            "", 3000);
  EXPECT_EQ(run.status, -1) << run.errors;  // the window ran until stopped
#if defined(_WIN32)
  const char* const offscreen = "qoffscreen.dll\" loaded library";
#else
  const char* const offscreen = "libqoffscreen.so\" loaded library";
#endif
  EXPECT_NE(run.errors.find(offscreen), std::string::npos) << run.errors;
  EXPECT_EQ(run.errors.find("/imageformats"), std::string::npos) << run.errors;
  EXPECT_EQ(run.errors.find("/iconengines"), std::string::npos) << run.errors;
}

const char* const kThirtyDegrees = "angle 30\nprint\n";

TEST(Cli, ALocaleWhoseSeparatorIsNotASCIIFallsBackToThePoint) {
  if (!kLocaleFromEnvironment) GTEST_SKIP() << kLocaleIsTheUsers;
  const Outcome arabic =
      Lampe({"--script", "-"}, With(kLocaleFromLang, {{"LANG", "ar_EG.UTF-8"}}), kThirtyDegrees);
  EXPECT_EQ(arabic.status, 0);
  EXPECT_NE(arabic.output.find("Edit5\t0.3\n"), std::string::npos) << arabic.output;
  EXPECT_NE(arabic.output.find("Edit7\t8.00000012715657\n"), std::string::npos) << arabic.output;
}

// A French user's tour: set by LANG on Linux, the user's own on Windows.
TEST(Cli, TourRunsHeadlessAndPrintsTheFields) {
  const char separator = kLocaleFromEnvironment ? ',' : UsersSeparator();
  const Outcome tour = Lampe({"--script", "examples/tour.txt"},
                             With(With(kNoDisplay, kLocaleFromLang), {{"LANG", "fr_FR.UTF-8"}}));
  EXPECT_EQ(tour.status, 0);
  EXPECT_GE(Lines(tour.output, 'E'), 9 * 4);
  EXPECT_NE(tour.output.find(std::string("Edit7\t8") + separator + "00000012715657\n"), std::string::npos)
      << tour.output;
  EXPECT_NE(tour.output.find(std::string("Edit5\t0") + separator + "3\n"), std::string::npos);
}

TEST(Cli, LocaleDecidesTheSeparator) {
  if (!kLocaleFromEnvironment) GTEST_SKIP() << kLocaleIsTheUsers;
  const auto run = [](const Environment& locale) {
    return Lampe({"--script", "-"}, With(kLocaleFromLang, locale), kThirtyDegrees).output;
  };
  EXPECT_NE(run({{"LANG", "fr_FR.UTF-8"}}).find("Edit2\t1,04719758033752"), std::string::npos);
  EXPECT_NE(run({{"LANG", "en_US.UTF-8"}}).find("Edit2\t1.04719758033752"), std::string::npos);
  if (!kX11Displays) return;  // wine makes the locale from LANG alone
  EXPECT_NE(run({{"LANG", "en_US.UTF-8"}, {"LC_NUMERIC", "de_DE.UTF-8"}}).find("Edit5\t0,3"),
            std::string::npos);
}

#if defined(_WIN32)
// On Windows the separator is the user's own, as the system's locale has it
// (a separator that is not one ASCII character gives the point), and the
// messages are in the user's language.
TEST(Cli, TheUsersLocaleAndLanguage) {
  const char separator = UsersSeparator();
  const Outcome run = Lampe({"--script", "-"}, {}, std::string("type Edit6 x\n") + kThirtyDegrees);
  EXPECT_NE(run.output.find(std::string("Edit2\t1") + separator + "04719758033752\n"), std::string::npos)
      << run.output;
  EXPECT_EQ(run.errors, kEfficacyNotANumber.at(ExpectedLanguage()));
}
#endif

// A script's messages are in the language in use; its field names and its
// own diagnostics are not translated. French, and any language the program
// has no translation for, give the program's French texts.
// --help in the language the window would take, French where the user's is
// none of the program's.
TEST(Cli, HelpFollowsTheLanguage) {
  if (!kLocaleFromEnvironment) GTEST_SKIP() << kLocaleIsTheUsers;
  const struct {
    const char* language;
    const char* lang;
    const char* start;
    const char* option;
  } cases[] = {{"", "fr_FR.UTF-8", "Usage : lampe", "  --script FICHIER  faire tourner la fenêtre"},
               {"", "C", "Usage : lampe", "  --strict       un script qui a montré un message"},
               {"pt", "C.UTF-8", "Usage : lampe", "Lignes de script :"},
               {"en", "fr_FR.UTF-8", "Usage: lampe", "  --script FILE  run the window without a display"},
               {"", "en_US.UTF-8", "Usage: lampe", "Script lines:"},
               {"de", "C.UTF-8", "Aufruf: lampe", "  --script DATEI  das Fenster ohne Bildschirm"},
               {"", "de_DE.UTF-8", "Aufruf: lampe", "Skriptzeilen:"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.language) + " " + c.lang);
    const Outcome help = Lampe({"--help"}, With(kNoDisplay, {{"LC_ALL", kUnset}, {"LC_MESSAGES", kUnset},
                                                             {"LANGUAGE", c.language}, {"LANG", c.lang}}));
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.output.rfind(c.start, 0), 0u) << help.output.substr(0, 80);
    EXPECT_NE(help.output.find(c.option), std::string::npos);
  }
}

TEST(Cli, ScriptMessagesFollowTheLanguage) {
  if (!kLocaleFromEnvironment) GTEST_SKIP() << kLocaleIsTheUsers;
  const std::string script = "type Edit6 x\nangle 9\ncopy\nfly\n";
  const Environment locale = {{"LC_ALL", kUnset}, {"LC_MESSAGES", kUnset}, {"LC_NUMERIC", kUnset}};
  const std::string french = kEfficacyNotANumber.at("fr") + "script:4: unknown command 'fly'\n";
  const Environment languages[] = {{{"LANGUAGE", "fr"}, {"LANG", "C.UTF-8"}},
                                   {{"LANGUAGE", "pt"}, {"LANG", "C.UTF-8"}},
                                   {{"LANGUAGE", ""}, {"LANG", "fr_FR.UTF-8"}},
                                   {{"LANGUAGE", ""}, {"LANG", "C"}}};
  for (const Environment& language : languages) {
    SCOPED_TRACE(*language.at("LANGUAGE") + " " + *language.at("LANG"));
    const Outcome run = Lampe({"--script", "-"}, With(locale, language), script);
    EXPECT_EQ(run.errors, french);
    // The flux the failure left is marked out of date in the copy.
    EXPECT_NE(run.output.find("Flux lumineux(lm)\t\tpérimé\n"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Échelle\t10 à 50 cm\ncône exact\tnon\n"), std::string::npos) << run.output;
  }
  const Outcome german =
      Lampe({"--script", "-"}, With(locale, {{"LANGUAGE", "de"}, {"LANG", "C.UTF-8"}}), script);
  EXPECT_EQ(german.errors.rfind(kEfficacyNotANumber.at("de"), 0), 0u) << german.errors;
  EXPECT_NE(german.output.find("Skala\t10 bis 50 cm\nExakter Kegel\tnein\n"), std::string::npos);
  EXPECT_NE(german.errors.find("script:4: unknown command 'fly'\n"), std::string::npos);
  // The language follows LANGUAGE, the separator the locale.
  const Outcome english_with_comma =
      Lampe({"--script", "-"}, {{"LC_ALL", kUnset}, {"LANGUAGE", "en"}, {"LANG", "fr_FR.UTF-8"}},
            "angle 30\ncopy\n");
  EXPECT_NE(english_with_comma.output.find("Solid angle (sr)\t1,04719758033752\n"), std::string::npos)
      << english_with_comma.output;
}

TEST(Cli, ScriptExitCodes) {
  EXPECT_EQ(Lampe({"--script", "/nonexistent/script.txt"}).status, 1);
  const Outcome malformed = Lampe({"--script", "-"}, {}, "angle 9\nfly\n");
  EXPECT_EQ(malformed.status, 2);
  EXPECT_EQ(malformed.errors, "script:2: unknown command 'fly'\n");
  const Outcome failing = Lampe({"--script", "-"}, {}, "type Edit6 x\nangle 9\n");
  EXPECT_EQ(failing.status, 0);
  EXPECT_EQ(failing.errors, kEfficacyNotANumber.at(ExpectedLanguage()));
}

}  // namespace

namespace {

// The languages a test can choose, each with the environment that chooses
// it: the three where the environment decides, the user's own on Windows.
std::vector<std::pair<std::string, Environment>> ChosenLanguages() {
  if (!kLocaleFromEnvironment) return {{ExpectedLanguage(), {}}};
  std::vector<std::pair<std::string, Environment>> chosen;
  for (const char* language : {"fr", "en", "de"}) {
    chosen.push_back({language, {{"LC_ALL", kUnset}, {"LC_MESSAGES", kUnset}, {"LC_NUMERIC", kUnset},
                                 {"LANGUAGE", language}, {"LANG", "C.UTF-8"}}});
  }
  return chosen;
}

// Every refusal a script meets, in each language: its one message, the
// script going on (0), and 3 under --strict.
TEST(Cli, EveryRefusedWantedIlluminanceEndsAStrictScriptWith3) {
  const struct {
    const char* text;
    std::map<std::string, std::string> says;
  } cases[] = {
      {"abc",
       {{"fr", "Éclairement voulu\u00A0: «\u00A0abc\u00A0» n'est pas un nombre plus grand que 0."},
        {"en", "Wanted illuminance: “abc” is not a number greater than 0."},
        {"de", "Gewünschte Beleuchtungsstärke: „abc“ ist keine Zahl größer als 0."}}},
      {"0",
       {{"fr", "Éclairement voulu\u00A0: «\u00A00\u00A0» n'est pas un nombre plus grand que 0."},
        {"en", "Wanted illuminance: “0” is not a number greater than 0."},
        {"de", "Gewünschte Beleuchtungsstärke: „0“ ist keine Zahl größer als 0."}}},
      {"-5",
       {{"fr", "Éclairement voulu\u00A0: «\u00A0-5\u00A0» n'est pas un nombre plus grand que 0."},
        {"en", "Wanted illuminance: “-5” is not a number greater than 0."},
        {"de", "Gewünschte Beleuchtungsstärke: „-5“ ist keine Zahl größer als 0."}}},
      // Too large is not "not greater than 0".
      {"1e99999",
       {{"fr", "Éclairement voulu\u00A0: «\u00A01e99999\u00A0» est hors de la plage des nombres."},
        {"en", "Wanted illuminance: “1e99999” is outside the range of numbers."},
        {"de", "Gewünschte Beleuchtungsstärke: „1e99999“ liegt außerhalb des Zahlenbereichs."}}},
  };
  for (const auto& [language, environment] : ChosenLanguages()) {
    for (const auto& c : cases) {
      SCOPED_TRACE(language + " target " + c.text);
      const std::string script = std::string("target ") + c.text + "\nangle 9\n";
      const Outcome lenient = Lampe({"--script", "-"}, environment, script);
      EXPECT_EQ(lenient.status, 0);
      EXPECT_EQ(lenient.errors, "error: " + c.says.at(language) + "\n");
      const Outcome strict = Lampe({"--script", "-", "--strict"}, environment, script);
      EXPECT_EQ(strict.status, 3);
      EXPECT_EQ(strict.errors, lenient.errors);
    }
  }
  // A wanted illuminance that is taken is no message.
  EXPECT_EQ(Lampe({"--script", "-", "--strict"}, {}, "target 500\n").status, 0);
}

// An export of figures out of date is refused in every format but the
// table's, which marks them: 1, with the window's words, in each language.
TEST(Cli, ExportsOfFiguresOutOfDateAreRefusedWith1) {
  const std::map<std::string, std::string> says = {
      {"fr", "Rien à exporter\u00A0: les résultats sont périmés ou vides."},
      {"en", "Nothing to export: the results are out of date or empty."},
      {"de", "Nichts zu exportieren: Die Ergebnisse sind veraltet oder leer."}};
  for (const auto& [language, environment] : ChosenLanguages()) {
    for (const char* format : {"svg", "png", "ies", "ldt"}) {
      SCOPED_TRACE(language + " " + format);
      // The power typed and not applied: every result it feeds is out of date.
      const Outcome refused = Lampe({"--script", "-"}, environment,
                                    std::string("angle 50\ntype Edit5 75\nexport ") + format +
                                        " /nonexistent/never-written\nprint\n");
      EXPECT_EQ(refused.status, 1);
      EXPECT_EQ(refused.errors, "script:3: " + says.at(language) + "\n");
      EXPECT_EQ(refused.output, "");  // the script stopped there
    }
  }
}

// A fresh folder for the files a script writes, removed with the object.
class ScratchFolder {
 public:
  explicit ScratchFolder(const std::string& name)
      : path_(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(std::random_device{}()))) {
    std::filesystem::create_directories(path_);
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& path() const { return path_; }
  // The folder's path as a script names it (ASCII, as a temporary folder's is).
  std::string InScript() const { return path_.string() + static_cast<char>(std::filesystem::path::preferred_separator); }
  // The names in the folder, in UTF-8.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_)) {
      const std::u8string name = entry.path().filename().u8string();
      names.emplace_back(name.begin(), name.end());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

 private:
  std::filesystem::path path_;
};

std::string Utf16Le(const std::string& ascii_and_o_circumflex) {
  std::string bytes = "\xFF\xFE";
  for (const char c : ascii_and_o_circumflex) {
    bytes += c == '@' ? std::string("\xF4\0", 2) : std::string{c, '\0'};
  }
  return bytes;
}

// Scripts saved the usual ways run the same, and name their files right.
// "@" stands for ô in each encoding.
TEST(Cli, ScriptsInEveryUsualEncodingRunAndNameTheirFilesRight) {
  const ScratchFolder folder("lampe-encodings");
  const std::string script = "angle 50\r\nexport csv " + folder.InScript() + "c@ne-ENC.csv\r\nprint\r\n";
  const auto in = [&](const std::string& encoding) {
    std::string text = script;
    text.replace(text.find("ENC"), 3, encoding);
    return text;
  };
  const auto with = [](std::string text, const std::string& o) {
    text.replace(text.find('@'), 1, o);
    return text;
  };
  const Outcome plain = Lampe({"--script", "-"}, {}, with(in("utf8"), "\xC3\xB4"));
  ASSERT_EQ(plain.status, 0) << plain.errors;
  std::string big_endian = "\xFE\xFF";
  const std::string little = Utf16Le(in("utf16be"));
  for (std::size_t i = 2; i < little.size(); i += 2) big_endian += std::string{little[i + 1], little[i]};
  for (const std::string& bytes : {"\xEF\xBB\xBF" + with(in("bom"), "\xC3\xB4"), Utf16Le(in("utf16le")), big_endian}) {
    const Outcome outcome = Lampe({"--script", "-"}, {}, bytes);
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_EQ(outcome.output, plain.output);
  }
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"c\xC3\xB4ne-bom.csv", "c\xC3\xB4ne-utf16be.csv",
                                                      "c\xC3\xB4ne-utf16le.csv", "c\xC3\xB4ne-utf8.csv"}));
}

// A script in the legacy encoding (cp1252 on Windows, the locale's on Linux)
// is read in it; where the system has none, it is refused at its first bad
// line, and no file is written under a mangled name.
TEST(Cli, AScriptNotInUtf8IsReadInTheLegacyEncodingOrRefused) {
  const ScratchFolder folder("lampe-legacy");
  const std::string script = "angle 50\nexport csv " + folder.InScript() + "ansi-c\xF4ne.csv\n";
  Environment legacy;
#if defined(_WIN32)
  // The system's code page, not the program's (its manifest asks for UTF-8).
  DWORD code_page = 0;
  GetLocaleInfoW(GetSystemDefaultLCID(), LOCALE_IDEFAULTANSICODEPAGE | LOCALE_RETURN_NUMBER,
                  reinterpret_cast<LPWSTR>(&code_page), sizeof(code_page) / sizeof(wchar_t));
  if (code_page != 1252) GTEST_SKIP() << "the ANSI code page is " << code_page << ", not 1252";
#else
  // A Latin-1 locale of the test's own, where the system has the means to make one.
  const ScratchFolder locales("lampe-locales");
  const std::string made = (locales.path() / "fr_FR.ISO-8859-1").string();
  if (lampe::testing::RunProgram({"localedef", "-i", "fr_FR", "-f", "ISO-8859-1", made}, {}, ".", "", 60000)
          .status > 1) {
    GTEST_SKIP() << "localedef cannot make a Latin-1 locale here";
  }
  legacy = {{"LOCPATH", locales.path().string()}, {"LC_ALL", "fr_FR.ISO-8859-1"}};
  const Outcome refused =
      Lampe({"--script", "-"}, {{"LC_ALL", "C.UTF-8"}}, "print\n" + script);
  EXPECT_EQ(refused.status, 2);
  EXPECT_EQ(refused.errors,
            "script:3: not valid UTF-8 (byte 0xF4 at column " + std::to_string(script.find('\xF4') - 8) +
                ") nor text in the system's legacy encoding: save the script as UTF-8\n");
  EXPECT_EQ(folder.Names(), std::vector<std::string>{});
#endif
  const Outcome read = Lampe({"--script", "-"}, legacy, script);
  EXPECT_EQ(read.status, 0) << read.errors;
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"ansi-c\xC3\xB4ne.csv"});
  // The UTF-8 mark says the script is UTF-8: bytes that are not are refused.
  const Outcome marked = Lampe({"--script", "-"}, legacy, "\xEF\xBB\xBFprint\n" + script);
  EXPECT_EQ(marked.status, 2);
  EXPECT_EQ(marked.errors.rfind("script:3: not valid UTF-8 (byte 0xF4", 0), 0u) << marked.errors;
}

// A folder is no script: 1, with its name and why, as a missing file.
TEST(Cli, AFolderAsTheScriptIsRefused) {
  const Outcome folder = Lampe({"--script", "docs"});
  EXPECT_EQ(folder.status, 1);
  EXPECT_EQ(folder.errors.rfind("lampe: cannot read script 'docs': ", 0), 0u) << folder.errors;
  EXPECT_EQ(folder.output, "");
}

// A number too large for an int is beyond the slider's reach, like 500.
TEST(Cli, AHugeMoveIsClampedAsAnyOther) {
  const Outcome huge = Lampe({"--script", "-"}, {}, "angle 99999999999999999999999999\nprint\n");
  EXPECT_EQ(huge.status, 0);
  EXPECT_EQ(huge.errors, "script:1: angle 99999999999999999999999999 is beyond 7–180; moved to 180\n");
  EXPECT_EQ(huge.output.rfind("Edit1\t180\n", 0), 0u) << huge.output;
}

}  // namespace
