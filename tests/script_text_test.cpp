// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// A script's lines read from its bytes, as Windows and Linux editors save them.
#include "app/script_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Latin-1 as a legacy encoding: what cp1252 is for the letters of the tests.
std::optional<std::string> FromLatin1(std::string_view text) {
  std::string out;
  for (const char c : text) {
    // Where char is signed, 0xF4 is negative; compared as it is, it would pass for ASCII and be
    // copied unchanged.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      out += c;
    } else {
      // The top two bits go into the lead byte and the low six into the next. For 0xF4 that is
      // 0xC0 | 3 = 0xC3, then 0x80 | 0x34 = 0xB4, the UTF-8 form of ô.
      out += static_cast<char>(0xC0 | byte >> 6);
      out += static_cast<char>(0x80 | (byte & 0x3F));
    }
  }
  return out;
}

// An empty optional is how a decoder refuses, so with this one a line that is not UTF-8 ends in an
// error.
std::optional<std::string> NoLegacy(std::string_view) { return std::nullopt; }

// The lines handed over before the end or the first failure, and the reason for that failure,
// empty if there was none.
struct Reading {
  std::vector<std::string> lines;
  std::string error;
};

Reading Read(const std::string& bytes, app::LegacyDecoder legacy) {
  app::StringBytes in(bytes);
  app::ScriptLines script(in, std::move(legacy));
  Reading reading;
  // Next returns false both at the end and at a line it cannot read, so Error has to be asked
  // afterwards to tell them apart.
  for (std::string line; script.Next(line);) reading.lines.push_back(line);
  reading.error = script.Error();
  return reading;
}

// Each code unit as two bytes, in the order given.
std::string Utf16(const std::u16string& text, bool little_endian) {
  std::string bytes;
  for (const char16_t unit : text) {
    // A character beyond 16 bits is already two units here, so 𝜃 becomes four bytes. A leading
    // U+FEFF comes out as FF FE or FE FF, which shows the reader the byte order.
    const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
    bytes += little_endian ? std::string{low, high} : std::string{high, low};
  }
  return bytes;
}

TEST(ScriptText, EveryUsualEncodingGivesTheSameLines) {
  // Only \n ends a line, so the \r stays for the script parser to drop. The last line counts
  // without a line end, and a final \n adds no empty line after it.
  const std::vector<std::string> expected = {"angle 50\r", "export csv cône-θ-𝜃.csv\r", "", "print"};
  const std::u16string text = u"\uFEFFangle 50\r\nexport csv cône-θ-𝜃.csv\r\n\nprint";
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"UTF-8", "angle 50\r\nexport csv c\xC3\xB4ne-\xCE\xB8-\xF0\x9D\x9C\x83.csv\r\n\nprint"},
      {"UTF-8 with its mark", "\xEF\xBB\xBF" "angle 50\r\nexport csv c\xC3\xB4ne-\xCE\xB8-\xF0\x9D\x9C\x83.csv\r\n\nprint"},
      {"UTF-16 LE", Utf16(text, true)},
      {"UTF-16 BE", Utf16(text, false)},
      {"UTF-16 LE, a last line end", Utf16(text + u"\n", true)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Reading reading = Read(c.bytes, NoLegacy);
    EXPECT_EQ(reading.lines, expected);
    EXPECT_EQ(reading.error, "");
  }
}

TEST(ScriptText, NotUtf8IsReadInTheLegacyEncodingFromItsFirstBadLineOn) {
  // "cône" in cp1252, then a line valid in both, then one only the legacy reads.
  const Reading reading = Read("angle 50\nexport csv ansi-c\xF4ne.csv\nprint\n\xFF\xC3\xA9\n", FromLatin1);
  // C3 A9 would be é in UTF-8, but its line also holds FF and is decoded as a whole, byte by byte,
  // into three letters.
  EXPECT_EQ(reading.lines, (std::vector<std::string>{"angle 50", "export csv ansi-c\xC3\xB4ne.csv", "print",
                                                     "\xC3\xBF\xC3\x83\xC2\xA9"}));
  EXPECT_EQ(reading.error, "");
  // A first byte that looks like the start of a mark and is not one.
  EXPECT_EQ(Read("\xFF" "a\n", FromLatin1).lines, std::vector<std::string>{"\xC3\xBF" "a"});
  // Two bytes of the three-byte mark are plain text. The literal is split because a hex escape
  // takes in the hex digits that follow, and "a" is one.
  EXPECT_EQ(Read("\xEF\xBB" "a\n", FromLatin1).lines, std::vector<std::string>{"\xC3\xAF\xC2\xBB" "a"});
  // ... and ends its line there; an empty first line; no line at all.
  EXPECT_EQ(Read("\xFF\nprint\n", FromLatin1).lines, (std::vector<std::string>{"\xC3\xBF", "print"}));
  EXPECT_EQ(Read("\nprint", NoLegacy).lines, (std::vector<std::string>{"", "print"}));
  EXPECT_EQ(Read("", NoLegacy).lines, std::vector<std::string>{});
}

