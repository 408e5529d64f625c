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

TEST(Cli, UnknownOptionIsOneLineThenTheUsage) {
  const Outcome bad = Shell("$LAMPE --colour 2>&1 >/dev/null");
  EXPECT_EQ(bad.status, 2);
  EXPECT_EQ(bad.output.rfind("lampe: unknown option: --colour\nUsage: lampe", 0), 0u) << bad.output;
  EXPECT_EQ(Shell("$LAMPE --script 2>/dev/null").status, 2);
}

TEST(Cli, NoDisplayAndNoScriptSaysHowToRunHeadless) {
  const Outcome none =
      Shell("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM $LAMPE 2>&1 >/dev/null");
  EXPECT_EQ(none.status, 1);
  EXPECT_NE(none.output.find("lampe --script FILE"), std::string::npos) << none.output;
  EXPECT_EQ(std::count(none.output.begin(), none.output.end(), '\n'), 1);
}

TEST(Cli, TourRunsHeadlessAndPrintsTheFields) {
  const Outcome tour = Shell("env -u DISPLAY LANG=fr_FR.UTF-8 $LAMPE --script examples/tour.txt 2>/dev/null");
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

TEST(Cli, ScriptExitCodes) {
  EXPECT_EQ(Shell("$LAMPE --script /nonexistent/script.txt 2>/dev/null").status, 1);
  const Outcome malformed = Shell("printf 'angle 9\\nfly\\n' | $LAMPE --script - 2>&1 >/dev/null");
  EXPECT_EQ(malformed.status, 2);
  EXPECT_EQ(malformed.output, "script:2: unknown command 'fly'\n");
  const Outcome failing = Shell("printf 'type Edit6 x\\nangle 9\\n' | $LAMPE --script - 2>&1");
  EXPECT_EQ(failing.status, 0);
  EXPECT_EQ(Lines(failing.output, 'e'), 1) << failing.output;
  EXPECT_EQ(failing.output.rfind("error: Efficacité lumineuse(lm/W)\u00A0: «\u00A0x\u00A0»", 0), 0u) << failing.output;
}

}  // namespace
