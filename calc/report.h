// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <bitset>
#include <string>

#include "calc/calculator.h"
#include "calc/window_operations.h"

// What the window says of its figures as a whole, for every front end.
namespace lampe {

// Edit1 ... Edit9 shown out of date, by their numbers less one.
using OutOfDateFields = std::bitset<9>;

// "Copier les résultats": Edit1 ... Edit9 as tab-separated columns, caption,
// text and, for a field shown out of date, "périmé", one line each; then the
// scale in use (the distance slider's range on it, in centimetres, up to its
// last position) and whether the exact cone is in use, as lines of two.
std::string ResultsText(const WindowOperations& window, const CalculatorState& state,
                        int last_distance_position, OutOfDateFields out_of_date);

// The two lines after the fields: the scale's caption and text, then the
// check box's caption and "oui" or "non".
struct ResultsSetting {
  std::string caption, text;
};
std::array<ResultsSetting, 2> ResultsSettings(const WindowOperations& window,
                                              const CalculatorState& state,
                                              int last_distance_position);

// What Return in a field does, in a sentence: its tool tip and accessible
// description, and a line of "À propos de lampe".
SourceText ReturnAction(Field field);

// Where lampe runs, for what it says of itself.
enum class Edition { kDesktop, kWindows, kPage };

// "À propos de lampe": the version, the licence, the formulas in use, what
// Return does in each field and, on a desktop, where the manual and the
// examples are (in the page, that it works offline), one paragraph a line, blank lines between.
std::string AboutText(const WindowOperations& window, const CalculatorState& state,
                      Edition edition = Edition::kDesktop);

// Why a file or a picture of figures out of date (or of none) is not made:
// "Rien à exporter : les résultats sont périmés ou vides."
std::string NothingToExport(const Translator& translator);

}  // namespace lampe
