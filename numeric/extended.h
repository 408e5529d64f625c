#pragma once

#include <limits>

namespace lampe {

// The calculator's working type: the x87 80-bit format, 64-bit significand.
// Every result digit the window shows is decided in this precision.
using Extended = long double;

static_assert(std::numeric_limits<Extended>::digits == 64,
              "lampe needs long double to be the x87 80-bit extended format");
static_assert(std::numeric_limits<Extended>::is_iec559);

// Widens a single or double operand exactly. Written out at every use so that
// no operation on floats or doubles is ever evaluated in SSE precision.
constexpr Extended Widen(double value) { return static_cast<Extended>(value); }

}  // namespace lampe
