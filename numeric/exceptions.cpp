// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#include "numeric/exceptions.h"

namespace lampe {

std::string Abridged(std::string_view text, std::size_t max_characters) {
  std::string shown;
  std::size_t characters = 0;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    const bool continuation = (byte & 0xC0) == 0x80;
    // Only a byte that starts a character is counted, so the cut never splits a UTF-8 sequence,
    // and a text of exactly max_characters gets no ellipsis.
    if (!continuation && characters++ == max_characters) {
      shown += "…";
      break;
    }
    // Bytes from 0x80 up pass unchanged, which keeps multi-byte characters whole.
    shown += (byte < 0x20 || byte == 0x7F) ? '?' : c;
  }
  return shown;
}

std::string QuoteForMessage(const std::string& text, const Translator& translator) {
  const std::string shown = Abridged(text, 40);
  // The pattern below, filled with an empty text, would leave two no-break spaces between the
  // marks.
  if (shown.empty()) return translator.Translate(LAMPE_TRANSLATABLE("Conversion", "«\u00A0»"));
  return Fill(translator.Translate(LAMPE_TRANSLATABLE("Conversion", "«\u00A0%1\u00A0»")), {shown});
}

}  // namespace lampe
