// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "calc/calculator.h"
#include "calc/chosen_figures.h"
#include "calc/window_operations.h"

// The lit plane's answers backwards: the power that gives a wanted PPFD or
// DLI at the centre, or a wanted illuminance at the aimed point.
namespace lampe {

enum class PlaneTarget { kPpfd, kDli, kAim };

// The text for the power field whose recalculation, as Return in the power
// field runs it, brings the figure as the lit plane shows it nearest the
// wanted one typed (in lx, or fc, at the aimed point): of the single
// nearest the exact power and its neighbours, the nearest. Raises a message,
// and changes nothing, for a text that is no positive number, a target
// without its choice (no light source, no aim), an efficacy that is not
// positive or a power beyond the single range.
std::string PowerForPlaneTarget(Calculator& calculator, const WindowOperations& window, PlaneTarget target,
                                const std::string& wanted_text, const PlaneChoices& choices, Units units);

}  // namespace lampe
