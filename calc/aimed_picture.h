// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

#include "calc/aimed_lamp.h"
#include "drawing/picture.h"

namespace lampe {

// The aimed lamp drawn, 560 × 540 px: above, its side view (the plane, the
// lamp at its height over the foot, the beam's axis to the aimed point and
// its edges to the near and far edges of the spot, or towards the horizon);
// below, the spot on the plane seen from above, the foot marked. Drawn from
// doubles of the figures; its labels are the figures' own texts (AimTexts).
drawing::Picture AimedSpotPictureOf(const PlaneInputs& inputs, const luminaire::Rational& aim_degrees,
                                    const AimedSpot& spot, const std::array<std::string, kAimFigures>& texts,
                                    const Translator& translator, Units units);

}  // namespace lampe
