// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

#include <type_traits>

namespace lampe {

// std::bit_cast, which some standard libraries the core is built with
// (Emscripten's among them) do not have yet; both compilers have the builtin.
template <class To, class From>
constexpr To BitCast(const From& from) {
  static_assert(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<From> &&
                std::is_trivially_copyable_v<To>);
  return __builtin_bit_cast(To, from);
}

}  // namespace lampe
