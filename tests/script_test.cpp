// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#include "script/script.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <tuple>
#include <utility>

namespace script {
namespace {

// Checks how one line of a script becomes a command or a diagnostic. ParseScriptLine takes a whole
// line and returns a variant of command types, read here with std::get, beside an error string
// that stays empty for a line it understood. The table-driven tests of accepted lines assert the
// empty error before they open the variant, so a refused line is reported by its own text. The
// tests of refused lines look only for a telling part of the message. No state passes from one
// test to the next.
TEST(ScriptLine, ReadsEveryCommand) {
  // An empty line, a blank one and a comment all give Skip. The comment holds what would be a
  // malformed angle command, so its contents must not be parsed.
  EXPECT_TRUE(std::holds_alternative<Skip>(ParseScriptLine("").command));
  EXPECT_TRUE(std::holds_alternative<Skip>(ParseScriptLine("   ").command));
  EXPECT_TRUE(std::holds_alternative<Skip>(ParseScriptLine("# angle x").command));
  EXPECT_EQ(std::get<MoveAngle>(ParseScriptLine("angle 30").command).position, 30);
  EXPECT_EQ(std::get<MoveAngle>(ParseScriptLine("angle -5").command).position, -5);
  // A line from a file with Windows line ends still has its \r. The parser has to drop it, or
  // "4\r" would be no whole number and "off\r" no known word.
  EXPECT_EQ(std::get<MoveDistance>(ParseScriptLine("distance 4\r").command).position, 4);
  EXPECT_TRUE(std::holds_alternative<Click>(ParseScriptLine("click").command));
  EXPECT_TRUE(std::get<SetCone>(ParseScriptLine("cone on").command).on);
  // Two blanks part these words just as one does; the text of a type line, by contrast, keeps its
  // extra blanks.
  EXPECT_FALSE(std::get<SetCone>(ParseScriptLine("cone  off\r").command).on);
  EXPECT_TRUE(std::holds_alternative<Print>(ParseScriptLine("print").command));
  EXPECT_TRUE(std::holds_alternative<Copy>(ParseScriptLine("copy").command));
  // Taken by value: the ParsedLine is a temporary, and std::get gives a reference into it that
  // would dangle once this statement ends.
  const auto key = std::get<PressKey>(ParseScriptLine("key TrackBar2 PageUp").command);
  EXPECT_EQ(key.control, "TrackBar2");
  EXPECT_EQ(key.key, ScriptKey::PageUp);
  EXPECT_EQ(std::get<PressEnter>(ParseScriptLine("enter Edit5").command).control, "Edit5");
  EXPECT_EQ(std::get<PressEnter>(ParseScriptLine("  enter Button1\r").command).control, "Button1");
  const auto resize = std::get<Resize>(ParseScriptLine("resize 800 600").command);
  EXPECT_EQ(resize.width, 800);
  EXPECT_EQ(resize.height, 600);
  // The limits themselves are sizes a script may ask for.
  for (const auto& [line, width, height] : {std::tuple{"resize 1 1", 1, 1},
                                            std::tuple{"resize 10000 10000", 10000, 10000},
                                            std::tuple{"resize 1 10000", 1, 10000}}) {
    const ParsedLine parsed = ParseScriptLine(line);
    // Fatal, unlike the checks below: std::get throws when the variant holds another type, and
    // that exception would hide which line was refused.
    ASSERT_EQ(parsed.error, "") << line;
    EXPECT_EQ(std::get<Resize>(parsed.command).width, width) << line;
    EXPECT_EQ(std::get<Resize>(parsed.command).height, height) << line;
  }
  // The file name runs to the end of the line, so a path with a blank in it needs no quotes.
  EXPECT_EQ(std::get<Screenshot>(ParseScriptLine("screenshot out dir/a.png").command).file,
            "out dir/a.png");
}

// A whole number may carry its sign, one of them, before digits only; a
// comment's mark needs no space after it.
TEST(ScriptLine, SignedNumbersAndCommentsInEveryForm) {
  const struct {
    const char* line;
    int position;  // of the angle or distance slider; 0 for a skipped line
    // Picks the type to expect, MoveAngle if true and MoveDistance if false. It has no meaning for
    // a skipped line, which the loop tests for first.
    bool angle;
  } read[] = {{"angle +30", 30, true},  {"angle -0", 0, true},    {"distance +4", 4, false},
              {"distance -2", -2, false}, {"#angle x", 0, false}, {"#", 0, false},
              {"  #distance 3", 0, false}, {"#\r", 0, false}};
  for (const auto& c : read) {
    const ParsedLine parsed = ParseScriptLine(c.line);
    ASSERT_EQ(parsed.error, "") << c.line;
    // Comment lines are told by their text: a '#' at the front, or at index 2 behind the two
    // blanks of "  #distance 3". The order matters, since for "#" alone index 2 lies past the
    // terminator and only the short circuit keeps it from being read. A new row with another
    // indentation needs this condition changed.
    if (c.line[0] == '#' || c.line[2] == '#') {
      EXPECT_TRUE(std::holds_alternative<Skip>(parsed.command)) << c.line;
    } else if (c.angle) {
      EXPECT_EQ(std::get<MoveAngle>(parsed.command).position, c.position) << c.line;
    } else {
      EXPECT_EQ(std::get<MoveDistance>(parsed.command).position, c.position) << c.line;
    }
  }
  // Beyond an int, held at its end, the number still quoted as written.
  const struct {
    const char* line;
    // With a 32-bit int the largest value is 2147483647, so +2147483648 is one too many and is
    // held there, while 2147483646 passes unchanged. At the other end -2147483649 is held at
    // -2147483648. Neither is an error.
    int position;
    // The number for quoting, which is not held at the range of an int. A plus sign and leading
    // zeros are gone, so "+007" gives "7", but a minus stays.
    const char* asked;
  } held[] = {{"angle 99999999999999999999999999", std::numeric_limits<int>::max(),
               "99999999999999999999999999"},
              {"angle +2147483648", std::numeric_limits<int>::max(), "2147483648"},
              {"distance -2147483649", std::numeric_limits<int>::min(), "-2147483649"},
              {"angle 2147483646", 2147483646, "2147483646"},
              {"angle +007", 7, "7"}};
  for (const auto& c : held) {
    const ParsedLine parsed = ParseScriptLine(c.line);
    ASSERT_EQ(parsed.error, "") << c.line;
    // The first letter tells the two commands apart, so a row may only hold an angle or a distance
    // line. Both branches build the same pair type because ?: needs one, and MoveAngle and
    // MoveDistance are different types.
    const auto [position, asked] = c.line[0] == 'a'
                                       ? std::pair(std::get<MoveAngle>(parsed.command).position,
                                                   std::get<MoveAngle>(parsed.command).asked)
                                       : std::pair(std::get<MoveDistance>(parsed.command).position,
                                                   std::get<MoveDistance>(parsed.command).asked);
    EXPECT_EQ(position, c.position) << c.line;
    EXPECT_EQ(asked, c.asked) << c.line;
  }
  // A sign alone, a second sign, a sign behind the digits and a blank between sign and digits are
  // all refused. The phrase looked for is one that the angle and distance messages share.
  for (const char* line : {"angle +", "angle -", "angle ++3", "angle +-3", "angle -+3", "angle 3+",
                           "distance + 3", "angle #3"}) {
    EXPECT_NE(ParseScriptLine(line).error.find("with a whole number N"), std::string::npos) << line;
  }
}

// One blank after the field's name is the separator, and the rest is text: "type Edit6  1 " has
// two blanks before the 1, so the text is " 1 ". A line that ends at the name, with or without
// that blank, types an empty text and is no error.
TEST(ScriptLine, TypeTakesTheRestOfTheLineUntrimmed) {
  const struct {
    const char* line;
    // The number in the field's name, counted from 1: Edit5 gives 5, and Edit0 is refused as
    // unknown.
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

// The lit plane's lines, and the file an export writes: everything after the
// single space that follows the format, untrimmed, wherever the format stands.
TEST(ScriptLine, ThePlanesLinesAndTheExportsFile) {
  EXPECT_FALSE(std::get<ShowPlane>(ParseScriptLine("plane").command).table);
  EXPECT_TRUE(std::get<ShowPlane>(ParseScriptLine("  plane  table\r").command).table);
  EXPECT_TRUE(std::get<SetUnits>(ParseScriptLine("units imperial").command).imperial);
  EXPECT_FALSE(std::get<SetUnits>(ParseScriptLine("units  metric").command).imperial);
  // The command carries the target as text, decimal comma included, not as a number.
  EXPECT_EQ(std::get<SetTarget>(ParseScriptLine("target 500,5").command).text, "500,5");
  const struct {
    const char* line;
    const char* format;
    // In "export svg  two  spaces.svg " the first blank after svg separates and the second already
    // belongs to the name, as do the inner and the last ones. A closing \r does not: "lamp.ldt\r"
    // gives "lamp.ldt".
    const char* file;
  } exports[] = {
      {"export csv plane.csv", "csv", "plane.csv"},
      {"export  ies lamp.ies", "ies", "lamp.ies"},
      {"   export   ldt lamp.ldt\r", "ldt", "lamp.ldt"},
      {"export svg  two  spaces.svg ", "svg", " two  spaces.svg "},
      {"export png out dir/a.png", "png", "out dir/a.png"},
  };
  for (const auto& c : exports) {
    const ParsedLine parsed = ParseScriptLine(c.line);
    ASSERT_EQ(parsed.error, "") << c.line;
    EXPECT_EQ(std::get<Export>(parsed.command).format, c.format) << c.line;
    EXPECT_EQ(std::get<Export>(parsed.command).file, c.file) << c.line;
  }
}

// An unknown first word is quoted, a line of the wrong shape gets its command's usage, and a
// well-shaped line with an unknown name gets that name quoted. For resize, 0 and 10001 are refused
// in either place, just outside the accepted 1 and 10000. Words are case-sensitive, so "Angle" and
// "CSV" fail.
TEST(ScriptLine, MalformedLinesSayWhatIsWrong) {
  const struct {
    const char* line;
    // Only a part of the message, so that text around it, such as a list of valid names, can
    // change without touching the row.
    const char* says;
  } cases[] = {
      {"jump 3", "unknown command 'jump'"},
      {"angle", "expected 'angle N'"},
      {"angle 3.5", "expected 'angle N'"},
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
      {"resize 10 0", "expected 'resize W H'"},
      {"resize 10001 10", "expected 'resize W H'"},
      {"resize 10 10001", "expected 'resize W H'"},
      {"resize -5 10", "expected 'resize W H'"},
      {"resize 10 100000", "expected 'resize W H'"},
      {"resize 10", "expected 'resize W H'"},
      {"resize 10 10 10", "expected 'resize W H'"},
      {"screenshot", "expected 'screenshot FILE'"},
      {"plane tables", "expected 'plane' or 'plane table'"},
      {"plane table 2", "expected 'plane' or 'plane table'"},
      {"units", "expected 'units metric' or 'units imperial'"},
      {"units feet", "expected 'units metric' or 'units imperial'"},
      {"target", "expected 'target E'"},
      {"target 500 lx", "expected 'target E'"},
      {"export csv", "expected 'export csv|svg|png|ies|ldt FILE'"},
      {"export csv ", "expected 'export csv|svg|png|ies|ldt FILE'"},
      {"export pdf a.pdf", "expected 'export csv|svg|png|ies|ldt FILE'"},
      {"export CSV a.csv", "expected 'export csv|svg|png|ies|ldt FILE'"},
      {"Angle 30", "unknown command 'Angle'"},
  };
  for (const auto& c : cases) {
    const ParsedLine parsed = ParseScriptLine(c.line);
    // A line accepted by mistake has an empty error, in which find gives npos, so it fails here
    // too.
    EXPECT_NE(parsed.error.find(c.says), std::string::npos)
        << '"' << c.line << "\" gave \"" << parsed.error << '"';
  }
}

// A diagnostic repeats at most 80 characters of what the line wrote, however
// long the line: a 5 MB word is one short line on the standard error.
TEST(ScriptLine, EchoedWordsAreCutAtEightyCharacters) {
  const std::string eighty(80, 'x'), huge(5 << 20, 'y');
  // Shows that characters are counted and not bytes. The cut keeps 79 letters and one whole é, 81
  // bytes; a cut at 80 bytes would leave half of that é and make the message invalid UTF-8.
  const std::string accented = std::string(79, 'a') + "éé";  // 81 characters, 83 bytes
  const struct {
    // How the message must begin. The limit covers the whole word, so in the type row "Edit1" uses
    // 5 of the 80 and 75 y's follow.
    std::string line, says;
  } cases[] = {
      {eighty, "unknown command '" + eighty + "'"},
      {huge, "unknown command '" + std::string(80, 'y') + "…'"},
      {accented, "unknown command '" + std::string(79, 'a') + "é…'"},
      {"key " + huge + " Left", "unknown control '" + std::string(80, 'y') + "…' (TrackBar1"},
      {"type Edit1" + huge + " 3", "unknown field 'Edit1" + std::string(75, 'y') + "…' (Edit1"},
      {"key TrackBar1 " + huge, "unknown key '" + std::string(80, 'y') + "…' (Left"},
  };
  for (const auto& c : cases) {
    const std::string error = ParseScriptLine(c.line).error;
    EXPECT_EQ(error.substr(0, c.says.size()), c.says);
    // The prefix alone would not notice a huge word repeated further on, so the whole message is
    // bounded as well, in bytes.
    EXPECT_LT(error.size(), 200u);
  }
  // The number asked for comes from the script and may be of any length, so it is cut as the
  // parser's words are: 100 nines become 80 and an ellipsis.
  EXPECT_EQ(ClampNote("angle", std::string(100, '9'), 7, 180, 180),
            "angle " + std::string(80, '9') + "… is beyond 7–180; moved to 180");
}

}  // namespace
}  // namespace script
