#include "app/script.h"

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
  EXPECT_TRUE(std::holds_alternative<Print>(ParseScriptLine("print").command));
  const auto key = std::get<PressKey>(ParseScriptLine("key TrackBar2 PageUp").command);
  EXPECT_EQ(key.control, "TrackBar2");
  EXPECT_EQ(key.key, ScriptKey::PageUp);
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
      {"print 2", "expected 'print'"},
      {"type Edit0 1", "unknown field 'Edit0'"},
      {"type TrackBar1 1", "unknown field 'TrackBar1'"},
      {"type", "expected 'type FIELD TEXT'"},
      {"key Edit5", "expected 'key CONTROL KEY'"},
      {"key Slider Left", "unknown control 'Slider'"},
      {"key TrackBar1 Enter", "unknown key 'Enter'"},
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

}  // namespace
}  // namespace app
