// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// Return in the flux, intensity or illuminance field on arbitrary text, at
// an arbitrary slider state: never a crash; a refused text changes nothing
// but the field it was typed in; an accepted one gives a power whose
// recalculation, as Return in the power field runs it, brings the field at
// least as near the typed figure as the singles on either side of it do.
//   input: angle byte, distance byte, model byte, field byte, then the text
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "numeric/decimal_text.h"
#include "numeric/exceptions.h"
#include "fuzz/slider_state.h"

namespace {

using lampe::Field;
using lampe::testing::FakeWindow;

// The field's figure after Return in the power field with `power` typed.
lampe::Extended FigureFor(FakeWindow& window, const std::string& power, Field field) {
  window[Field::Edit5] = power;
  window.calculator.TrackBar2Change(window);
  return lampe::StrToFloat(window[field]);
}

lampe::Extended Distance(lampe::Extended a, lampe::Extended b) { return a > b ? a - b : b - a; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 4) return 0;
  FakeWindow window;
  lampe::fuzzing::PlaceAt(window, data);
  const Field field = static_cast<Field>(6 + data[3] % 3);
  const std::string typed(reinterpret_cast<const char*>(data + 4), size - 4);
  const auto before = window.texts;
  window[field] = typed;

  std::string power;
  try {
    power = window.calculator.PowerFor(window, field);
  } catch (const lampe::Exception&) {
    for (int i = 0; i < 9; ++i) {
      if (static_cast<Field>(i) != field && window.texts[static_cast<std::size_t>(i)] != before[static_cast<std::size_t>(i)]) {
        std::abort();  // a refusal changed another field
      }
    }
    return 0;
  }
  lampe::Extended wanted;
  if (!lampe::TryStrToFloat(typed, lampe::DecimalSeparator(), wanted) || !(wanted > 0)) std::abort();
  lampe::Extended written;
  if (!lampe::TryStrToFloat(power, lampe::DecimalSeparator(), written)) std::abort();
  const float single = static_cast<float>(written);
  if (!std::isfinite(single) || !(single > 0)) std::abort();
  const lampe::Extended got = Distance(FigureFor(window, power, field), wanted);
  // The neighbouring singles, written as the power field would hold them.
  for (const float neighbour : {std::nextafter(single, 0.0f), std::nextafter(single, INFINITY)}) {
    if (!std::isfinite(neighbour) || !(neighbour > 0)) continue;
    const std::string text = lampe::FloatToStr(lampe::Widen(neighbour));
    if (static_cast<float>(lampe::StrToFloat(text)) != neighbour) continue;  // 15 digits cannot name it
    if (Distance(FigureFor(window, text, field), wanted) < got) std::abort();  // a nearer power existed
  }
  return 0;
}
