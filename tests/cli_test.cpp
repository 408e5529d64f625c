// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// The lampe program as a user runs it: options, exit codes, the tour.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/wait.h>

namespace {

struct Outcome {
  int status;
  std::string output;  // standard output, or standard error with 2>&1
};

// Runs a shell command line with lampe's path in $LAMPE.
Outcome Shell(const std::string& command) {
  const std::string line = "LAMPE='" LAMPE_BINARY "'; cd '" LAMPE_SOURCE_DIR "'; " + command;
  FILE* pipe = popen(line.c_str(), "r");
  std::string output;
  std::array<char, 4096> buffer;
  while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) {
    output.append(buffer.data(), n);
  }
  const int status = pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

int Lines(const std::string& text, char first) {
  int count = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if ((i == 0 || text[i - 1] == '\n') && text[i] == first) ++count;
  }
  return count;
}

TEST(Cli, HelpAndVersionNeedNoDisplay) {
  const Outcome help = Shell("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM $LAMPE --help");
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.output.find("Usage: lampe"), std::string::npos);
  EXPECT_NE(help.output.find("--script FILE"), std::string::npos);
  const Outcome version = Shell("env -u DISPLAY $LAMPE --version");
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.output.rfind("lampe ", 0), 0u) << version.output;
}

TEST(Cli, UnknownOptionIsOneLine) {
  const Outcome bad = Shell("$LAMPE --colour 2>&1 >/dev/null");
  EXPECT_EQ(bad.status, 2);
  EXPECT_EQ(bad.output, "lampe: unknown option '--colour'; see 'lampe --help'\n");
  const Outcome no_file = Shell("$LAMPE --script 2>&1 >/dev/null");
  EXPECT_EQ(no_file.status, 2);
  EXPECT_EQ(std::count(no_file.output.begin(), no_file.output.end(), '\n'), 1) << no_file.output;
  EXPECT_EQ(Shell("$LAMPE -style 2>/dev/null").status, 2);  // a Qt option without its value
}

// Without a window system: one line that says how to run headless, status 1,
// never Qt's abort.
TEST(Cli, NoDisplaySaysSoInOneLine) {
  const std::string no_window = "env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ";
  const struct {
    const char* environment;
    const char* says;
  } cases[] = {
      {"-u DISPLAY", "lampe: no display found (DISPLAY and WAYLAND_DISPLAY are unset)"},
      {"DISPLAY=:99", "lampe: cannot open display ':99'"},  // no such server
      {"DISPLAY=:99.0", "lampe: cannot open display ':99.0'"},  // with a screen
      {"DISPLAY=127.0.0.1:97", "lampe: cannot open display '127.0.0.1:97'"},  // remote: Qt tries
  };
  for (const auto& c : cases) {
    const Outcome outcome = Shell(no_window + c.environment + " $LAMPE 2>&1 >/dev/null");
    EXPECT_EQ(outcome.status, 1) << c.environment;
    EXPECT_EQ(outcome.output, std::string(c.says) + "; to run without one: lampe --script FILE\n")
        << c.environment;
  }
  // -display is checked as DISPLAY would be, and a platform Qt cannot start fails the same way.
  const Outcome display = Shell(no_window + "DISPLAY=:0 $LAMPE -display :98 2>&1 >/dev/null");
  EXPECT_EQ(display.output, "lampe: cannot open display ':98'; to run without one: lampe --script FILE\n");
  const Outcome platform = Shell(no_window + "-u DISPLAY $LAMPE -platform nosuchplatform 2>&1 >/dev/null");
  EXPECT_EQ(platform.status, 1);
  EXPECT_EQ(platform.output, "lampe: cannot open the window system; to run without one: lampe --script FILE\n");
}

