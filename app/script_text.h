// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdio>
#include <functional>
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

// Where a script's bytes come from, a byte at a time: a file (standard input
// too), read as the script goes, or bytes already in memory.
class ScriptBytes {
 public:
  virtual ~ScriptBytes() = default;
  virtual int Get() = 0;  // the next byte (0 to 255), or -1 at the end
};

class FileBytes final : public ScriptBytes {
 public:
  explicit FileBytes(std::FILE* file) : file_(file) {}
  int Get() override { return std::getc(file_); }

 private:
  std::FILE* file_;
};

class StringBytes final : public ScriptBytes {
 public:
  explicit StringBytes(std::string_view bytes) : bytes_(bytes) {}
  int Get() override { return at_ < bytes_.size() ? static_cast<unsigned char>(bytes_[at_++]) : -1; }

 private:
  std::string_view bytes_;
  std::size_t at_ = 0;
};

// The lines of a script as the user saved it, in UTF-8 without their line
// ends: UTF-8 with or without its mark, UTF-16 little- or big-endian by its
// mark, or, from the first line that is not valid UTF-8 on, the legacy
// encoding. Read as the script goes, so that a script typed into a pipe runs
// line by line.
class ScriptLines {
 public:
  explicit ScriptLines(ScriptBytes& in, LegacyDecoder legacy = SystemLegacyDecoder());

  // The next line; false at the end, and on a line that cannot be read, with
  // Error() saying why (Error() is empty at the end).
  bool Next(std::string& line);
  const std::string& Error() const { return error_; }

 private:
  enum class Encoding { kUtf8, kLegacy, kUtf16Le, kUtf16Be };
  bool NextUtf16(std::string& line);
  // The bytes up to the next "\n" (not kept) or the end, after `line`'s:
  // false at the end with nothing read.
  bool RestOfLine(std::string& line);
  // Makes a line read as bytes UTF-8, from the legacy encoding where it must.
  bool Decoded(std::string& line);

  ScriptBytes& in_;
  LegacyDecoder legacy_;
  Encoding encoding_ = Encoding::kUtf8;
  bool started_ = false;
  bool marked_ = false;  // the script said its encoding with a mark
  std::string error_;
};

}  // namespace app
