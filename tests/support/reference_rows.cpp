#include "tests/support/reference_rows.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace lampe::testing {

std::vector<ReferenceRow> LoadReferenceRows() {
  std::ifstream file(LAMPE_TEST_DATA "/reference_digits.tsv");
  if (!file) throw std::runtime_error("cannot read " LAMPE_TEST_DATA "/reference_digits.tsv");
  std::vector<ReferenceRow> rows;
  std::string line;
  while (std::getline(file, line)) {
    if (line.empty() || line[0] == '#' || line.rfind("scale", 0) == 0) continue;
    std::istringstream in(line);
    std::string scale, moved;
    ReferenceRow row;
    in >> scale >> moved >> row.trackbar1 >> row.trackbar2 >> row.edit1 >> row.edit2 >>
        row.edit3 >> row.edit4 >> row.edit7 >> row.edit8 >> row.edit9;
    row.one_metre = scale == "one-metre";
    row.angle_moved = moved == "angle";
    rows.push_back(row);
  }
  return rows;
}

std::string WithSeparator(std::string text, char separator) {
  for (char& c : text) {
    if (c == ',') c = separator;
  }
  return text;
}

}  // namespace lampe::testing
