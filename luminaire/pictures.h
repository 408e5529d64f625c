// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "drawing/picture.h"
#include "luminaire/opened.h"
#include "numeric/translatable.h"

// The luminaire's two pictures, drawn from doubles (pictures, not figures):
// its polar curve and the isolux lines of the plane below it.
namespace lampe::luminaire {

// The C0–C180 plane (solid, blue) and the C90–C270 plane (dashed, red) in
// one polar drawing, γ = 0 pointing down, in cd/klm where the file gives a
// lamp flux and in cd otherwise, with the IES beam (green) and field
// (orange) angles marked on each side. 560 × 700 px.
drawing::Picture PolarCurveOf(const OpenedLuminaire& luminaire, char separator, const Translator& translator);

// The plane below the luminaire pointing down at `height` (metres, or feet
// where `imperial`), seen from above
// over ±2 height: lines of equal illuminance, in lx (or fc), at the 1-2-5
// steps below the greatest. C0 points right, C90 up. 560 × 640 px.
drawing::Picture IsoluxOf(const OpenedLuminaire& luminaire, const Rational& height, bool imperial, char separator,
                          const Translator& translator);

}  // namespace lampe::luminaire
