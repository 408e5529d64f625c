// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>

namespace lampe {

// The quotient u / v of numbers of 32-bit limbs, least significant first, a
// limb of the quotient at a time (Knuth's algorithm D, TAOCP 4.3.1): m >= n
// limbs of u, n >= 2 of v with a nonzero top limb; the m − n + 1 limbs of the
// quotient go to q, and `scratch` has room for m + n + 1 limbs. Whether the
// division leaves no remainder.
bool DivideLimbs(const std::uint32_t* u, std::size_t m, const std::uint32_t* v, std::size_t n, std::uint32_t* q,
                 std::uint32_t* scratch);

}  // namespace lampe
