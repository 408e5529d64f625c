// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

#include "calc/window_operations.h"
#include "numeric/extended.h"

namespace lampe {

// The photometric state: every quantity stored as a single.
struct CalculatorState {
  float OpeningAngle = 0;    // full opening angle, radians
  float DistanceSq = 0;      // the distance in metres, then its square (m^2)
  float Power = 0;           // W, as last read from Edit5
  float Efficacy = 0;        // lm/W, as last read from Edit6
  float DistanceOffset = 0;  // distance at TrackBar2 position 0, metres
  float DistanceStep = 0;    // distance per TrackBar2 step, metres
  bool LargeScale = false;   // the one-metre scale is selected
  bool ExactCone = false;    // the exact cone's solid angle, not the model's 2 x angle
};

// The three recalculations behind the form's handlers. Each reads positions
// and texts through the window and writes result texts back in a fixed order;
// a conversion failure leaves at the failing step, what was written stays.
class Calculator {
 public:
  // The fine scale the form selects when it is built.
  void SelectDefaultScale();

  void TrackBar1Change(WindowOperations& window);
  void TrackBar2Change(WindowOperations& window);
  void Button1Click(WindowOperations& window);
  // The "cône exact" box, now checked or not: the other solid angle, and
  // every field again as a move of the distance slider shows them.
  void CheckBox1Click(WindowOperations& window, bool checked);

  // The position a text typed in the angle field (Edit1) or the distance
  // field (Edit4) asks of its slider, whose range is given; a text that is no
  // number raises the conversion's error, naming the field.
  int TypedAnglePosition(const WindowOperations& window, int minimum, int maximum) const;
  int TypedDistancePosition(const WindowOperations& window, int minimum, int maximum) const;

  const CalculatorState& State() const { return state_; }

 private:
  void WriteAngle(WindowOperations& window);
  void WriteSurface(WindowOperations& window);
  void ReadInputsAndWriteResults(WindowOperations& window);

  Extended SolidAngle();

  CalculatorState state_;
  Extended solid_angle_ = 0;  // of the stored angle, in the model in use
  // The exact cone's of the last angle it was worked out for: a move of the
  // distance slider keeps the angle.
  float cone_angle_ = -1;
  Extended cone_solid_angle_ = 0;
};

}  // namespace lampe
