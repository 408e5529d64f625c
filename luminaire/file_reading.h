// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "luminaire/measured.h"
#include "numeric/translatable.h"

// What both readers share: the file cut into lines, its numbers read
// exactly with the line each stands on, and the refusal that names it.
namespace lampe::luminaire {

inline constexpr std::size_t kMaxFileBytes = 4u << 20;
inline constexpr std::size_t kMaxValues = 400000;
inline constexpr int kMaxAngleDecimals = 20;

// A file refused whole; what() is the message, in the reader's language.
class FileRefused : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The file's lines without their ends (LF or CR LF), a DOS end-of-file mark
// (0x1A) and what follows it dropped. Refused past kMaxFileBytes.
std::vector<std::string_view> Lines(std::string_view bytes, const Translator& translator);

// The text without the blanks and tabs around it.
std::string_view Trimmed(std::string_view text);

// Text of the file in UTF-8: as it is where it is valid UTF-8, else read as
// Latin-1.
std::string TextOf(std::string_view bytes);

// `text` read as a number of the files' form ([+-]digits[.digits][e[+-]digits]);
// false where it is not one.
bool ReadDecimal(std::string_view text, Decimal& number);

// The numbers of lines [first, end) in order, separated by spaces, tabs,
// commas or line ends, each with the line (1-based) it is on.
class NumberStream {
 public:
  NumberStream(const std::vector<std::string_view>& lines, std::size_t first, const Translator& translator);

  // The next number, or a refusal naming its line (a word that is not a
  // number, a file that ends first, more than kMaxValues).
  Decimal Next();
  // The same as digits × 10^exponent, without its text (a table's value).
  void NextDigits(BigInt& digits, int& exponent);
  // The next number as a whole count within [low, high].
  long long NextCount(long long low, long long high);
  // The next number as an angle in [low, high], of at most kMaxAngleDecimals decimals.
  Decimal NextAngle(int low, int high);
  bool AtEnd();
  std::string_view PeekWord();  // the next word, not read
  int Line() const { return static_cast<int>(line_) + 1; }  // the line of the last number read
  // The line the next word stands on (for a file that ends: the last).
  int NextLine();

  // Refuses the file at `line`: the pattern's %1 is the line, %2… the arguments.
  [[noreturn]] void Refuse(int line, SourceText pattern,
                           std::initializer_list<std::string_view> arguments = {}) const;

 private:
  bool SkipToWord();
  // The next word, counted against kMaxValues; a refusal where the file ends.
  std::string_view NextWord();
  [[noreturn]] void RefuseNotANumber(std::string_view word) const;

  const std::vector<std::string_view>& lines_;
  const Translator& translator_;
  std::size_t line_;
  std::size_t column_ = 0;
  std::size_t read_ = 0;  // numbers read, against kMaxValues
};

// The table of `planes` × `gammas` values, a plane after the other, into
// file.values: negative intensities read as 0, with one warning; then what
// follows it: more numbers refused, other text a warning.
void ReadTable(NumberStream& numbers, std::size_t planes, std::size_t gammas, Measured& file,
               const Translator& translator);

// "ligne N : …" in the reader's language, with the pattern's %2… filled.
std::string LineMessage(const Translator& translator, int line, SourceText pattern,
                        std::initializer_list<std::string_view> arguments);

}  // namespace lampe::luminaire
