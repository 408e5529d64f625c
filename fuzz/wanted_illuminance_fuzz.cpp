// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// The lit plane's wanted illuminance (the script's `target`, the plane's
// field) in either unit (`units`), on arbitrary text at an arbitrary slider
// state: never a crash; refused exactly when the text is no number greater
// than 0, and then the view is the one without it; accepted, the distance
// it gives is DistanceFor's, shown as FloatToStr shows it, and at that
// distance the centre illuminance I / d² is the wanted one to the text's
// precision.
//   input: angle byte, distance byte, model and units byte, then the text
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "calc/lit_plane.h"
#include "numeric/decimal_text.h"
#include "fuzz/slider_state.h"

namespace {
using lampe::Extended;
using lampe::Field;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  lampe::testing::FakeWindow window;
  lampe::fuzzing::PlaceAt(window, data);
  const lampe::Units units = (data[2] & 2) ? lampe::Units::kImperial : lampe::Units::kMetric;
  const std::string text(reinterpret_cast<const char*>(data + 3), size - 3);

  const lampe::CalculatorState& state = window.calculator.State();
  const lampe::PlaneView without = lampe::ViewOfPlane(state, window, 8, units, "");
  const lampe::PlaneView with = lampe::ViewOfPlane(state, window, 8, units, text);
  if (with.current != without.current || with.table != without.table) std::abort();  // it changed the figures

  Extended wanted;
  const bool number = lampe::TryStrToFloat(text, lampe::DecimalSeparator(), wanted) && wanted > 0;
  const bool refused = !lampe::WantedIlluminanceProblem(window, text).empty();
  if (refused == number) std::abort();  // refused a number above 0, or took anything else
  if (refused) {
    if (!with.wanted_distance.empty()) std::abort();
    return 0;
  }
  Extended intensity, distance;
  if (!lampe::TryStrToFloat(window[Field::Edit8], lampe::DecimalSeparator(), intensity)) return 0;
  if (!lampe::DistanceFor(intensity, wanted, distance)) {
    if (!with.wanted_distance.empty()) std::abort();
    return 0;
  }
  if (with.wanted_distance != lampe::FloatToStr(distance)) std::abort();
  // I / d² against E, with d as its 15 significant digits show it.
  Extended shown;
  if (!lampe::TryStrToFloat(with.wanted_distance, lampe::DecimalSeparator(), shown) || !(shown > 0)) return 0;
  // Far out at either end the square leaves the format's normal range: no precision to compare.
  static const Extended kLow = lampe::StrToFloat("1E-4000", '.'), kHigh = lampe::StrToFloat("1E4000", '.');
  const Extended square = shown * shown;
  if (!(square > kLow && square < kHigh && wanted > kLow && wanted < kHigh)) return 0;
  const Extended centre = intensity / square;
  const Extended ratio = centre > wanted ? centre / wanted : wanted / centre;
  if (ratio > Extended(1) + Extended(2e-14)) std::abort();
  return 0;
}
