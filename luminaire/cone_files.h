// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "numeric/extended.h"

// The lamp as a photometric file, for the programs that light rooms and
// render scenes: a point source, symmetric about its axis, sending the
// intensity I uniformly inside the half angle θ/2 and nothing outside.
namespace lampe {

enum class PhotometricFormat { kIes, kEulumdat };  // IES LM-63-2019, or EULUMDAT

struct PhotometricLamp {
  float opening_angle = 0;  // θ, radians, as stored
  int angle_degrees = 0;    // the angle slider's position, θ in whole degrees
  Extended intensity = 0;   // I, cd, read back from Edit8
  Extended power = 0;       // W, read back from Edit5
  Extended efficacy = 0;    // lm/W, read back from Edit6
  bool exact_cone = false;  // the solid-angle model in use, named in the file
  std::string issue_date;   // YYYY-MM-DD
  std::string file_name = "lampe.ldt";  // the EULUMDAT file's own name, UTF-8
};

// The flux the file's candelas carry, I·2π(1 − cos(θ/2)), lm: the lamp's
// lumens in the file.
Extended CarriedFlux(const PhotometricLamp& lamp);

// The file's text: ASCII, CR LF line ends; vertical angles every 0.5° from
// 0° to 180° and θ/2 itself, I up to θ/2 and 0 from the next step on.
std::string PhotometricFile(const PhotometricLamp& lamp, PhotometricFormat format);

}  // namespace lampe
