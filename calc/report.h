// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "calc/calculator.h"
#include "calc/window_operations.h"

// What the window says of its figures as a whole, for every front end.
namespace lampe {

// "Copier les résultats": Edit1 ... Edit9 as two tab-separated columns,
// caption and text, one line each; then the scale in use (the distance
// slider's range on it, in centimetres, up to its last position) and whether
// the exact cone is in use, as lines of the same shape.
std::string ResultsText(const WindowOperations& window, const CalculatorState& state,
                        int last_distance_position);

// What Return in a field does, in a sentence: its tool tip and accessible
// description, and a line of "À propos de lampe".
SourceText ReturnAction(Field field);

// "À propos de lampe": the version, the licence, the formulas in use, what
// Return does in each field and where the manual is, one paragraph a line, blank lines between.
std::string AboutText(const WindowOperations& window, const CalculatorState& state);

}  // namespace lampe
