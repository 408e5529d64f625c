// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#include "app/script_text.h"

#include <cstdint>
#include <utility>

#if defined(_WIN32)
#include <windows.h>
#else
#include <iconv.h>
#include <langinfo.h>
#include <locale.h>
#include <strings.h>
#endif

namespace app {
namespace {

// Turns a script's bytes into UTF-8 lines, one per call, reading no further than each line needs.
// The first call to Next looks for a byte order mark and fixes the encoding; later calls go to the
// UTF-16 reader, or through RestOfLine to Decoded, which checks the UTF-8 and falls back on the
// legacy decoder. That fallback changes the shared encoding for the remaining lines, so lines must
// be read in order. A line that cannot be read sets the error text, after which Next returns false
// for good.
void AppendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    // U+20AC, for example, gives 0xE0 | 2, 0x80 | 0x02 and 0x80 | 0x2C: the bytes E2 82 AC.
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// The offset of the first byte that does not belong to well-formed UTF-8
// (no overlong forms, no surrogates, nothing past U+10FFFF), or npos.
std::size_t FirstInvalidUtf8(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char lead = byte(i);
    int length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the second byte's range
    if (lead < 0x80) length = 1;
    else if (lead >= 0xC2 && lead <= 0xDF) length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      // E0 followed by 80 to 9F would be an overlong form of a code below 0x800.
      if (lead == 0xE0) low = 0xA0;
      // ED followed by A0 or more would encode a surrogate, U+D800 to U+DFFF.
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      if (lead == 0xF0) low = 0x90;
      // F4 8F BF BF is U+10FFFF; a second byte of 90 would go past it.
      if (lead == 0xF4) high = 0x8F;
    } else {
      return i;
    }
    // A character cut short by the end of the text is reported at its lead byte, as is one with a
    // bad continuation byte below: "a", C3, "(" gives 1, not 2.
    if (i + length > text.size()) return i;
    for (int k = 1; k < length; ++k) {
      const unsigned char next = byte(i + k);
      if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF)) return i;
    }
    i += length;
  }
  return std::string_view::npos;
}

#if defined(_WIN32)
// The system's ANSI code page as its settings give it: GetACP() would say
// UTF-8, which the program's manifest asks for itself.
UINT SystemCodePage() {
  DWORD code_page = 0;
  // With LOCALE_RETURN_NUMBER the value is written as a DWORD, but the buffer's size is still
  // counted in wchar_t, hence the division. On failure the UTF-8 answer makes FromCodePage
  // decline.
  if (GetLocaleInfoW(GetSystemDefaultLCID(), LOCALE_IDEFAULTANSICODEPAGE | LOCALE_RETURN_NUMBER,
                      reinterpret_cast<LPWSTR>(&code_page), sizeof(code_page) / sizeof(wchar_t)) == 0) {
    return CP_UTF8;
  }
  return code_page;
}

std::optional<std::string> FromCodePage(std::string_view text) {
  const UINT code_page = SystemCodePage();
  if (code_page == CP_UTF8 || code_page == CP_ACP) return std::nullopt;
  const int length = static_cast<int>(text.size());
  // This call only measures. MB_ERR_INVALID_CHARS makes it fail on bytes the code page does not
  // define, instead of replacing them. As the length is given, no terminator is counted.
  const int wide_size = MultiByteToWideChar(code_page, MB_ERR_INVALID_CHARS, text.data(), length, nullptr, 0);
  if (wide_size <= 0) return std::nullopt;
  std::wstring wide(static_cast<std::size_t>(wide_size), L'\0');
  MultiByteToWideChar(code_page, MB_ERR_INVALID_CHARS, text.data(), length, wide.data(), wide_size);
  const int size = WideCharToMultiByte(CP_UTF8, 0, wide.data(), wide_size, nullptr, 0, nullptr, nullptr);
  std::string result(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), wide_size, result.data(), size, nullptr, nullptr);
  return result;
}
#else
std::optional<std::string> FromLocaleEncoding(std::string_view text) {
  // The program's locale, which its start takes from the environment
  // (QApplication does; newlocale() would leak in glibc under LOCPATH).
  const std::string codeset = nl_langinfo(CODESET);
  // The C locale's ASCII is no legacy encoding: it reads no byte above 127.
  if (strcasecmp(codeset.c_str(), "UTF-8") == 0 || codeset == "ANSI_X3.4-1968") return std::nullopt;
  // The target encoding comes first, the source second.
  const iconv_t converter = iconv_open("UTF-8", codeset.c_str());
  if (converter == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  std::string input(text), result(text.size() * 4, '\0');
  char* in = input.data();
  char* out = result.data();
  std::size_t in_left = input.size(), out_left = result.size();
  // An invalid or incomplete sequence, or a full output buffer, makes iconv return -1, and the
  // whole line is refused.
  const bool converted = iconv(converter, &in, &in_left, &out, &out_left) != static_cast<std::size_t>(-1);
  iconv_close(converter);
  if (!converted) return std::nullopt;
  // iconv lowers out_left by what it wrote, so this cuts off the unused tail.
  result.resize(result.size() - out_left);
  return result;
}
#endif

std::string Hex(unsigned char byte) {
  const char* const digits = "0123456789ABCDEF";
  return std::string("0x") + digits[byte >> 4] + digits[byte & 15];
}

}  // namespace

LegacyDecoder SystemLegacyDecoder() {
#if defined(_WIN32)
  return FromCodePage;
#else
  return FromLocaleEncoding;
#endif
}

