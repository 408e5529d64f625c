// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "calc/calculator.h"
#include "calc/report.h"
#include "calc/window_operations.h"

// The scripts' `print` and `copy` in the format the command line chose.
namespace lampe {

enum class OutputFormat { kTsv, kCsv, kJson };

// tsv: `print` as NAME<TAB>TEXT lines, `copy` as ResultsText.
// csv: RFC 4180 with the delimiter that goes with the decimal separator; a
//   row a command, under a header row of the captions whenever the row
//   before was of the other command or there was none. `print` has the nine
//   fields, then "périmé" (the out-of-date fields' names, space-separated);
//   `copy` has the scale and the check box before that column.
// json: one object a line, keyed by control name, the texts as strings, then
//   "stale": the out-of-date fields' names; `copy` adds "scale" and "cone".
class ResultsWriter {
 public:
  ResultsWriter(OutputFormat format, char decimal_separator)
      : format_(format), decimal_separator_(decimal_separator) {}

  std::string Print(const WindowOperations& window, OutOfDateFields out_of_date);
  std::string Copy(const WindowOperations& window, const CalculatorState& state,
                   int last_distance_position, OutOfDateFields out_of_date);

 private:
  enum class Kind { kNone, kPrint, kCopy };
  std::string Row(Kind kind, const WindowOperations& window, OutOfDateFields out_of_date,
                  const ResultsSetting* settings);

  OutputFormat format_;
  char decimal_separator_;
  Kind last_ = Kind::kNone;
};

}  // namespace lampe
