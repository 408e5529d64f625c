// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#include "tests/support/reference_rows.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace lampe::testing {

namespace {

// Rows of a file whose columns are scale, moved, TrackBar1, TrackBar2, then
// (with_inputs) Edit5 and Edit6, then Edit1, Edit2, Edit3, Edit4, Edit7, Edit8, Edit9.
void LoadRows(const std::string& path, bool with_inputs, std::vector<ReferenceRow>& rows,
              bool exact_cone = false) {
  std::ifstream file(path);
  if (!file) throw std::runtime_error("cannot read " + path);
  std::string line;
  while (std::getline(file, line)) {
    // The column header is known by its first word, "scale"; data rows begin with the name of a
    // scale, such as "one-metre".
    if (line.empty() || line[0] == '#' || line.rfind("scale", 0) == 0) continue;
    std::istringstream in(line);
    std::string scale, moved;
    ReferenceRow row;
    in >> scale >> moved >> row.trackbar1 >> row.trackbar2;
    // Without these columns the row keeps the default texts of ReferenceRow, "0,3" and
    // "26,666666".
    if (with_inputs) in >> row.edit5 >> row.edit6;
    in >> row.edit1 >> row.edit2 >> row.edit3 >> row.edit4 >> row.edit7 >> row.edit8 >> row.edit9;
    // One check after the last column is enough: a stream that fails stays failed, so a missing
    // column or a slider position that is no number is caught here too.
    if (!in) throw std::runtime_error("a short row in " + path + ": " + line);
    row.one_metre = scale == "one-metre";
    row.angle_moved = moved == "angle";
    row.exact_cone = exact_cone;
    rows.push_back(row);
  }
}

}  // namespace

// Both files append to the same vector, the default inputs first.
std::vector<ReferenceRow> LoadReferenceRows() {
  std::vector<ReferenceRow> rows;
  LoadRows(LAMPE_TEST_DATA "/reference_digits.tsv", false, rows);
  LoadRows(LAMPE_TEST_DATA "/other_inputs.tsv", true, rows);
  return rows;
}

// The files have no column for the model; the last argument marks each row as exact cone.
std::vector<ReferenceRow> LoadConeReferenceRows() {
  std::vector<ReferenceRow> rows;
  LoadRows(LAMPE_TEST_DATA "/cone_states.tsv", true, rows, true);
  return rows;
}

std::vector<ReferenceRow> LoadConeOtherInputRows() {
  std::vector<ReferenceRow> rows;
  LoadRows(LAMPE_TEST_DATA "/cone_other_inputs.tsv", true, rows, true);
  return rows;
}

// Works on its own copy: "0,3" becomes "0.3" for a point and stays as it is for a comma.
std::string WithSeparator(std::string text, char separator) {
  for (char& c : text) {
    if (c == ',') c = separator;
  }
  return text;
}

}  // namespace lampe::testing
