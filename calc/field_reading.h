// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "calc/window_operations.h"
#include "numeric/extended.h"

// Reading a typed figure from a field, as the recalculations and the solves
// for a wanted figure do: a refused text raises a message that names the field.
namespace lampe {

// "Puissance(w) : « 60 W » n'est pas un nombre valide."
std::string AboutField(const WindowOperations& window, Field field, const std::string& message);

// The text of a field as a number.
Extended ReadNumber(const WindowOperations& window, Field field);

// A typed value stored as a single; one the single range cannot hold is
// refused rather than turning into infinity.
float ReadSingle(const WindowOperations& window, Field field);

// Whether ReadSingle takes `text` (with `separator`) without a message.
bool ReadsAsSingle(const std::string& text, char separator);

// What a field shows of a figure, read back as the recalculations read it.
Extended FieldValue(Extended figure);

}  // namespace lampe
