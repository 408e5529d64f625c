// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace app {

// Text in the system's legacy encoding (Windows' ANSI code page, elsewhere
// the encoding of the locale the program set, setlocale(LC_CTYPE, "")) as
// UTF-8; nothing where the system has none besides UTF-8 or the text is not
// valid in it.
using LegacyDecoder = std::function<std::optional<std::string>(std::string_view)>;
LegacyDecoder SystemLegacyDecoder();

// The lines of a script as the user saved it, in UTF-8 without their line
// ends: UTF-8 with or without its mark, UTF-16 little- or big-endian by its
// mark, or, from the first line that is not valid UTF-8 on, the legacy
// encoding. Read as the script goes, so that a script typed into a pipe runs
// line by line.
class ScriptLines {
 public:
  explicit ScriptLines(std::istream& in, LegacyDecoder legacy = SystemLegacyDecoder());

  // The next line; false at the end, and on a line that cannot be read, with
  // Error() saying why (Error() is empty at the end).
  bool Next(std::string& line);
  const std::string& Error() const { return error_; }

 private:
  enum class Encoding { kUtf8, kLegacy, kUtf16Le, kUtf16Be };
  bool NextUtf16(std::string& line);
  // Makes a line read as bytes UTF-8, from the legacy encoding where it must.
  bool Decoded(std::string& line);

  std::istream& in_;
  LegacyDecoder legacy_;
  Encoding encoding_ = Encoding::kUtf8;
  bool started_ = false;
  bool marked_ = false;  // the script said its encoding with a mark
  std::string error_;
};

}  // namespace app
