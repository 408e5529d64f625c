// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#include "calc/results_formats.h"

#include <vector>

#include "calc/delimited_text.h"

namespace lampe {
namespace {

// Fields count from 0 and their names from 1, so i = 0 gives "Edit1".
std::string FieldName(int i) { return "Edit" + std::to_string(i + 1); }

// Goes through the bits in field order and puts the separator only before a name that follows
// another. With bits 0 and 3 set, a comma and JsonString give "Edit1","Edit4"; with none set the
// result is empty, which leaves the JSON array as [].
std::string OutOfDateNames(OutOfDateFields out_of_date, const char* between,
                           std::string (*quote)(const std::string&)) {
  std::string names;
  for (int i = 0; i < 9; ++i) {
    if (!out_of_date[static_cast<std::size_t>(i)]) continue;
    names += (names.empty() ? "" : between) + quote(FieldName(i));
  }
  return names;
}

// Fills the quote parameter for CSV, where the names go bare into one cell.
std::string AsItIs(const std::string& text) { return text; }

}  // namespace

std::string ResultsWriter::Print(const WindowOperations& window, OutOfDateFields out_of_date) {
  if (format_ == OutputFormat::kTsv) {
    std::string lines;
    for (int i = 0; i < 9; ++i) {
      lines += FieldName(i) + '\t' + window.Text(static_cast<Field>(i)) + '\n';
    }
    return lines;
  }
  return Row(Kind::kPrint, window, out_of_date, nullptr);
}

std::string ResultsWriter::Copy(const WindowOperations& window, const CalculatorState& state,
                                int last_distance_position, OutOfDateFields out_of_date) {
  if (format_ == OutputFormat::kTsv) {
    return ResultsText(window, state, last_distance_position, out_of_date);
  }
  // Row gets only a pointer to these two settings, so the array has to stay alive until it
  // returns.
  const auto settings = ResultsSettings(window, state, last_distance_position);
  return Row(Kind::kCopy, window, out_of_date, settings.data());
}

std::string ResultsWriter::Row(Kind kind, const WindowOperations& window,
                               OutOfDateFields out_of_date, const ResultsSetting* settings) {
  // Compare before last_ is overwritten, or no header would ever be written. The commands print,
  // print, copy, print put a header over the first, third and fourth rows.
  const bool header = last_ != kind;
  last_ = kind;
  if (format_ == OutputFormat::kJson) {
    std::string object = "{";
    for (int i = 0; i < 9; ++i) {
      // The comma after each member is valid because "stale" always follows.
      object += JsonString(FieldName(i)) + ":" + JsonString(window.Text(static_cast<Field>(i))) + ",";
    }
    if (settings != nullptr) {
      object += "\"scale\":" + JsonString(settings[0].text) + ",\"cone\":" + JsonString(settings[1].text) + ",";
    }
    return object + "\"stale\":[" + OutOfDateNames(out_of_date, ",", JsonString) + "]}\n";
  }
  std::vector<std::string> captions, texts;
  for (int i = 0; i < 9; ++i) {
    captions.push_back(window.Caption(static_cast<Field>(i)));
    texts.push_back(window.Text(static_cast<Field>(i)));
  }
  // A print row passes null and skips this, giving 9 + 1 = 10 columns; a copy row has 9 + 2 + 1 =
  // 12. Captions and texts must be pushed in the same order to stay aligned.
  for (int i = 0; settings != nullptr && i < 2; ++i) {
    captions.push_back(settings[i].caption);
    texts.push_back(settings[i].text);
  }
  captions.push_back(window.Translate(kOutOfDate));
  texts.push_back(OutOfDateNames(out_of_date, " ", AsItIs));
  const char delimiter = CsvDelimiter(decimal_separator_);
  return (header ? CsvRow(captions, delimiter) : std::string()) + CsvRow(texts, delimiter);
}

}  // namespace lampe
