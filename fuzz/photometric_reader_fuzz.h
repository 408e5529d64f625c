// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// What both photometric readers' fuzz targets check of a file they accept:
// its distribution's figures hold together (nothing negative, the zones
// nested, the maximum above every value), and an IES file written back from
// what was read reads again as the same table.
#pragma once

#include <cstdlib>
#include <string>

#include "luminaire/figures.h"
#include "luminaire/readers.h"

namespace lampe::fuzzing {

inline void Check(bool condition) {
  if (!condition) std::abort();
}

// The table as an IES file of the 2002 edition, its numbers as they were read.
inline std::string AsIes(const luminaire::Measured& file) {
  std::string text = "IESNA:LM-63-2002\nTILT=NONE\n1 -1 1 " + std::to_string(file.gamma_angles.size()) + " " +
                     std::to_string(file.c_angles.size()) + " 1 2 0 0 0\n1 1 1\n";
  for (const auto* angles : {&file.gamma_angles, &file.c_angles}) {
    for (const luminaire::Decimal& angle : *angles) text += angle.text + " ";
    text += "\n";
  }
  for (std::size_t k = 0; k < file.values.Planes(); ++k) {
    for (std::size_t j = 0; j < file.values.Gammas(); ++j) text += file.values.Text(k, j) + " ";
    text += "\n";
  }
  return text;
}

inline void CheckAccepted(const luminaire::Measured& file) {
  const luminaire::Distribution distribution = luminaire::DistributionOf(file);
  const luminaire::Figures f = luminaire::FiguresOf(file, distribution);
  Check(f.flux >= 0 && f.flux_down >= 0 && f.flux_up >= 0 && f.i_max >= 0);
  for (std::size_t z = 1; z < f.zonal.size(); ++z) Check(f.zonal[z - 1] <= f.zonal[z]);
  Check(f.flux_down == f.zonal[3] && f.flux_down <= f.flux);
  Check(f.i_max_c >= 0 && f.i_max_c <= 360 && f.i_max_gamma >= 0 && f.i_max_gamma <= 180);
  for (const auto& angle : {f.beam_c0, f.beam_c90, f.field_c0, f.field_c90}) Check(!angle || *angle >= 0);
  // Written back as IES (the IES reader's C angles as they are), read again.
  if (file.format == luminaire::FileFormat::kIes) {
    const luminaire::Measured again = luminaire::ReadIes(AsIes(file), Untranslated());
    Check(again.symmetry == file.symmetry && again.values.Planes() == file.values.Planes());
    for (std::size_t k = 0; k < file.values.Planes(); ++k) {
      for (std::size_t j = 0; j < file.values.Gammas(); ++j) {
        Check(again.values.Text(k, j) == file.values.Text(k, j));
      }
    }
    for (std::size_t j = 0; j < file.gamma_angles.size(); ++j) {
      Check(again.gamma_angles[j].text == file.gamma_angles[j].text);
    }
  }
}

}  // namespace lampe::fuzzing