// Only a reference to the byte source is kept, so it must outlive this object. An empty decoder is
// allowed: invalid UTF-8 then ends in an error.
ScriptLines::ScriptLines(ScriptBytes& in, LegacyDecoder legacy) : in_(in), legacy_(std::move(legacy)) {}

// Appends to what is already in the line, so the bytes read while looking for a mark are kept. A
// last line without "\n" still counts as a line.
bool ScriptLines::RestOfLine(std::string& line) {
  int c = in_.Get();
  if (c < 0 && line.empty()) return false;
  for (; c >= 0 && c != '\n'; c = in_.Get()) line += static_cast<char>(c);
  return true;
}

bool ScriptLines::Next(std::string& line) {
  if (!error_.empty()) return false;
  line.clear();
  if (!started_) {
    started_ = true;
    // As many bytes as a mark of its first byte would take, up to a line's end.
    const int first = in_.Get();
    if (first < 0) return false;
    line += static_cast<char>(first);
    // Reading a fixed three bytes could block on a pipe or run into the next line; only EF, FE or
    // FF calls for more than the first byte.
    const std::size_t mark = first == 0xEF ? 3 : first == 0xFF || first == 0xFE ? 2 : 1;
    for (int c = 0; line.size() < mark && line.back() != '\n' && (c = in_.Get()) >= 0;) line += static_cast<char>(c);
    const auto marked = [&](Encoding encoding) {
      encoding_ = encoding;
      marked_ = true;
      line.clear();
    };
    if (line == "\xEF\xBB\xBF") {
      marked(Encoding::kUtf8);
    } else if (line == "\xFF\xFE") {
      marked(Encoding::kUtf16Le);
    } else if (line == "\xFE\xFF") {
      marked(Encoding::kUtf16Be);
    } else {  // no mark: the bytes begin the first line
      // The search for a mark may already have consumed the line's end, as with an empty first
      // line; reading on would join the second line to it.
      if (line.back() == '\n') {
        line.pop_back();
      } else {
        RestOfLine(line);
      }
      return Decoded(line);
    }
  }
  if (encoding_ == Encoding::kUtf16Le || encoding_ == Encoding::kUtf16Be) return NextUtf16(line);
  if (!RestOfLine(line)) return false;
  return Decoded(line);
}

bool ScriptLines::Decoded(std::string& line) {
  if (encoding_ == Encoding::kUtf8) {
    const std::size_t bad = FirstInvalidUtf8(line);
    if (bad == std::string_view::npos) return true;
    const std::string where =
        "byte " + Hex(static_cast<unsigned char>(line[bad])) + " at column " + std::to_string(bad + 1);
    // A mark settles the encoding, so the legacy decoder is not tried.
    if (marked_) {
      error_ = "not valid UTF-8 (" + where + "), although the script begins with the UTF-8 mark";
      return false;
    }
    if (const std::optional<std::string> decoded = legacy_ ? legacy_(line) : std::nullopt) {
      // From here on the script is taken to be in the legacy encoding.
      encoding_ = Encoding::kLegacy;
      line = *decoded;
      return true;
    }
    error_ = "not valid UTF-8 (" + where +
             ") nor text in the system's legacy encoding: save the script as UTF-8";
    return false;
  }
  // The decoder cannot be empty here, since this encoding is set only after it has decoded a line.
  // Validity as UTF-8 is no longer checked: C3 A9 is now read as legacy bytes too.
  if (const std::optional<std::string> decoded = legacy_(line)) {
    line = *decoded;
    return true;
  }
  error_ = "not text in the system's legacy encoding, which the script's earlier lines are in";
  return false;
}

// Pairs bytes into 16-bit units and units into characters, up to "\n" or the end. The line end is
// sought in whole units because a 0A byte can be half of another character, such as U+010A.
bool ScriptLines::NextUtf16(std::string& line) {
  line.clear();
  const bool little_endian = encoding_ == Encoding::kUtf16Le;
  char32_t high_surrogate = 0;
  bool any = false, half = false;
  for (int a; (a = in_.Get()) >= 0;) {
    any = true;
    const int b = in_.Get();
    if (b < 0) {
      half = true;
      break;
    }
    const auto first = static_cast<unsigned char>(a), second = static_cast<unsigned char>(b);
    const char16_t unit = little_endian ? static_cast<char16_t>(first | second << 8)
                                        : static_cast<char16_t>(first << 8 | second);
    if (high_surrogate != 0) {
      if (unit < 0xDC00 || unit > 0xDFFF) {
        error_ = "not valid UTF-16 (a lone surrogate)";
        return false;
      }
      // D83D DE00, for example, gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
      AppendUtf8(line, 0x10000 + ((high_surrogate - 0xD800) << 10) + (unit - 0xDC00));
      high_surrogate = 0;
    } else if (unit >= 0xD800 && unit <= 0xDBFF) {
      high_surrogate = unit;
    } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
      error_ = "not valid UTF-16 (a lone surrogate)";
      return false;
    } else if (unit == u'\n') {
      return true;
    } else {
      AppendUtf8(line, unit);
    }
  }
  // The input ended while the second half of a pair was awaited; this is reported ahead of an odd
  // last byte.
  if (high_surrogate != 0) {
    error_ = "not valid UTF-16 (a lone surrogate)";
    return false;
  }
  if (half) {
    error_ = "not valid UTF-16 (the file ends in half a character)";
    return false;
  }
  // True for a last line without "\n", false when there was nothing left to read.
  return any;
}

}  // namespace app
