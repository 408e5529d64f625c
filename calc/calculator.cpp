// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#include "calc/calculator.h"

#include "calc/field_reading.h"
#include "calc/photometry.h"
#include "numeric/cone_solid_angle.h"
#include "numeric/decimal_text.h"

namespace lampe {
namespace ph = photometry;

// Recalculates the lamp's figures from two slider positions and two typed inputs, and writes them
// into the window's fields. A slider handler runs its steps in a fixed order: WriteAngle stores
// the angle and its solid angle, the handler puts the distance into state_.DistanceSq,
// WriteSurface squares it, and ReadInputsAndWriteResults works out flux, intensity and illuminance
// from them. The steps pass values through state_ and solid_angle_, so one run too early would use
// the previous move's figures. The scale button and the cone box change a setting first, then rely
// on the distance handler's recalculation.
void Calculator::SelectDefaultScale() {
  state_.DistanceOffset = ph::kFineOffsetSingle;
  state_.DistanceStep = ph::kFineStepSingle;
}

Extended Calculator::SolidAngleAt(int degrees) {
  const float angle = ph::OpeningAngleOf(degrees);
  if (!state_.ExactCone) return ph::SolidAngle(angle);
  const auto slot = static_cast<std::size_t>(degrees);
  // A negative angle wraps to a huge slot and the table ends at 180, so both cases are computed
  // directly and not kept.
  if (degrees < 0 || slot >= cone_by_degrees_.size()) return ConeSolidAngle(angle);
  // The bitset tells a worked-out entry from the array's initial zero. Entries do not go stale,
  // since the exact cone's value depends on the degrees alone.
  if (!cone_known_[slot]) {
    cone_by_degrees_[slot] = ConeSolidAngle(angle);
    cone_known_.set(slot);
  }
  return cone_by_degrees_[slot];
}

Calculator::Beam Calculator::BeamAt(int degrees, int position) {
  return {ph::OpeningAngleOf(degrees), SolidAngleAt(degrees),
          ph::Square(ph::DistanceOf(position, state_.DistanceStep, state_.DistanceOffset))};
}

// The cone's: the sphere cap at the distance. The model's keeps its own order.
Extended Calculator::SurfaceOf(const Beam& beam) const {
  return state_.ExactCone ? beam.solid_angle * Widen(beam.distance_sq)
                          : ph::Surface(beam.distance_sq, beam.angle);
}

Extended Calculator::IntensityOf(Extended flux, const Beam& beam) const {
  return state_.ExactCone ? flux / beam.solid_angle : ph::Intensity(flux, beam.angle);
}

void Calculator::WriteAngle(WindowOperations& window) {
  const int degrees = window.Position(Slider::TrackBar1);
  state_.OpeningAngle = ph::OpeningAngleOf(degrees);
  solid_angle_ = SolidAngleAt(degrees);
  window.SetText(Field::Edit1, FloatToStr(Extended(degrees)));
  window.SetText(Field::Edit2, FloatToStr(solid_angle_));
}

void Calculator::WriteSurface(WindowOperations& window) {
  // DistanceSq comes in as metres and leaves as square metres: 2 becomes 4. A second call without
  // a fresh distance would make it 16.
  state_.DistanceSq = ph::Square(state_.DistanceSq);
  window.SetText(Field::Edit3,
                 FloatToStr(SurfaceOf({state_.OpeningAngle, solid_angle_, state_.DistanceSq})));
}

void Calculator::ReadInputsAndWriteResults(WindowOperations& window) {
  // Both inputs are read before any result is written, so a refused power or efficacy leaves Edit7
  // to Edit9 as they were.
  state_.Power = ReadSingle(window, Field::Edit5);
  state_.Efficacy = ReadSingle(window, Field::Edit6);
  window.SetText(Field::Edit7, FloatToStr(ph::Flux(state_.Power, state_.Efficacy)));
  // Flux and intensity are taken back from the text just written, so each
  // goes on rounded to the 15 digits the user sees.
  const Extended flux = ReadNumber(window, Field::Edit7);
  window.SetText(Field::Edit8,
                 FloatToStr(IntensityOf(flux, {state_.OpeningAngle, solid_angle_, state_.DistanceSq})));
  const Extended intensity = ReadNumber(window, Field::Edit8);
  window.SetText(Field::Edit9, FloatToStr(ph::Illuminance(intensity, state_.DistanceSq)));
}

void Calculator::TrackBar1Change(WindowOperations& window) {
  WriteAngle(window);
  // The double constants of the selected scale, not the state's singles: at
  // position 7 of the fine scale the two differ in the last bit.
  const int position = window.Position(Slider::TrackBar2);
  state_.DistanceSq = state_.LargeScale ? ph::DistanceOf(position, ph::kLargeStep, ph::kLargeOffset)
                                        : ph::DistanceOf(position, ph::kFineStep, ph::kFineOffset);
  WriteSurface(window);
  ReadInputsAndWriteResults(window);
}

void Calculator::TrackBar2Change(WindowOperations& window) {
  WriteAngle(window);
  const int position = window.Position(Slider::TrackBar2);
  state_.DistanceSq = ph::DistanceOf(position, state_.DistanceStep, state_.DistanceOffset);
  WriteSurface(window);
  window.SetText(
      Field::Edit4,
      FloatToStr(Extended(ph::Centimetres(position, state_.DistanceStep, state_.DistanceOffset))));
  ReadInputsAndWriteResults(window);
}

void Calculator::Button1Click(WindowOperations& window) {
  state_.LargeScale = !state_.LargeScale;
  if (state_.LargeScale) {
    state_.DistanceOffset = ph::kLargeOffsetSingle;
    state_.DistanceStep = ph::kLargeStepSingle;
  } else {
    SelectDefaultScale();
  }
  // From position 5 the slider then reads 0, which differs from 5, and its own change does the
  // recalculation; from 0 it still reads 0. The new scale has to be stored before this point
  // because that recalculation uses it.
  const int before = window.Position(Slider::TrackBar2);
  window.SetTrackBar2Position(0);
  // Already at 0, the slider raises no change: recalculate here so that every
  // field shows the scale just selected.
  if (window.Position(Slider::TrackBar2) == before) TrackBar2Change(window);
}

void Calculator::CheckBox1Click(WindowOperations& window, bool checked) {
  state_.ExactCone = checked;
  TrackBar2Change(window);
}

std::bitset<9> ResultsFedBy(Field input) {
  switch (input) {
    // The leftmost character is bit 8, for Edit9. Here bits 8, 7, 2 and 1 are set: Edit9, Edit8,
    // Edit3 and Edit2.
    case Field::Edit1: return std::bitset<9>("110000110");
    case Field::Edit4: return std::bitset<9>("100000100");
    case Field::Edit5:
    case Field::Edit6: return std::bitset<9>("111000000");
    default: return {};
  }
}

bool ShowsAResult(Field field) { return field != Field::Edit5 && field != Field::Edit6; }

}  // namespace lampe
