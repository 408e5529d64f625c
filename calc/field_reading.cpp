// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#include "calc/field_reading.h"

#include <limits>

#include "numeric/decimal_text.h"
#include "numeric/exceptions.h"
#include "numeric/format_settings.h"

namespace lampe {
namespace {

// From here on a value rounds to infinity as a single: FLT_MAX plus half an
// ulp, 2^128 - 2^103 (a double, so it widens exactly).
constexpr double kSingleOverflow = 0x1.ffffffp127;

// The text comes from the caller rather than from the field, so ReadSingle can convert and later
// quote one and the same reading.
Extended NumberOf(const WindowOperations& window, Field field, const std::string& text) {
  Extended value;
  if (!TryStrToFloat(text, DecimalSeparator(), value)) {
    throw EConvertError(
        AboutField(window, field, ConversionFailureMessage(text, DecimalSeparator(), window)));
  }
  return value;
}

}  // namespace

std::string AboutField(const WindowOperations& window, Field field, const std::string& message) {
  return Fill(window.Translate(LAMPE_TRANSLATABLE("Calculator", "%1\u00A0: %2")),
              {window.Caption(field), message});
}

Extended ReadNumber(const WindowOperations& window, Field field) {
  return NumberOf(window, field, window.Text(field));
}

float ReadSingle(const WindowOperations& window, Field field) {
  const std::string text = window.Text(field);
  const Extended value = NumberOf(window, field, text);
  // Tested before narrowing, while the value is still distinguishable from FLT_MAX. The bound
  // itself is refused, as the tie rounds to even, that is to infinity; a value between FLT_MAX and
  // the bound passes and becomes FLT_MAX.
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

// Keeps to the bound of ReadSingle; a change to one has to be made in the other.
bool ReadsAsSingle(const std::string& text, char separator) {
  Extended value;
  return TryStrToFloat(text, separator, value) && Abs(value) < Widen(kSingleOverflow);
}

// The same separator writes and reads, so the round trip doesn't depend on the user's settings;
// digits that FloatToStr doesn't write are lost.
Extended FieldValue(Extended figure) { return StrToFloat(FloatToStr(figure, '.'), '.'); }

}  // namespace lampe
