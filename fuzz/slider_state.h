// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "tests/support/fake_window.h"

namespace lampe::fuzzing {

// A window at the state three input bytes name: the angle, the distance on
// the fine scale, and the exact cone when the third byte's low bit is set;
// 60 W at 90 lm/W, recalculated.
inline void PlaceAt(testing::FakeWindow& window, const std::uint8_t* bytes) {
  window[Field::Edit5] = "60";
  window[Field::Edit6] = "90";
  window.MoveTrackBar1(7 + bytes[0] % 174);
  window.MoveTrackBar2(bytes[1] % 9);
  if (bytes[2] & 1) window.calculator.CheckBox1Click(window, true);
  window.calculator.TrackBar2Change(window);
}

}  // namespace lampe::fuzzing
