// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

namespace app {
// The desktop entry, metainfo and icon are all named after it.
inline constexpr const char* kApplicationId = "net.lampe.Lampe";
}
