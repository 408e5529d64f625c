// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#include "script/script.h"

#include <array>
#include <charconv>
#include <limits>
#include <vector>

#include "numeric/exceptions.h"

namespace script {
namespace {

// The line's words, split on single or repeated spaces.
std::vector<std::string_view> Words(std::string_view line) {
  // The words are views into `line`, not copies, so they hold only while its text does. The
  // `export` commands also count on this to find where a word stands in the line.
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && line[i] == ' ') ++i;
    const std::size_t start = i;
    while (i < line.size() && line[i] != ' ') ++i;
    // Trailing spaces leave `i` equal to `start`, and nothing is added. No word is therefore
    // empty, which lets callers read `front()` of one without a check.
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

// A whole number, one sign at most; one beyond an int's range is held at
// INT_MAX or INT_MIN, as a slider holds it at its end.
bool ParseInteger(std::string_view word, int& value) {
  // from_chars reads a '-' but not a '+', so a '+' goes first, and must not
  // leave a '-' behind it.
  if (!word.empty() && word.front() == '+') {
    word.remove_prefix(1);
    // Without this test "+-5" would lose its '+' and be read as -5.
    if (!word.empty() && word.front() == '-') return false;
  }
  // When the number is out of range, from_chars leaves `value` alone but still returns the end of
  // the digits. The test for leftover characters thus comes first, and "99999999999x" is refused
  // rather than held at INT_MAX.
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // A word with no number at its start, such as "abc", leaves `end` at the beginning and fails
  // here too. The empty word has to be ruled out before `front()` is read below.
  if (word.empty() || end != word.data() + word.size()) return false;
  if (error == std::errc::result_out_of_range) {
    value = word.front() == '-' ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    return true;
  }
  return error == std::errc();
}

// Names are matched exactly, case included. The list in the "unknown key" message is written out
// separately and has to follow this table.
constexpr std::array<std::pair<std::string_view, ScriptKey>, 8> kKeys = {{
    {"Left", ScriptKey::Left}, {"Right", ScriptKey::Right}, {"Up", ScriptKey::Up},
    {"Down", ScriptKey::Down}, {"PageUp", ScriptKey::PageUp}, {"PageDown", ScriptKey::PageDown},
    {"Home", ScriptKey::Home}, {"End", ScriptKey::End}}};

bool IsControl(std::string_view name) {
  if (name == "TrackBar1" || name == "TrackBar2" || name == "Button1") return true;
  // The length test keeps out "Edit10", and the digit test keeps out "Edit0".
  return name.size() == 5 && name.substr(0, 4) == "Edit" && name[4] >= '1' && name[4] <= '9';
}

// A failed line carries Skip just as a blank one does, so only a non-empty `error` tells them
// apart. A caller has to look at `error` before acting on the command.
ParsedLine Fail(std::string error) { return {Skip{}, std::move(error)}; }

// A word of the line as a diagnostic repeats it: quoted, and never more than
// a line of a terminal, however long the word.
constexpr std::size_t kEchoed = 80;
std::string Echo(std::string_view word) { return "'" + lampe::Abridged(word, kEchoed) + "'"; }

ParsedLine UnknownControl(std::string_view name) {
  return Fail("unknown control " + Echo(name) +
              " (TrackBar1, TrackBar2, Edit1 ... Edit9, Button1)");
}

// For commands without arguments: `count` includes the verb itself, so 1 means the verb alone.
ParsedLine Expect(const std::vector<std::string_view>& words, std::size_t count,
                  std::string_view usage, ScriptCommand command) {
  if (words.size() != count) return Fail("expected '" + std::string(usage) + "'");
  return {std::move(command), {}};
}

}  // namespace

// The verb picks a branch, and each branch returns either a filled command or a usage message.
// Arguments that are free text are cut from `line` itself, since the split words have lost the
// spacing between them.
ParsedLine ParseScriptLine(std::string_view line) {
  // The '\r' goes before the split because it is not a space: it would otherwise stick to the last
  // word or to a file name.
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);  // written on another system
  while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
  // The split follows the trimming, so that offsets counted from `line.data()` and fixed prefixes
  // such as "type " refer to the same text.
  const std::vector<std::string_view> words = Words(line);
  if (words.empty() || words[0].front() == '#') return {Skip{}, {}};
  const std::string_view verb = words[0];

