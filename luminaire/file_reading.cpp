// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#include "luminaire/file_reading.h"

#include <algorithm>
#include <string>

namespace lampe::luminaire {
namespace {

// Turns a file's bytes into lines, then exact decimals, then the table of intensities, refusing
// bad input with a FileRefused that names the line. Lines cuts the bytes into views, NumberStream
// walks these word by word across line ends, and ReadDecimal reads a word as an integer times a
// power of ten. ReadTable comes last, as it also judges what is left in the stream. Lines and
// words are views, so the bytes must outlive them.
bool IsSeparator(char c) { return c == ' ' || c == '\t' || c == ',' || c == '\f' || c == '\v'; }
// Unlike std::isdigit, independent of the locale and defined for negative char values.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Tells UTF-8 from single-byte text for TextOf. A lone byte 0xE9 before a space announces three
// bytes, but 0x20 is no continuation byte, so the answer is false.
bool ValidUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int length = lead < 0x80 ? 1 : lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3
                                   : lead >= 0xF0 && lead <= 0xF4      ? 4 : 0;
    // Length 0 marks a byte that cannot start a sequence. The size test must precede the loop,
    // which would otherwise read past a sequence cut short by the end.
    if (length == 0 || i + length > text.size()) return false;
    for (int k = 1; k < length; ++k) {
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    }
    i += length;
  }
  return true;
}

}  // namespace

// The line number is always %1, so a pattern's own arguments start at %2.
std::string LineMessage(const Translator& translator, int line, SourceText pattern,
                        std::initializer_list<std::string_view> arguments) {
  // Named because `all` keeps a view of it until Fill returns.
  const std::string number = std::to_string(line);
  std::vector<std::string_view> all = {number};
  all.insert(all.end(), arguments.begin(), arguments.end());
  return Fill(translator.Translate(pattern), all);
}

std::vector<std::string_view> Lines(std::string_view bytes, const Translator& translator) {
  // Checked before any line is stored. The line reported is the one reached at the limit: 1 plus
  // the newlines before it.
  if (bytes.size() > kMaxFileBytes) {
    std::size_t line = 1;
    for (std::size_t i = 0; i < kMaxFileBytes; ++i) line += bytes[i] == '\n' ? 1 : 0;
    throw FileRefused(LineMessage(translator, static_cast<int>(line),
                                  LAMPE_TRANSLATABLE("Luminaire", "ligne %1\u00A0: le fichier dépasse 4 Mio."), {}));
  }
  // 0x1A is the DOS end-of-file mark; it and what follows are dropped.
  if (const std::size_t end = bytes.find('\x1A'); end != std::string_view::npos) bytes = bytes.substr(0, end);
  std::vector<std::string_view> lines;
  while (!bytes.empty()) {
    const std::size_t end = bytes.find('\n');
    std::string_view line = bytes.substr(0, end);
    // "a\r\nb\n" gives "a" and "b": the final newline adds no empty line.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    // Without this stop, npos + 1 would wrap to 0, nothing would be removed and the loop would
    // never end.
    if (end == std::string_view::npos) break;
    bytes.remove_prefix(end + 1);
  }
  return lines;
}

// Narrower than IsSeparator: commas stay.
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// A single invalid sequence makes the whole text be read as Latin-1, each byte being its own code
// point: 0xE9 becomes 0xC3 0xA9.
std::string TextOf(std::string_view bytes) {
  if (ValidUtf8(bytes)) return std::string(bytes);
  std::string text;
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      text += c;
    } else {
      text += static_cast<char>(0xC0 | (byte >> 6));
      text += static_cast<char>(0x80 | (byte & 0x3F));
    }
  }
  return text;
}

namespace {

// The common case in a single pass: at most 18 digits, a point perhaps, no
// exponent. False, with nothing set, for anything else.
bool ReadPlainDigits(std::string_view text, std::int64_t& digits, int& exponent) {
  std::size_t i = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) ++i;
  std::int64_t magnitude = 0;  // below 10^18
  // −1 means no point seen yet, so a second point fails the test below.
  int count = 0, decimals = -1;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      // Leading zeros count too; a longer number is left to ReadDecimal's general path.
      if (++count > 18) return false;
      magnitude = magnitude * 10 + (c - '0');
      if (decimals >= 0) ++decimals;
    } else if (c == '.' && decimals < 0) {
      decimals = 0;
    } else {
      return false;
    }
  }
  if (count == 0) return false;
  digits = negative ? -magnitude : magnitude;
  // "-12.50" gives digits −1250 and exponent −2; "5." gives 5 and 0.
  exponent = decimals > 0 ? -decimals : 0;
  return true;
}

}  // namespace

