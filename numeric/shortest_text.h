// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace lampe {

// The shortest text in FloatToStr's format that StrToFloat reads back, once
// stored as a single, as this very single: "0,8726647" rather than
// "0,872664690017700". Of two such texts with as many digits, the nearer.
// For finite values.
std::string ShortestSingleText(float value, char separator);

}  // namespace lampe
