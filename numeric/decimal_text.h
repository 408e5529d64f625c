// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "numeric/extended.h"
#include "numeric/translatable.h"

namespace lampe {

// The two conversions every field value passes through.
//
// FloatToStr writes the general format with 15 significant digits: the value's
// leading 18 digits exactly rounded, then 15 kept by the 16th digit alone (5 or
// more rounds away from zero). Fixed notation for magnitudes from 1E-5 up to 15
// integer digits, trailing fraction zeros dropped; otherwise "d,dddE-x" form.
//
// StrToFloat reads: optional spaces, optional sign, digits with at most one
// separator, optional exponent ("E" or "e", optional sign, digits), optional
// spaces. Anything else, or a value outside the 80-bit range, raises
// EConvertError. The result is the correctly rounded 80-bit value.

// Longest text FloatToChars writes ("-1,23456789012346E-4951").
inline constexpr std::size_t kMaxFloatTextLength = 24;

// Writes at most kMaxFloatTextLength chars to out, no terminator; returns the count.
std::size_t FloatToChars(Extended value, char separator, char* out);

std::string FloatToStr(Extended value, char separator);

// Writes significant digits (count of them, the first not '0') whose first has
// the decimal exponent given, in FloatToStr's format; returns the count of
// chars written, at most kMaxFloatTextLength for up to 15 digits.
std::size_t WriteDecimal(const char* digits, int count, int exponent, char separator, char* out);
std::string FloatToStr(Extended value);  // with DecimalSeparator()

// What StrToFloat makes of a text: a number, a text that is no number, or a
// number the 80-bit range cannot hold (too large, or so small it would be 0).
enum class TextConversion { kNumber, kNotANumber, kOutOfRange };

// Sets value only for kNumber.
TextConversion ConvertText(std::string_view text, char separator, Extended& value);

// Returns false where StrToFloat would raise.
bool TryStrToFloat(std::string_view text, char separator, Extended& value);

// Says in one line why StrToFloat refuses a text, for instance
// "« 0.3 » n'est pas un nombre valide ; le séparateur décimal est « , »." (the
// separator named only when the text is a number with the other one), in the
// translator's language.
std::string ConversionFailureMessage(std::string_view text, char separator,
                                     const Translator& translator = Untranslated());

Extended StrToFloat(std::string_view text, char separator);
Extended StrToFloat(std::string_view text);  // with DecimalSeparator()

}  // namespace lampe