// Qt's own options reach Qt, and the window starts without scanning Qt's
// image-format plug-ins for its icon.
TEST(Cli, QtOptionsReachQtAndTheIconNeedsNoImagePlugins) {
  const Outcome run = Shell(
      "env -u DISPLAY -u QT_QPA_PLATFORM QT_DEBUG_PLUGINS=1 timeout 2 $LAMPE -platform offscreen "
      "-style Fusion -reverse 2>&1 >/dev/null");
  EXPECT_EQ(run.status, 124) << run.output;  // the window ran until stopped
  EXPECT_NE(run.output.find("libqoffscreen.so\" loaded library"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("/imageformats"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("/iconengines"), std::string::npos) << run.output;
}

TEST(Cli, ALocaleWhoseSeparatorIsNotASCIIFallsBackToThePoint) {
  const Outcome arabic =
      Shell("printf 'angle 30\\nprint\\n' | env -u LC_ALL -u LC_NUMERIC LANG=ar_EG.UTF-8 $LAMPE --script -");
  EXPECT_EQ(arabic.status, 0);
  EXPECT_NE(arabic.output.find("Edit5\t0.3\n"), std::string::npos) << arabic.output;
  EXPECT_NE(arabic.output.find("Edit7\t8.00000012715657\n"), std::string::npos) << arabic.output;
}

TEST(Cli, TourRunsHeadlessAndPrintsTheFields) {
  const Outcome tour =
      Shell("env -u DISPLAY -u LC_ALL -u LC_NUMERIC LANG=fr_FR.UTF-8 $LAMPE --script examples/tour.txt 2>/dev/null");
  EXPECT_EQ(tour.status, 0);
  EXPECT_GE(Lines(tour.output, 'E'), 9 * 4);
  EXPECT_NE(tour.output.find("Edit7\t8,00000012715657\n"), std::string::npos) << tour.output;
  EXPECT_NE(tour.output.find("Edit5\t0,3\n"), std::string::npos);
}

TEST(Cli, LocaleDecidesTheSeparator) {
  const std::string script = "printf 'angle 30\\nprint\\n' | env -u LC_ALL -u LC_NUMERIC ";
  EXPECT_NE(Shell(script + "LANG=fr_FR.UTF-8 $LAMPE --script -").output.find("Edit2\t1,04719758033752"),
            std::string::npos);
  EXPECT_NE(Shell(script + "LANG=en_US.UTF-8 $LAMPE --script -").output.find("Edit2\t1.04719758033752"),
            std::string::npos);
  EXPECT_NE(Shell(script + "LANG=en_US.UTF-8 LC_NUMERIC=de_DE.UTF-8 $LAMPE --script -")
                .output.find("Edit5\t0,3"),
            std::string::npos);
}

// A script's messages are in the language in use; its field names and its
// own diagnostics are not translated. French, and any language the program
// has no translation for, give the program's French texts.
TEST(Cli, ScriptMessagesFollowTheLanguage) {
  const std::string script =
      "printf 'type Edit6 x\\nangle 9\\ncopy\\nfly\\n' | env -u LC_ALL -u LC_MESSAGES -u LC_NUMERIC ";
  const std::string french =
      "error: Efficacité lumineuse(lm/W)\u00A0: «\u00A0x\u00A0» n'est pas un nombre valide.\n"
      "script:4: unknown command 'fly'\n";
  for (const char* environment : {"LANGUAGE=fr LANG=C.UTF-8", "LANGUAGE=pt LANG=C.UTF-8",
                                  "LANGUAGE= LANG=fr_FR.UTF-8", "LANGUAGE= LANG=C"}) {
    SCOPED_TRACE(environment);
    const Outcome run = Shell(script + environment + " $LAMPE --script - 2>&1");
    EXPECT_EQ(run.output.substr(0, run.output.find('\n') + 1) + run.output.substr(run.output.rfind("script:")),
              french);
    EXPECT_NE(run.output.find("Flux lumineux(lm)\t\n"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Échelle\t10 à 50 cm\ncône exact\tnon\n"), std::string::npos) << run.output;
  }
  const Outcome german = Shell(script + "LANGUAGE=de LANG=C.UTF-8 $LAMPE --script - 2>&1");
  EXPECT_EQ(german.output.rfind("error: Lichtausbeute (lm/W): „x“ ist keine gültige Zahl.\n", 0), 0u)
      << german.output;
  EXPECT_NE(german.output.find("Skala\t10 bis 50 cm\nExakter Kegel\tnein\n"), std::string::npos);
  EXPECT_NE(german.output.find("script:4: unknown command 'fly'\n"), std::string::npos);
  // The language follows LANGUAGE, the separator LC_NUMERIC.
  const Outcome english_with_comma =
      Shell("printf 'angle 30\\ncopy\\n' | env -u LC_ALL LANGUAGE=en LANG=de_DE.UTF-8 "
            "LC_NUMERIC=fr_FR.UTF-8 $LAMPE --script -");
  EXPECT_NE(english_with_comma.output.find("Solid angle (sr)\t1,04719758033752\n"), std::string::npos)
      << english_with_comma.output;
}

TEST(Cli, ScriptExitCodes) {
  EXPECT_EQ(Shell("$LAMPE --script /nonexistent/script.txt 2>/dev/null").status, 1);
  const Outcome malformed = Shell("printf 'angle 9\\nfly\\n' | $LAMPE --script - 2>&1 >/dev/null");
  EXPECT_EQ(malformed.status, 2);
  EXPECT_EQ(malformed.output, "script:2: unknown command 'fly'\n");
  const Outcome failing = Shell("printf 'type Edit6 x\\nangle 9\\n' | LANGUAGE=fr $LAMPE --script - 2>&1");
  EXPECT_EQ(failing.status, 0);
  EXPECT_EQ(Lines(failing.output, 'e'), 1) << failing.output;
  EXPECT_EQ(failing.output.rfind("error: Efficacité lumineuse(lm/W)\u00A0: «\u00A0x\u00A0»", 0), 0u) << failing.output;
}

}  // namespace
