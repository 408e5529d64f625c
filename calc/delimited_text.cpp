// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#include "calc/delimited_text.h"

namespace lampe {

// Builds CSV rows and JSON strings byte by byte, so that UTF-8 sequences pass through unchanged;
// CsvRow sends each field through CsvField, which must be given the same delimiter that joins the
// row.
char CsvDelimiter(char decimal_separator) { return decimal_separator == ',' ? ';' : ','; }

namespace {

std::string CsvField(const std::string& text, char delimiter) {
  if (text.find_first_of(std::string{delimiter, '"', '\r', '\n'}) == std::string::npos) return text;
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

}  // namespace

std::string CsvRow(const std::vector<std::string>& fields, char delimiter) {
  std::string row;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) row += delimiter;
    row += CsvField(fields[i], delimiter);
  }
  return row + "\r\n";
}

std::string JsonString(const std::string& text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out = "\"";
  for (const char c : text) {
    // Where char is signed, UTF-8 bytes from 0x80 up are negative and would pass for control
    // characters without this cast.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20) {
      out += "\\u00";
      out += kHex[byte >> 4];
      out += kHex[byte & 15];
    } else {
      out += c;
    }
  }
  return out + '"';
}

}  // namespace lampe