// The whole text must be one number, and `number` is left as it was on failure. Trailing zeros are
// kept in the digits, and the text as written, for messages.
bool ReadDecimal(std::string_view text, Decimal& number) {
  if (std::int64_t digits = 0; ReadPlainDigits(text, digits, number.exponent)) {
    number.digits = digits;
    number.text.assign(text);
    return true;
  }
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  BigInt digits;
  int exponent = 0, count = 0;
  // Digits gather in a machine word, so the BigInt is multiplied once per 18 digits. With 20
  // digits, the first 18 are flushed, then multiplied by 100 before the last two are added.
  std::uint64_t chunk = 0;
  int chunk_digits = 0;
  const auto flush = [&] {
    if (chunk_digits == 0) return;
    digits = digits.IsZero() ? BigInt::FromUnsigned(chunk)
                             : digits * BigInt::PowerOf10(chunk_digits) + BigInt::FromUnsigned(chunk);
    chunk = 0;
    chunk_digits = 0;
  };
  const auto digit = [&](char c) {
    chunk = chunk * 10 + static_cast<std::uint64_t>(c - '0');
    if (++chunk_digits == 18) flush();
    ++count;
  };
  for (; i < text.size() && IsDigit(text[i]); ++i) digit(text[i]);
  if (i < text.size() && text[i] == '.') {
    for (++i; i < text.size() && IsDigit(text[i]); ++i) {
      digit(text[i]);
      --exponent;
    }
  }
  if (count == 0 || count > 40) return false;
  flush();
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    bool negative_exponent = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative_exponent = text[i++] == '-';
    int power = 0, power_digits = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
      // The cap keeps a long exponent from overflowing int, yet stays above 400, so it is still
      // refused.
      power = std::min(power * 10 + (text[i] - '0'), 100000);
      ++power_digits;
    }
    if (power_digits == 0 || power > 400) return false;  // far beyond any photometric figure
    // "1.5e3" has digits 15 and exponent −1 + 3 = 2.
    exponent += negative_exponent ? -power : power;
  }
  if (i != text.size()) return false;
  number.digits = negative ? -digits : digits;
  number.exponent = exponent;
  number.text = std::string(text);
  return true;
}

// `first` is a zero-based index, while messages count lines from 1.
NumberStream::NumberStream(const std::vector<std::string_view>& lines, std::size_t first,
                           const Translator& translator)
    : lines_(lines), translator_(translator), line_(first) {}

// Leaves the cursor on a word's first character, and does nothing if it is already there, so the
// other methods can call it freely. At the end, line_ equals lines_.size().
bool NumberStream::SkipToWord() {
  while (line_ < lines_.size()) {
    const std::string_view line = lines_[line_];
    while (column_ < line.size() && IsSeparator(line[column_])) ++column_;
    if (column_ < line.size()) return true;
    ++line_;
    column_ = 0;
  }
  return false;
}

bool NumberStream::AtEnd() { return !SkipToWord(); }

// Neither consumes nor counts the word; an empty view means the end.
std::string_view NumberStream::PeekWord() {
  if (!SkipToWord()) return {};
  const std::string_view line = lines_[line_];
  std::size_t end = column_;
  while (end < line.size() && !IsSeparator(line[end])) ++end;
  return line.substr(column_, end - column_);
}

int NumberStream::NextLine() {
  SkipToWord();
  // At the end of 10 lines, min(10, 9) + 1 gives 10, the last line; with no lines it gives 1.
  return static_cast<int>(std::min(line_, lines_.empty() ? 0 : lines_.size() - 1)) + 1;
}

// Never returns, so callers go on below it without an else.
void NumberStream::Refuse(int line, SourceText pattern, std::initializer_list<std::string_view> arguments) const {
  throw FileRefused(LineMessage(translator_, line, pattern, arguments));
}

std::string_view NumberStream::NextWord() {
  if (!SkipToWord()) {
    Refuse(static_cast<int>(lines_.size()),
           LAMPE_TRANSLATABLE("Luminaire", "ligne %1\u00A0: le fichier s'arrête avant la fin de ses nombres."));
  }
  // Counts every word taken from the stream, not just the table's.
  if (++read_ > kMaxValues) {
    Refuse(Line(), LAMPE_TRANSLATABLE("Luminaire", "ligne %1\u00A0: plus de 400\u00A0" "000 nombres."));
  }
  const std::string_view line = lines_[line_];
  std::size_t end = column_;
  while (end < line.size() && !IsSeparator(line[end])) ++end;
  const std::string_view word = line.substr(column_, end - column_);
  // line_ stays on the word's line, so an error found while parsing it can still name that line.
  column_ = end;
  return word;
}

void NumberStream::RefuseNotANumber(std::string_view word) const {
  Refuse(Line(), LAMPE_TRANSLATABLE("Luminaire", "ligne %1\u00A0: «\u00A0%2\u00A0» n'est pas un nombre."),
         {TextOf(word.substr(0, 40))});
}

