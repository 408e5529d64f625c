// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "numeric/format_settings.h"

namespace lampe::testing {

// Tests run under each decimal separator, the comma put back after each.
class EachSeparator : public ::testing::TestWithParam<char> {
 protected:
  void SetUp() override { SetDecimalSeparator(GetParam()); }
  void TearDown() override { SetDecimalSeparator(','); }
};

// "Comma" or "Point", naming a case of EachSeparator.
inline std::string SeparatorName(const ::testing::TestParamInfo<char>& info) {
  return info.param == ',' ? "Comma" : "Point";
}

// One slider state of the independently computed reference texts, written
// under a comma locale: those of the reference file, with the default power
// and efficacy texts, and those that tests/tools/photometry_oracle.py worked
// out for other powers and efficacies.
struct ReferenceRow {
  bool one_metre;    // the one-metre scale is selected
  bool angle_moved;  // TrackBar1Change ran last, else TrackBar2Change
  int trackbar1;
  int trackbar2;
  std::string edit5 = "0,3", edit6 = "26,666666";
  std::string edit1, edit2, edit3, edit4, edit7, edit8, edit9;  // edit4 "-": not written
  bool exact_cone = false;  // "cône exact" checked
};

std::vector<ReferenceRow> LoadReferenceRows();

// Every slider state on both scales after each slider's move with the exact
// cone, as the oracle worked them out.
std::vector<ReferenceRow> LoadConeReferenceRows();

// The exact cone with other powers and efficacies, at the states of the
// other-inputs rows and at states where the flux or the intensity not read
// back from its text would show other digits.
std::vector<ReferenceRow> LoadConeOtherInputRows();

// A reference text under another separator.
std::string WithSeparator(std::string text, char separator);

}  // namespace lampe::testing
