// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <bitset>
#include <functional>
#include <string>

#include "calc/window_operations.h"
#include "numeric/approximation.h"
#include "numeric/big_int.h"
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

// Where a figure typed in Edit1 ... Edit4 sends its slider.
struct SliderTarget {
  Slider slider;
  int position;
  // Said when the figure lies beyond the slider's reach, the range in words.
  std::string note;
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

  // Return in Edit1 (angle), Edit2 (solid angle), Edit3 (surface) or Edit4
  // (distance): the position of the field's slider whose figure, in the
  // model in use and on the selected scale, is nearest the typed one (the
  // angle and the distance as their fields round them). A text that is no
  // number raises the conversion's error, and a solid angle or surface that
  // is not positive a message, each naming the field. `minimum` and
  // `maximum` are the slider's range.
  SliderTarget TypedPosition(const WindowOperations& window, Field field, int minimum,
                             int maximum);

  // Return in Edit7 (flux), Edit8 (intensity) or Edit9 (illuminance): the
  // text for the power field whose recalculation, as Return in the power
  // field runs it, brings that field nearest the typed figure. Raises a
  // message naming the field, and changes nothing, for a text that is no
  // number, a figure that is not positive, an efficacy that is not positive
  // or a power beyond the single range.
  std::string PowerFor(const WindowOperations& window, Field target);

  // The same for a figure of the lit plane that is the intensity times an
  // exact factor and, for the aimed point, a real one: the power whose
  // recalculation brings the figure, as `shown` makes it of the intensity's
  // field, nearest the wanted figure typed. Raises a message naming the
  // figure, and changes nothing, as PowerFor does.
  struct IntensityFigure {
    std::string name;  // "PPFD voulue", …
    std::string wanted_text;
    BigInt numerator = 1, denominator = 1;        // the exact factor, > 0
    std::function<Approximation(int bits)> real;  // the real one, > 0; none: 1
    std::function<Extended(Extended intensity)> shown;
  };
  std::string PowerForFigure(const WindowOperations& window, const IntensityFigure& target);

  const CalculatorState& State() const { return state_; }

 private:
  // What a move of the distance slider stores for the sliders' positions,
  // and the solid angle of that angle in the model in use.
  struct Beam {
    float angle;
    Extended solid_angle;
    float distance_sq;
  };
  Beam BeamAt(int degrees, int position);

  void WriteAngle(WindowOperations& window);
  void WriteSurface(WindowOperations& window);
  void ReadInputsAndWriteResults(WindowOperations& window);

  Extended SolidAngleAt(int degrees);
  Extended SurfaceOf(const Beam& beam) const;
  Extended IntensityOf(Extended flux, const Beam& beam) const;
  // The field's figure for a power, as the recalculation would show it.
  Extended ResultFor(float power, float efficacy, const Beam& beam, Field target) const;
  // The efficacy, refused (naming its field) where it is not positive.
  float PositiveEfficacy(const WindowOperations& window) const;
  // Of the single nearest the exact power and its two neighbours, the one
  // whose figure comes nearest the wanted one, the smaller of two as near;
  // refused, `about` naming what was wanted, beyond the single range.
  std::string NearestPower(const WindowOperations& window, float nearest, Extended estimate, Extended wanted,
                           const std::function<Extended(float power)>& figure,
                           const std::function<std::string(const std::string&)>& about) const;

  CalculatorState state_;
  Extended solid_angle_ = 0;  // of the stored angle, in the model in use
  // The exact cone's of each angle position once worked out: a move of the
  // distance slider keeps the angle, and the solid-angle target asks of many.
  std::array<Extended, 181> cone_by_degrees_{};
  std::bitset<181> cone_known_;
};

// The results a typed but not yet applied input makes out of date: the angle
// (Edit1) feeds the solid angle, the surface, the intensity and the
// illuminance; the distance (Edit4) the surface and the illuminance; the
// power and the efficacy (Edit5, Edit6) the flux, the intensity and the
// illuminance. Bit i stands for Edit(i + 1); no other field feeds any.
std::bitset<9> ResultsFedBy(Field input);

// Whether a field shows what a recalculation writes (Edit1 to Edit4, Edit7
// to Edit9): a figure typed there is not applied until Return.
bool ShowsAResult(Field field);

}  // namespace lampe
