// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "calc/lit_plane.h"
#include "calc/results_formats.h"
#include <optional>

#include "luminaire/distribution.h"
#include "luminaire/figures.h"
#include "numeric/translatable.h"

// The measured luminaire's figures as text for scripts and the clipboard:
// CAPTION<TAB>TEXT lines (tsv), RFC 4180 rows (csv) or one JSON object a
// command.
namespace lampe {

std::string LuminaireReport(const luminaire::Figures& figures, const std::vector<std::string>& warnings,
                            OutputFormat format, char separator, const Translator& translator);

// The plane below: the illuminance under the luminaire and the four spot
// widths, then a header line and a row for each of the file's γ below 90°,
// in the lit plane's units (the height given in them).
std::string LuminairePlaneReport(const luminaire::PlaneBelow& plane, Units units, OutputFormat format,
                                 char separator, const Translator& translator);

// A height as the locale writes numbers, taken exactly; nothing where it is
// not a number above 0 written with `separator`.
std::optional<luminaire::Rational> HeightOf(const std::string& text, char separator);
// The message of a height that is not, in the translator's language.
std::string HeightProblem(const std::string& text, const Translator& translator);

}  // namespace lampe
