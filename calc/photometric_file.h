// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "calc/calculator.h"
#include "calc/report.h"
#include "calc/window_operations.h"
#include "luminaire/cone_files.h"
#include "numeric/extended.h"

namespace lampe {

// The lamp of the window's shown state, or a refusal (an Exception with its
// message in the window's language) when a result is out of date, the
// intensity, the power or the efficacy cannot be read, or the intensity is
// not a positive figure.
PhotometricLamp PhotometricLampOf(const WindowOperations& window, const CalculatorState& state,
                                  OutOfDateFields out_of_date, std::string issue_date);

}  // namespace lampe
