// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "numeric/translatable.h"

namespace lampe {

// Root of the program's failures. Its message is shown to the user as it stands.
class Exception : public std::runtime_error {
 public:
  explicit Exception(const std::string& message) : std::runtime_error(message) {}
  std::string Message() const { return what(); }
};

// A text that is not a number under the decimal separator in force.
class EConvertError : public Exception {
 public:
  using Exception::Exception;
};

// A typed value that a single-precision store cannot hold.
class EOverflow : public Exception {
 public:
  using Exception::Exception;
};

// A figure that is a number but one its field cannot take, such as a wanted
// illuminance of 0.
class ERangeError : public Exception {
 public:
  using Exception::Exception;
};

// The space French typography puts inside « » and before a colon. It does not
// break, so a message box never wraps between a quote mark and its text.
inline constexpr char kNoBreakSpace[] = "\u00A0";

// Quotes a user's text for a one-line message, « text » with no-break spaces
// in French and as the language in use quotes otherwise (an empty text reads
// « »): control characters become '?' and anything past 40 characters is cut
// with an ellipsis.
std::string QuoteForMessage(const std::string& text, const Translator& translator = Untranslated());

// The first `max_characters` characters of a UTF-8 text, then "…" if there
// were more; control characters as '?', so that an echo stays one line.
std::string Abridged(std::string_view text, std::size_t max_characters);

}  // namespace lampe
