// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// The IES reader on arbitrary bytes: never a crash; a file refused whole
// with one line naming its line; a file read whole holding together.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/photometric_reader_fuzz.h"
#include "luminaire/file_reading.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  try {
    lampe::fuzzing::CheckAccepted(lampe::luminaire::ReadIes(bytes, lampe::Untranslated()));
  } catch (const lampe::luminaire::FileRefused& refusal) {
    const std::string_view message = refusal.what();
    lampe::fuzzing::Check(message.rfind("ligne ", 0) == 0 && message.find('\n') == std::string_view::npos);
  }
  return 0;
}
