// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// Two 80-bit patterns and an operation, through the software Extended and
// the x87 itself: the results must agree bit for bit. Non-canonical encodings
// are made canonical first, as the software type documents them as refused.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "numeric/soft_extended.h"
#include "numeric/x87_bits.h"

namespace {

lampe::ExtendedBits Pattern(const std::uint8_t* data) {
  lampe::ExtendedBits bits;
  std::memcpy(&bits.significand, data, 8);
  std::memcpy(&bits.sign_exponent, data + 8, 2);
  if ((bits.sign_exponent & 0x7FFF) == 0) {
    bits.significand &= ~(std::uint64_t{1} << 63);
  } else {
    bits.significand |= std::uint64_t{1} << 63;
  }
  return bits;
}

long double Native(lampe::ExtendedBits bits) { return lampe::X87Value(bits); }
lampe::ExtendedBits BitsOf(long double value) { return lampe::X87Bits(value); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 21) return 0;
  const lampe::ExtendedBits a = Pattern(data), b = Pattern(data + 10);
  const lampe::SoftExtended x = lampe::SoftExtended::FromBits(a),
                            y = lampe::SoftExtended::FromBits(b);
  const long double p = Native(a), q = Native(b);
  lampe::ExtendedBits soft, hardware;
  switch (data[20] % 7) {
    case 0:
      soft = (x + y).Bits(), hardware = BitsOf(p + q);
      break;
    case 1:
      soft = (x - y).Bits(), hardware = BitsOf(p - q);
      break;
    case 2:
      soft = (x * y).Bits(), hardware = BitsOf(p * q);
      break;
    case 3:
      soft = (x / y).Bits(), hardware = BitsOf(p / q);
      break;
    case 4: {  // narrowing to single and double
      const float f = static_cast<float>(x), g = static_cast<float>(p);
      const double d = static_cast<double>(x), e = static_cast<double>(p);
      if (std::memcmp(&f, &g, sizeof f) != 0 || std::memcmp(&d, &e, sizeof d) != 0) std::abort();
      return 0;
    }
    case 5:  // comparisons
      if ((x < y) != (p < q) || (x == y) != (p == q) || (x <= y) != (p <= q)) std::abort();
      return 0;
    default: {  // widening from the double and the float in the same bytes
      double d;
      float f;
      std::memcpy(&d, data, sizeof d);
      std::memcpy(&f, data + 10, sizeof f);
      if (lampe::SoftExtended(d).Bits() != BitsOf(d) || lampe::SoftExtended(f).Bits() != BitsOf(f))
        std::abort();
      return 0;
    }
  }
  if (!(soft == hardware)) std::abort();
  return 0;
}
