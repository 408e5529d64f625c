// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#include "app/options.h"

#include <gtest/gtest.h>

namespace app {
namespace {

// Qt's options are copied to qt_arguments in their given order and spelling, with one dash or two
// and with the value attached or in the next argument. The program's own --script and its "-" are
// taken out of the middle, so "-display" directly follows "-reverse" in the expected list.
TEST(Options, QtsOwnOptionsGoToQtAsWritten) {
  const ParsedOptions parsed = ParseOptions({"-platform", "xcb", "--style=Fusion", "-reverse",
                                             "--script", "-", "-display", ":1", "-qwindowtitle",
                                             "x y", "--widgetcount", "-qmljsdebugger=port:1"});
  ASSERT_EQ(parsed.error, "");
  EXPECT_EQ(parsed.options.qt_arguments,
            (std::vector<std::string>{"-platform", "xcb", "--style=Fusion", "-reverse", "-display",
                                      ":1", "-qwindowtitle", "x y", "--widgetcount",
                                      "-qmljsdebugger=port:1"}));
  // The platform and the display are read into fields of their own as well, yet stay in the list
  // for Qt.
  EXPECT_EQ(parsed.options.platform, "xcb");
  EXPECT_EQ(parsed.options.display, ":1");
  EXPECT_EQ(parsed.options.script, "-");
  EXPECT_EQ(ParseOptions({"--platform=offscreen"}).options.platform, "offscreen");
  // The script's file written with an equals sign, or as the next argument.
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"--script=tour.txt"}, {"--script", "tour.txt"},
        {"-platform", "xcb", "--script=tour.txt"}}) {
    const ParsedOptions script = ParseOptions(arguments);
    EXPECT_EQ(script.error, "") << arguments[0];
    EXPECT_EQ(script.options.script, "tour.txt") << arguments[0];
  }
  EXPECT_EQ(ParseOptions({"--script=-"}).options.script, "-");
  // Only the first equals sign divides name from value, so a file name may contain one:
  // "--script=a=b.txt" gives "a=b.txt".
  EXPECT_EQ(ParseOptions({"--script=a=b.txt"}).options.script, "a=b.txt");
}

// An option is known only in the form it takes: -reverse and -qmljsdebugger=port:1 pass above, but
// -reverse=yes and a bare -qmljsdebugger are unknown. For --script an attached but empty value
// counts as missing, while --format quotes it as a wrong value. Format names are case-sensitive,
// so "CSV" is refused.
TEST(Options, AnythingElseIsOneLineThatPointsToTheHelp) {
  const struct {
    std::vector<std::string> arguments;
    const char* error;
  } cases[] = {
      {{"--x"}, "unknown option '--x'; see 'lampe --help'"},
      {{"-reverse=yes"}, "unknown option '-reverse=yes'; see 'lampe --help'"},
      {{"-qmljsdebugger"}, "unknown option '-qmljsdebugger'; see 'lampe --help'"},
      {{"file.txt"}, "unknown option 'file.txt'; see 'lampe --help'"},
      {{"-style"}, "option '-style' needs a value; see 'lampe --help'"},
      {{"--script"}, "option '--script' needs a FILE (or - for standard input); see 'lampe --help'"},
      {{"--script="}, "option '--script' needs a FILE (or - for standard input); see 'lampe --help'"},
      {{"--format"}, "option '--format' needs tsv, csv or json; see 'lampe --help'"},
      {{"--format=xml"}, "option '--format' takes tsv, csv or json, not 'xml'; see 'lampe --help'"},
      {{"--format="}, "option '--format' takes tsv, csv or json, not ''; see 'lampe --help'"},
      {{"--format", "CSV"}, "option '--format' takes tsv, csv or json, not 'CSV'; see 'lampe --help'"},
      {{"--strict=yes"}, "unknown option '--strict=yes'; see 'lampe --help'"},
  };
  // The whole message is compared, so any rewording must be made here too. The first argument
  // labels a failure, so every row needs at least one.
  for (const auto& c : cases) EXPECT_EQ(ParseOptions(c.arguments).error, c.error) << c.arguments[0];
  EXPECT_TRUE(ParseOptions({"--help"}).options.help);
  EXPECT_TRUE(ParseOptions({"--version"}).options.version);
}

TEST(Options, TheScriptsFormatAndStrictness) {
  EXPECT_EQ(ParseOptions({}).options.format, "tsv");
  EXPECT_FALSE(ParseOptions({}).options.strict);
  for (const char* format : {"tsv", "csv", "json"}) {
    EXPECT_EQ(ParseOptions({std::string("--format=") + format}).options.format, format);
    // The format's value must be consumed with it; left over, "csv" would be read as an argument
    // of its own, like "file.txt" above, and --script must still be found after it.
    EXPECT_EQ(ParseOptions({"--format", format, "--script", "-"}).options.script, "-") << format;
  }
  // --strict takes no value, so the --format behind it is still read as an option.
  const ParsedOptions strict = ParseOptions({"--strict", "--format", "json"});
  EXPECT_TRUE(strict.options.strict);
  EXPECT_EQ(strict.options.format, "json");
  EXPECT_TRUE(strict.options.qt_arguments.empty());
}

}  // namespace
}  // namespace app
