#pragma once

#include <string>
#include <vector>

namespace lampe::testing {

// One slider state of the independently computed reference texts (written
// under a comma locale, with the default power and efficacy texts).
struct ReferenceRow {
  bool one_metre;    // the one-metre scale is selected
  bool angle_moved;  // TrackBar1Change ran last, else TrackBar2Change
  int trackbar1;
  int trackbar2;
  std::string edit1, edit2, edit3, edit4, edit7, edit8, edit9;  // edit4 "-": not written
};

std::vector<ReferenceRow> LoadReferenceRows();

// A reference text under another separator.
std::string WithSeparator(std::string text, char separator);

}  // namespace lampe::testing
