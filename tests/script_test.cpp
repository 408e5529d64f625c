// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#include "app/script.h"

#include "app/options.h"

#include <gtest/gtest.h>

namespace app {
namespace {

TEST(ScriptLine, ReadsEveryCommand) {
  EXPECT_TRUE(std::holds_alternative<Skip>(ParseScriptLine("").command));
  EXPECT_TRUE(std::holds_alternative<Skip>(ParseScriptLine("   ").command));
  EXPECT_TRUE(std::holds_alternative<Skip>(ParseScriptLine("# angle x").command));
  EXPECT_EQ(std::get<MoveAngle>(ParseScriptLine("angle 30").command).position, 30);
  EXPECT_EQ(std::get<MoveAngle>(ParseScriptLine("angle -5").command).position, -5);
  EXPECT_EQ(std::get<MoveDistance>(ParseScriptLine("distance 4\r").command).position, 4);
  EXPECT_TRUE(std::holds_alternative<Click>(ParseScriptLine("click").command));
  EXPECT_TRUE(std::get<SetCone>(ParseScriptLine("cone on").command).on);
  EXPECT_FALSE(std::get<SetCone>(ParseScriptLine("cone  off\r").command).on);
  EXPECT_TRUE(std::holds_alternative<Print>(ParseScriptLine("print").command));
  EXPECT_TRUE(std::holds_alternative<Copy>(ParseScriptLine("copy").command));
  const auto key = std::get<PressKey>(ParseScriptLine("key TrackBar2 PageUp").command);
  EXPECT_EQ(key.control, "TrackBar2");
  EXPECT_EQ(key.key, ScriptKey::PageUp);
  EXPECT_EQ(std::get<PressEnter>(ParseScriptLine("enter Edit5").command).control, "Edit5");
  EXPECT_EQ(std::get<PressEnter>(ParseScriptLine("  enter Button1\r").command).control, "Button1");
  const auto resize = std::get<Resize>(ParseScriptLine("resize 800 600").command);
  EXPECT_EQ(resize.width, 800);
  EXPECT_EQ(resize.height, 600);
  EXPECT_EQ(std::get<Screenshot>(ParseScriptLine("screenshot out dir/a.png").command).file,
            "out dir/a.png");
}

TEST(ScriptLine, TypeTakesTheRestOfTheLineUntrimmed) {
  const struct {
    const char* line;
    int field;
    const char* text;
  } cases[] = {{"type Edit5 12,5", 5, "12,5"}, {"type Edit6  1 ", 6, " 1 "},
               {"type Edit9 ", 9, ""},         {"type Edit1", 1, ""},
               {"type Edit5 a b  c", 5, "a b  c"}};
  for (const auto& c : cases) {
    const ParsedLine parsed = ParseScriptLine(c.line);
    ASSERT_EQ(parsed.error, "") << c.line;
    const auto& type = std::get<TypeText>(parsed.command);
    EXPECT_EQ(type.field, c.field) << c.line;
    EXPECT_EQ(type.text, c.text) << c.line;
  }
}

TEST(ScriptLine, MalformedLinesSayWhatIsWrong) {
  const struct {
    const char* line;
    const char* says;
  } cases[] = {
      {"jump 3", "unknown command 'jump'"},
      {"angle", "expected 'angle N'"},
      {"angle 3.5", "expected 'angle N'"},
      {"angle 99999999999", "expected 'angle N'"},
      {"distance 1 2", "expected 'distance N'"},
      {"click now", "expected 'click'"},
      {"cone", "expected 'cone on' or 'cone off'"},
      {"cone yes", "expected 'cone on' or 'cone off'"},
      {"cone on off", "expected 'cone on' or 'cone off'"},
      {"print 2", "expected 'print'"},
      {"copy all", "expected 'copy'"},
      {"type Edit0 1", "unknown field 'Edit0'"},
      {"type TrackBar1 1", "unknown field 'TrackBar1'"},
      {"type", "expected 'type FIELD TEXT'"},
      {"key Edit5", "expected 'key CONTROL KEY'"},
      {"key Slider Left", "unknown control 'Slider'"},
      {"key TrackBar1 Enter", "unknown key 'Enter'"},
      {"enter", "expected 'enter CONTROL'"},
      {"enter Edit5 Edit6", "expected 'enter CONTROL'"},
      {"enter Edit10", "unknown control 'Edit10'"},
      {"resize 0 10", "expected 'resize W H'"},
      {"resize 10 100000", "expected 'resize W H'"},
      {"resize 10", "expected 'resize W H'"},
      {"screenshot", "expected 'screenshot FILE'"},
      {"Angle 30", "unknown command 'Angle'"},
  };
  for (const auto& c : cases) {
    const ParsedLine parsed = ParseScriptLine(c.line);
    EXPECT_NE(parsed.error.find(c.says), std::string::npos)
        << '"' << c.line << "\" gave \"" << parsed.error << '"';
  }
}

TEST(Options, QtsOwnOptionsGoToQtAsWritten) {
  const ParsedOptions parsed = ParseOptions({"-platform", "xcb", "--style=Fusion", "-reverse",
                                             "--script", "-", "-display", ":1", "-qwindowtitle",
                                             "x y", "--widgetcount", "-qmljsdebugger=port:1"});
  ASSERT_EQ(parsed.error, "");
  EXPECT_EQ(parsed.options.qt_arguments,
            (std::vector<std::string>{"-platform", "xcb", "--style=Fusion", "-reverse", "-display",
                                      ":1", "-qwindowtitle", "x y", "--widgetcount",
                                      "-qmljsdebugger=port:1"}));
  EXPECT_EQ(parsed.options.platform, "xcb");
  EXPECT_EQ(parsed.options.display, ":1");
  EXPECT_EQ(parsed.options.script, "-");
  EXPECT_EQ(ParseOptions({"--platform=offscreen"}).options.platform, "offscreen");
}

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
  };
  for (const auto& c : cases) EXPECT_EQ(ParseOptions(c.arguments).error, c.error) << c.arguments[0];
  EXPECT_TRUE(ParseOptions({"--help"}).options.help);
  EXPECT_TRUE(ParseOptions({"--version"}).options.version);
}

}  // namespace
}  // namespace app
