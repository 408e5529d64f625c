// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#include "calc/calculator.h"

#include <cmath>
#include <limits>
#include <string>

#include "calc/photometry.h"
#include "numeric/cone_solid_angle.h"
#include "numeric/decimal_text.h"
#include "numeric/exceptions.h"
#include "numeric/format_settings.h"

namespace lampe {
namespace ph = photometry;
namespace {

// From here on a value rounds to infinity as a single: FLT_MAX plus half an
// ulp, 2^128 - 2^103 (a double, so it widens exactly).
constexpr double kSingleOverflow = 0x1.ffffffp127;

// "Puissance(w) : « 60 W » n'est pas un nombre valide."
std::string AboutField(const WindowOperations& window, Field field, const std::string& message) {
  return Fill(window.Translate(LAMPE_TRANSLATABLE("Calculator", "%1\u00A0: %2")),
              {window.Caption(field), message});
}

// A field's text as a number; a refused text names the field.
Extended NumberOf(const WindowOperations& window, Field field, const std::string& text) {
  Extended value;
  if (!TryStrToFloat(text, DecimalSeparator(), value)) {
    throw EConvertError(
        AboutField(window, field, ConversionFailureMessage(text, DecimalSeparator(), window)));
  }
  return value;
}

Extended ReadNumber(const WindowOperations& window, Field field) {
  return NumberOf(window, field, window.Text(field));
}

// A typed value stored as a single; one the single range cannot hold is
// refused here rather than turning into infinity.
float ReadSingle(const WindowOperations& window, Field field) {
  const std::string text = window.Text(field);
  const Extended value = NumberOf(window, field, text);
  if (Abs(value) >= Widen(kSingleOverflow)) {
    const Extended limit = Widen(std::numeric_limits<float>::max());
    const SourceText message =
        value > 0 ? LAMPE_TRANSLATABLE("Calculator", "%1 est trop grand\u00A0: au plus %2.")
                  : LAMPE_TRANSLATABLE("Calculator", "%1 est trop petit\u00A0: au moins %2.");
    throw EOverflow(AboutField(
        window, field,
        Fill(window.Translate(message),
             {QuoteForMessage(text, window), FloatToStr(value > 0 ? limit : -limit)})));
  }
  return static_cast<float>(value);
}

}  // namespace

void Calculator::SelectDefaultScale() {
  state_.DistanceOffset = ph::kFineOffsetSingle;
  state_.DistanceStep = ph::kFineStepSingle;
}

Extended Calculator::SolidAngle() {
  if (!state_.ExactCone) return ph::SolidAngle(state_.OpeningAngle);
  if (state_.OpeningAngle != cone_angle_) {
    cone_angle_ = state_.OpeningAngle;
    cone_solid_angle_ = ConeSolidAngle(cone_angle_);
  }
  return cone_solid_angle_;
}

void Calculator::WriteAngle(WindowOperations& window) {
  const int degrees = window.Position(Slider::TrackBar1);
  state_.OpeningAngle = ph::OpeningAngleOf(degrees);
  solid_angle_ = SolidAngle();
  window.SetText(Field::Edit1, FloatToStr(Extended(degrees)));
  window.SetText(Field::Edit2, FloatToStr(solid_angle_));
}

void Calculator::WriteSurface(WindowOperations& window) {
  state_.DistanceSq = ph::Square(state_.DistanceSq);
  // The cone's: the sphere cap at the distance. The model's keeps its own order.
  window.SetText(Field::Edit3, FloatToStr(state_.ExactCone ? solid_angle_ * Widen(state_.DistanceSq)
                                                           : ph::Surface(state_.DistanceSq,
                                                                         state_.OpeningAngle)));
}

void Calculator::ReadInputsAndWriteResults(WindowOperations& window) {
  state_.Power = ReadSingle(window, Field::Edit5);
  state_.Efficacy = ReadSingle(window, Field::Edit6);
  window.SetText(Field::Edit7, FloatToStr(ph::Flux(state_.Power, state_.Efficacy)));
  // Flux and intensity are taken back from the text just written, so each
  // goes on rounded to the 15 digits the user sees.
  const Extended flux = ReadNumber(window, Field::Edit7);
  window.SetText(Field::Edit8,
                 FloatToStr(state_.ExactCone ? flux / solid_angle_
                                             : ph::Intensity(flux, state_.OpeningAngle)));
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
  const int before = window.Position(Slider::TrackBar2);
  window.SetTrackBar2Position(0);
  // Already at 0, the slider raises no change: recalculate here so that every
  // field shows the scale just selected.
  if (window.Position(Slider::TrackBar2) == before) TrackBar2Change(window);
}

int Calculator::TypedAnglePosition(const WindowOperations& window, int minimum, int maximum) const {
  return ph::AnglePositionOf(ReadNumber(window, Field::Edit1), minimum, maximum);
}

int Calculator::TypedDistancePosition(const WindowOperations& window, int minimum,
                                      int maximum) const {
  return ph::DistancePositionOf(ReadNumber(window, Field::Edit4), state_.DistanceStep,
                                state_.DistanceOffset, minimum, maximum);
}

void Calculator::CheckBox1Click(WindowOperations& window, bool checked) {
  state_.ExactCone = checked;
  TrackBar2Change(window);
}

}  // namespace lampe