  if (verb == "angle" || verb == "distance") {
    int position = 0;
    if (words.size() != 2 || !ParseInteger(words[1], position)) {
      return Fail("expected '" + std::string(verb) + " N' with a whole number N");
    }
    // A held number keeps its own digits, less a '+': "+99999999999" gives INT_MAX and
    // "99999999999". Others are rewritten from the value, so "007" is asked as "7". A number
    // exactly at a limit takes the first way.
    const bool held = position == std::numeric_limits<int>::max() || position == std::numeric_limits<int>::min();
    std::string asked = held ? std::string(words[1].front() == '+' ? words[1].substr(1) : words[1])
                             : std::to_string(position);
    if (verb == "angle") return {MoveAngle{position, std::move(asked)}, {}};
    return {MoveDistance{position, std::move(asked)}, {}};
  }
  if (verb == "click") return Expect(words, 1, "click", Click{});
  if (verb == "cone") {
    if (words.size() != 2 || (words[1] != "on" && words[1] != "off")) {
      return Fail("expected 'cone on' or 'cone off'");
    }
    return {SetCone{words[1] == "on"}, {}};
  }
  if (verb == "print") return Expect(words, 1, "print", Print{});
  if (verb == "copy") return Expect(words, 1, "copy", Copy{});
  if (verb == "type") {
    // TEXT is everything after the single space that follows FIELD, untrimmed.
    if (line.substr(0, 5) != "type " || words.size() < 2) return Fail("expected 'type FIELD TEXT'");
    // With no space after the field, `find` returns npos, and the huge length is cut to the end of
    // the line. Two spaces after "type" give an empty field, which is refused below.
    const std::string_view field = line.substr(5, line.find(' ', 5) - 5);
    // IsControl fixes the length and the digit; the second test then drops the sliders and the
    // button, which cannot be typed into.
    if (!IsControl(field) || field.substr(0, 4) != "Edit") {
      return Fail("unknown field " + Echo(field) + " (Edit1 ... Edit9)");
    }
    // In "type Edit3 12" the text starts at 5 + 5 + 1 = 11. "type Edit3" is only 10 long, and
    // substr would throw at 11, so that case gives an empty text.
    const std::size_t text_start = 5 + field.size() + 1;
    return {TypeText{field[4] - '0', text_start <= line.size() ? std::string(line.substr(text_start))
                                                               : std::string()},
            {}};
  }
  if (verb == "key") {
    if (words.size() != 3) return Fail("expected 'key CONTROL KEY'");
    if (!IsControl(words[1])) return UnknownControl(words[1]);
    for (const auto& [name, key] : kKeys) {
      if (words[2] == name) return {PressKey{std::string(words[1]), key}, {}};
    }
    return Fail("unknown key " + Echo(words[2]) +
                " (Left, Right, Up, Down, PageUp, PageDown, Home, End)");
  }
  if (verb == "enter") {
    if (words.size() != 2) return Fail("expected 'enter CONTROL'");
    if (!IsControl(words[1])) return UnknownControl(words[1]);
    return {PressEnter{std::string(words[1])}, {}};
  }
  if (verb == "resize") {
    int width = 0, height = 0;
    // A side too large for an int arrives as INT_MAX and is refused by the same upper bound.
    if (words.size() != 3 || !ParseInteger(words[1], width) || !ParseInteger(words[2], height) ||
        width < 1 || height < 1 || width > kMaxClientSide || height > kMaxClientSide) {
      return Fail("expected 'resize W H' with W and H from 1 to " + std::to_string(kMaxClientSide));
    }
    return {Resize{width, height}, {}};
  }
  if (verb == "screenshot") {
    // The word count refuses a name made of spaces alone; otherwise the name keeps its inner and
    // trailing spaces.
    if (line.substr(0, 11) != "screenshot " || words.size() < 2) {
      return Fail("expected 'screenshot FILE'");
    }
    return {Screenshot{std::string(line.substr(11))}, {}};
  }
  if (verb == "plane") {
    if (words.size() == 1) return {ShowPlane{false}, {}};
    if (words.size() == 2 && words[1] == "table") return {ShowPlane{true}, {}};
    return Fail("expected 'plane' or 'plane table'");
  }
  if (verb == "units") {
    if (words.size() != 2 || (words[1] != "metric" && words[1] != "imperial")) {
      return Fail("expected 'units metric' or 'units imperial'");
    }
    return {SetUnits{words[1] == "imperial"}, {}};
  }
  if (verb == "target") {
    if (words.size() == 3 && (words[1] == "ppfd" || words[1] == "dli" || words[1] == "aim")) {
      return {SolvePlane{std::string(words[1]), std::string(words[2])}, {}};
    }
    if (words.size() != 2) {
      return Fail("expected 'target E' with the wanted illuminance E, or 'target ppfd|dli|aim X'");
    }
    // The number is passed on as text, unchecked: "target abc" parses without an error here.
    return {SetTarget{std::string(words[1])}, {}};
  }
  if (verb == "aim") {
    if (words.size() != 2) return Fail("expected 'aim DEGREES' with the aim from 0 to 89");
    return {SetAim{std::string(words[1])}, {}};
  }
  if (verb == "plants") {
    if (words.size() == 2 && words[1] == "off") return {SetPlants{false, {}, {}}, {}};
    if (words.size() != 2 && words.size() != 3) {
      return Fail("expected 'plants SOURCE|FACTOR [HOURS]' or 'plants off'");
    }
    // Without HOURS the photoperiod is "16", so "plants sun" equals "plants sun 16".
    return {SetPlants{true, std::string(words[1]), words.size() == 3 ? std::string(words[2]) : "16"}, {}};
  }
  // This comes before the general export, whose list of formats would refuse "polar" and "isolux".
  if (verb == "export" && words.size() >= 2 && (words[1] == "polar" || words[1] == "isolux")) {
    if (line.substr(0, 7) != "export " || words.size() < 4 || (words[2] != "svg" && words[2] != "png")) {
      return Fail("expected 'export " + std::string(words[1]) + " svg|png FILE'");
    }
    // In "export polar svg a b.svg" the format stands at 13, so the file starts at 13 + 3 + 1 = 17
    // and is "a b.svg". The fourth word required above keeps this offset inside the line.
    const auto file_start = static_cast<std::size_t>(words[2].data() - line.data()) + words[2].size() + 1;
    return {Export{std::string(words[2]), std::string(line.substr(file_start)), std::string(words[1])}, {}};
  }
  if (verb == "export") {
    if (line.substr(0, 7) != "export " || words.size() < 3 ||
        (words[1] != "csv" && words[1] != "svg" && words[1] != "png" && words[1] != "ies" &&
         words[1] != "ldt")) {
      return Fail("expected 'export csv|svg|png|ies|ldt FILE' or 'export polar|isolux svg|png FILE'");
    }
    // FILE is everything after the single space that follows the format,
    // wherever the format stands.
    const auto file_start = static_cast<std::size_t>(words[1].data() - line.data()) + words[1].size() + 1;
    return {Export{std::string(words[1]), std::string(line.substr(file_start)), {}}, {}};
  }
  if (verb == "open") {
    if (line.substr(0, 5) != "open " || words.size() < 2) return Fail("expected 'open FILE'");
    return {OpenLuminaire{std::string(line.substr(5))}, {}};
  }
  if (verb == "luminaire") {
    if (words.size() == 1) return {ShowLuminaire{false, {}}, {}};
    if (words.size() != 3 || words[1] != "plane") {
      return Fail("expected 'luminaire' or 'luminaire plane H' with the height H");
    }
    return {ShowLuminaire{true, std::string(words[2])}, {}};
  }
  if (verb == "use") {
    if (words.size() != 1) return Fail("expected 'use' alone");
    return {UseLuminaire{}, {}};
  }
  return Fail("unknown command " + Echo(verb));
}

std::string ClampNote(std::string_view verb, std::string_view asked, int low, int high, int moved_to) {
  // `asked` is text so that a number beyond an int's range is shown as written and not as INT_MAX;
  // it is shortened like any echoed word.
  return std::string(verb) + ' ' + lampe::Abridged(asked, kEchoed) + " is beyond " + std::to_string(low) + "–" +
         std::to_string(high) + "; moved to " + std::to_string(moved_to);
}

}  // namespace script
