// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

class TForm;

// The beam sketch on a form's canvas: cleared before the angle's
// recalculation, drawn after it, at the ends calc/beam_geometry.h computes.
namespace beam_sketch {

// Erases the previous sketch: fills the client rectangle with the canvas brush.
void Clear(TForm& form);

// Draws both lines with the canvas pen, from the form's outer size.
void Draw(TForm& form, float opening_angle);

}  // namespace beam_sketch