TEST(ScriptText, WhatCannotBeReadStopsAtItsLineAndSaysWhy) {
  const struct {
    const char* name;
    std::string bytes;
    app::LegacyDecoder legacy;
    // The unreadable line is not counted, since no part of it is handed over.
    std::size_t lines_read;
    // Columns count from 1 and point at the first byte of the bad sequence: "angle " fills six, so
    // the cut E2 82 is reported at 7. After a UTF-8 mark the legacy decoder does not help, even
    // one that reads every byte.
    std::string error;
  } cases[] = {
      {"no legacy encoding", "angle 50\nexport csv c\xF4ne.csv\nprint\n", NoLegacy, 1,
       "not valid UTF-8 (byte 0xF4 at column 13) nor text in the system's legacy encoding: save the script as UTF-8"},
      {"an overlong form", "angle 5\xC1\xB0\n", NoLegacy, 0,
       "not valid UTF-8 (byte 0xC1 at column 8) nor text in the system's legacy encoding: save the script as UTF-8"},
      {"a surrogate in UTF-8", "print\n\xED\xA0\x80\n", NoLegacy, 1,
       "not valid UTF-8 (byte 0xED at column 1) nor text in the system's legacy encoding: save the script as UTF-8"},
      {"a cut sequence", "print\nangle \xE2\x82", NoLegacy, 1,
       "not valid UTF-8 (byte 0xE2 at column 7) nor text in the system's legacy encoding: save the script as UTF-8"},
      {"the UTF-8 mark, then not UTF-8", "\xEF\xBB\xBFprint\nc\xF4ne\n", FromLatin1, 1,
       "not valid UTF-8 (byte 0xF4 at column 2), although the script begins with the UTF-8 mark"},
      {"the legacy encoding, then bytes it cannot read", "c\xF4ne\nprint\n\x81\n",
       [](std::string_view text) -> std::optional<std::string> {
         // Refuses any text with 0x81 in it. The first line's F4 has by then moved the script to
         // the legacy encoding, so the third line fails with two lines read.
         return text.find('\x81') == std::string_view::npos ? FromLatin1(text) : std::nullopt;
       },
       2, "not text in the system's legacy encoding, which the script's earlier lines are in"},
      {"a lone high surrogate", Utf16(u"\uFEFFprint\n\xD835", true), NoLegacy, 1,
       "not valid UTF-16 (a lone surrogate)"},
      {"a lone low surrogate", Utf16(u"\uFEFFprint\n\xDC03x\n", false), NoLegacy, 1,
       "not valid UTF-16 (a lone surrogate)"},
      {"half a character", Utf16(u"\uFEFFprint\nangle 5", true) + "0", NoLegacy, 1,
       "not valid UTF-16 (the file ends in half a character)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Reading reading = Read(c.bytes, c.legacy);
    EXPECT_EQ(reading.lines.size(), c.lines_read);
    EXPECT_EQ(reading.error, c.error);
  }
}

#if !defined(_WIN32)
// A UTF-8 locale has no legacy encoding to fall back on; the C locale's
// ASCII reads no accent either.
TEST(ScriptText, TheSystemsDecoderFollowsTheLocale) {
  for (const char* locale : {"C.UTF-8", "C"}) {
    SCOPED_TRACE(locale);
    // When setlocale fails it leaves the old locale in force, and the next check would then test
    // the wrong one.
    ASSERT_NE(std::setlocale(LC_CTYPE, locale), nullptr);
    // F4 opens a four-byte sequence in UTF-8 and "n" cannot continue it, so neither locale can
    // read this text.
    EXPECT_EQ(app::SystemLegacyDecoder()("c\xF4ne"), std::nullopt);
  }
  // The locale belongs to the whole process, so the one that programs start in is put back for the
  // tests that follow.
  std::setlocale(LC_CTYPE, "C");
}
#endif

}  // namespace