Decimal NumberStream::Next() {
  Decimal number;
  if (const std::string_view word = NextWord(); !ReadDecimal(word, number)) RefuseNotANumber(word);
  return number;
}

// Accepts the same words as Next, but spares the usual table value a copy of its text.
void NumberStream::NextDigits(BigInt& digits, int& exponent) {
  const std::string_view word = NextWord();
  if (std::int64_t small = 0; ReadPlainDigits(word, small, exponent)) {
    digits = small;
    return;
  }
  Decimal number;
  if (!ReadDecimal(word, number)) RefuseNotANumber(word);
  digits = std::move(number.digits);
  exponent = number.exponent;
}

Decimal NumberStream::NextAngle(int low, int high) {
  Decimal angle = Next();
  // Compares in integers, bounds included. With a high of 90, "90.5" compares 905 with 90·10 and
  // is refused; "9e1" has common 0 and compares 90 with 90.
  const int common = std::min(angle.exponent, 0);
  const BigInt scaled = angle.digits * BigInt::PowerOf10(angle.exponent - common);
  const BigInt unit = BigInt::PowerOf10(-common);
  if (scaled < BigInt(low) * unit || BigInt(high) * unit < scaled) {
    Refuse(Line(), LAMPE_TRANSLATABLE("Luminaire", "ligne %1\u00A0: l'angle %2 n'est pas entre %3 et %4."),
           {angle.text, std::to_string(low), std::to_string(high)});
  }
  if (angle.exponent < -kMaxAngleDecimals) {
    Refuse(Line(), LAMPE_TRANSLATABLE("Luminaire", "ligne %1\u00A0: l'angle %2 a plus de 20 décimales."), {angle.text});
  }
  return angle;
}

long long NumberStream::NextCount(long long low, long long high) {
  const Decimal number = Next();
  // A count is a whole number, written with or without a point ("1", "1.0").
  BigInt value = number.digits;
  int exponent = number.exponent;
  // Strips decimal zeros: "12.0" goes from 120 and −1 to 12 and 0, while "1.5" stops at once with
  // its exponent below 0. Abs keeps FloorDivide from rounding a negative value away from zero.
  for (; exponent < 0; ++exponent) {
    const BigInt tenth = FloorDivide(value.Abs(), BigInt(10));
    if (!(tenth * BigInt(10) == value.Abs())) break;
    value = value.IsNegative() ? -tenth : tenth;
  }
  // Bounds the power of ten; "1e3" is taken as 1000.
  const bool whole = exponent >= 0 && exponent < 12;
  if (whole) value = value * BigInt::PowerOf10(exponent);
  if (!whole || value < BigInt(low) || BigInt(high) < value) {
    Refuse(Line(), LAMPE_TRANSLATABLE("Luminaire", "ligne %1\u00A0: %2 n'est pas un nombre entier de %3 à %4."),
           {number.text, std::to_string(low), std::to_string(high)});
  }
  const long long magnitude = static_cast<long long>(value.Low64());
  return value.IsNegative() ? -magnitude : magnitude;
}

// Reads planes × gammas numbers, one whole plane after another, whatever the line breaks.
void ReadTable(NumberStream& numbers, std::size_t planes, std::size_t gammas, Measured& file,
               const Translator& translator) {
  std::size_t negatives = 0;
  int first_negative = 0;
  file.values = DecimalTable(planes, gammas);
  BigInt digits;
  int exponent = 0;
  for (std::size_t k = 0; k < planes; ++k) {
    for (std::size_t j = 0; j < gammas; ++j) {
      numbers.NextDigits(digits, exponent);
      if (digits.IsNegative()) {
        // One warning covers all the negatives, giving their count and the first one's line. "-0"
        // is not among them, its digits being 0.
        if (negatives++ == 0) first_negative = numbers.Line();
        digits = 0;
        exponent = 0;
      }
      file.values.Append(digits, exponent);
    }
  }
  if (negatives > 0) {
    file.warnings.push_back(LineMessage(
        translator, first_negative,
        LAMPE_TRANSLATABLE("Luminaire", "ligne %1\u00A0: %2 intensités négatives, lues comme 0."),
        {std::to_string(negatives)}));
  }
  if (numbers.AtEnd()) return;
  const int line = numbers.NextLine();
  Decimal extra;
  // The first word left decides. With 2 planes of 3 angles, a seventh number means the counts do
  // not fit the table, so the file is refused; any other word only earns a warning.
  if (ReadDecimal(numbers.PeekWord(), extra)) {
    numbers.Refuse(line, LAMPE_TRANSLATABLE("Luminaire",
                                            "ligne %1\u00A0: plus de valeurs que les nombres d'angles n'en annoncent."));
  }
  file.warnings.push_back(LineMessage(
      translator, line, LAMPE_TRANSLATABLE("Luminaire", "ligne %1\u00A0: le texte qui suit le tableau est ignoré."), {}));
}

}  // namespace lampe::luminaire
