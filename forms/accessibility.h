// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

// What assistive technology learns of the form layer's controls: a form is a
// window (not an anonymous pane), a slider reports the value its form gives
// it (the distance slider, centimetres), an announcement is a notification,
// and a docked panel is a panel named by its title.
// Installed by the application.
namespace forms {
void InstallAccessibility();
}
