// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

#include "luminaire/measured.h"
#include "numeric/translatable.h"

namespace lampe::luminaire {

// An IES LM-63 file, of any edition in use (1986 to 2019), type C.
// Throws FileRefused, naming the line, where it cannot be read.
Measured ReadIes(std::string_view bytes, const Translator& translator);

// A EULUMDAT file (.ldt). Throws FileRefused, naming the line.
Measured ReadEulumdat(std::string_view bytes, const Translator& translator);

// Either, by the file's name (.ies, .ldt) or else by its first line.
Measured ReadPhotometricFile(std::string_view bytes, std::string_view file_name, const Translator& translator);

}  // namespace lampe::luminaire
