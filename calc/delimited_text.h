// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

// Texts laid out for other programs to read: CSV fields and rows, JSON strings.
namespace lampe {

// The CSV column delimiter that goes with a decimal separator: ';' beside
// a comma, ',' otherwise.
char CsvDelimiter(char decimal_separator);

// What a CSV file begins with: the UTF-8 mark, by which a spreadsheet opened
// on it knows its encoding (without it, Excel reads the system's code page
// and breaks every accent). Standard output goes without: pipes want the
// text alone.
inline constexpr char kUtf8Mark[] = "\xEF\xBB\xBF";

// One RFC 4180 row: fields quoted where they hold the delimiter, a quote, CR
// or LF (a quote doubled inside), ending in CR LF.
std::string CsvRow(const std::vector<std::string>& fields, char delimiter);

// A JSON string literal of UTF-8 text: quotes, backslashes and control
// characters escaped.
std::string JsonString(const std::string& text);

}  // namespace lampe
