// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#include "numeric/exceptions.h"

namespace lampe {

// Copies the text byte by byte, masking control bytes and counting UTF-8 characters, then sets it
// into the translator's quotation pattern.
std::string QuoteForMessage(const std::string& text, const Translator& translator) {
  constexpr std::size_t kMaxShown = 40;
  std::string shown;
  std::size_t characters = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const bool continuation = (byte & 0xC0) == 0x80;
    // Only a lead byte counts, so the cut never splits a character: 40 pass whole, and the 41st
    // brings the ellipsis.
    if (!continuation && characters++ == kMaxShown) {
      shown += "…";
      break;
    }
    shown += (byte < 0x20 || byte == 0x7F) ? '?' : text[i];
  }
  if (shown.empty()) return translator.Translate(LAMPE_TRANSLATABLE("Conversion", "«\u00A0»"));
  return Fill(translator.Translate(LAMPE_TRANSLATABLE("Conversion", "«\u00A0%1\u00A0»")), {shown});
}

}  // namespace lampe
