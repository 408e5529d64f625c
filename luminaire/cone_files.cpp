// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#include "luminaire/cone_files.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "lampe_version.h"
#include "numeric/big_int.h"
#include "numeric/decimal_text.h"
#include "numeric/elementary_product.h"

namespace lampe {
namespace {

constexpr int kHalfDegreeSteps = 360;  // of 180°
constexpr std::size_t kEulumdatMostAngles = 361;  // the format's limit

// 2π(1 − cos(θ/2)) = 4π sin²(θ/4) = 4π tan²(θ/4) cos²(θ/4), with θ/4 ≤ π/4
// exact in single precision.
ElementaryProduct ConeFactor(const PhotometricLamp& lamp, int power) {
  ElementaryProduct product;
  product.angle = lamp.opening_angle / 4;
  product.tan_power = 2 * power;
  product.cos_power = 2 * power;
  product.pi_power = power;
  return product;
}

std::string Text(Extended value) { return FloatToStr(value, '.'); }

std::string HalfDegrees(int steps) {
  return std::to_string(steps / 2) + (steps % 2 != 0 ? ".5" : "");
}

struct VerticalAngle {
  std::string degrees;
  bool lit;
  bool half_degree;  // a step of the regular grid
};

// The exact value of a finite positive 80-bit value, as a fraction.
void Fraction(Extended value, BigInt& numerator, BigInt& denominator) {
  const ExtendedBits bits = ToBits(value);
  const int exponent = (bits.sign_exponent & 0x7FFF) - kExtendedBias - 63;
  numerator = BigInt::FromUnsigned(bits.significand);
  denominator = 1;
  if (exponent >= 0) numerator = numerator << exponent;
  else denominator = denominator << -exponent;
}

// numerator / denominator (> 0) to 18 significant digits, rounded to the
// nearest or up, in the files' form ("24.9999998590727152").
std::string EighteenDigits(const BigInt& numerator, const BigInt& denominator, bool up) {
  constexpr int kDigits = 18;
  // The power of ten that gives the quotient its 18 digits.
  int scale = kDigits - 1 - static_cast<int>((numerator.BitLength() - denominator.BitLength()) * 0.30103);
  BigInt q, n, d;
  for (;;) {
    n = scale >= 0 ? numerator * BigInt::PowerOf10(scale) : numerator;
    d = scale >= 0 ? denominator : denominator * BigInt::PowerOf10(-scale);
    q = FloorDivide(n, d);
    if (q < BigInt::PowerOf10(kDigits - 1)) ++scale;
    else if (!(q < BigInt::PowerOf10(kDigits))) --scale;
    else break;
  }
  const BigInt remainder = n - q * d;
  if (up ? !remainder.IsZero() : Compare(remainder << 1, d) >= 0) q = q + BigInt(1);
  std::string digits;
  for (BigInt rest = q; !rest.IsZero(); rest = FloorDivide(rest, BigInt(10))) {
    digits.insert(digits.begin(), static_cast<char>('0' + (rest - FloorDivide(rest, BigInt(10)) * BigInt(10)).Low64()));
  }
  // Digits × 10^-scale, written out with its point; trailing zeros dropped.
  if (scale <= 0) return digits + std::string(static_cast<std::size_t>(-scale), '0');
  if (static_cast<std::size_t>(scale) >= digits.size()) {
    digits.insert(0, static_cast<std::size_t>(scale) - digits.size() + 1, '0');
  }
  digits.insert(digits.size() - static_cast<std::size_t>(scale), ".");
  while (digits.back() == '0') digits.pop_back();
  if (digits.back() == '.') digits.pop_back();
  return digits;
}

// Every half degree from 0° to 180°, and the edge θ/2 as a lit angle and a
// dark one just around it: a reader that interpolates between the angles, as
// every reader does, finds the lumens the file states, to its digits. The two
// are written to 18 digits and two double-precision units apart, so that a
// reader of doubles still sees two angles.
std::vector<VerticalAngle> VerticalAngles(const PhotometricLamp& lamp) {
  ElementaryProduct edge;  // θ/2 · 180/π
  edge.factor = Widen(lamp.opening_angle);
  edge.numerator = 90;
  edge.pi_power = -1;
  const Extended edge_degrees = RoundedProduct(edge);
  BigInt numerator, denominator;
  Fraction(edge_degrees, numerator, denominator);
  // A double's unit at the edge, 2^(E − 52) for an edge in [2^E, 2^(E+1)):
  // the last lit angle one below θ/2, the dark one one above, so that the
  // linear step between them carries what the sharp edge does.
  const int shift = 52 - ((ToBits(edge_degrees).sign_exponent & 0x7FFF) - kExtendedBias);
  const BigInt scaled = numerator << shift;  // θ/2 in units of 2^-shift over the denominator
  const BigInt unit = denominator;
  const BigInt over = denominator << shift;
  const std::string lit = EighteenDigits(scaled - unit, over, false);
  const std::string dark = EighteenDigits(scaled + unit, over, true);
  std::vector<VerticalAngle> angles;
  bool edge_written = false;
  for (int step = 0; step <= kHalfDegreeSteps; ++step) {
    const bool lit_step = Widen(step) / 2 < edge_degrees;
    if (!lit_step && !edge_written) {
      angles.push_back({lit, true, false});
      angles.push_back({dark, false, false});
      edge_written = true;
    }
    angles.push_back({HalfDegrees(step), lit_step, true});
  }
  if (!edge_written) angles.push_back({lit, true, false});  // beyond 180°: never
  return angles;
}

// EULUMDAT readers keep at most 361 vertical angles: the half-degree steps
// after the first dark one go, as many as the room needs. The wider step lies
// where every intensity is 0, so interpolating readers see the same
// distribution.
std::vector<VerticalAngle> EulumdatAngles(const PhotometricLamp& lamp) {
  std::vector<VerticalAngle> angles = VerticalAngles(lamp);
  const auto first_dark_step = std::find_if(angles.begin(), angles.end(), [](const VerticalAngle& angle) {
    return !angle.lit && angle.half_degree;
  });
  const std::size_t at = static_cast<std::size_t>(first_dark_step - angles.begin());
  while (angles.size() > kEulumdatMostAngles && at + 2 < angles.size()) {
    angles.erase(angles.begin() + static_cast<std::ptrdiff_t>(at + 1));
  }
  return angles;
}

std::string ModelName(const PhotometricLamp& lamp) {
  return lamp.exact_cone ? "solid angle of the exact cone, 2*pi*(1 - cos(theta/2))"
                         : "solid angle of the program's model, 2*theta; the lumens are the flux "
                           "these candelas carry";
}

// Each line ends in CR LF, as both formats' own tools write them.
class Lines {
 public:
  Lines& operator<<(const std::string& line) {
    text_ += line + "\r\n";
    return *this;
  }
  std::string Take() { return std::move(text_); }

 private:
  std::string text_;
};

// Numbers a line, at most `per_line` of them, space-separated.
void Rows(Lines& lines, const std::vector<std::string>& numbers, std::size_t per_line) {
  for (std::size_t i = 0; i < numbers.size(); i += per_line) {
    std::string row;
    for (std::size_t j = i; j < numbers.size() && j < i + per_line; ++j) {
      row += (j > i ? " " : "") + numbers[j];
    }
    lines << row;
  }
}

std::string Ies(const PhotometricLamp& lamp) {
  std::vector<std::string> angles, candelas;
  for (const VerticalAngle& angle : VerticalAngles(lamp)) {
    angles.push_back(angle.degrees);
    candelas.push_back(angle.lit ? Text(lamp.intensity) : "0");
  }
  Lines lines;
  lines << "IES:LM-63-2019"
        << std::string("[TEST] computed by lampe ") + kVersion
        << "[TESTLAB] lampe"
        << "[ISSUEDATE] " + lamp.issue_date
        << "[MANUFAC] lampe"
        << "[LUMCAT] QLV204"
        << "[LUMINAIRE] point source, uniform cone of " + std::to_string(lamp.angle_degrees) +
               " degrees"
        << "[LAMP] " + Text(lamp.power) + " W at " + Text(lamp.efficacy) + " lm/W"
        << "[_SOLIDANGLEMODEL] " + ModelName(lamp)
        << "TILT=NONE"
        // lamps, lumens a lamp, candela multiplier, vertical and horizontal
        // angles, type C, metres, a point's width, length and height
        << "1 " + Text(CarriedFlux(lamp)) + " 1 " + std::to_string(angles.size()) + " 1 1 2 0 0 0"
        // ballast factor, a computer simulation, input watts
        << "1 1.00010 " + Text(lamp.power);
  Rows(lines, angles, 10);
  lines << "0";  // one horizontal angle: the same in every plane
  Rows(lines, candelas, 8);
  return lines.Take();
}

// A text line of the file: printable ASCII, other bytes as '_', at most the
// 78 characters a EULUMDAT line holds.
std::string AsciiLine(std::string text) {
  for (char& c : text) {
    if (c < 0x20 || c > 0x7E) c = '_';
  }
  if (text.size() > 78) text.resize(78);
  return text;
}

std::string Eulumdat(const PhotometricLamp& lamp) {
  const std::vector<VerticalAngle> angles = EulumdatAngles(lamp);
  // cd/klm: 1000 I over the lamp's lumens, the same figure whatever I.
  ElementaryProduct per_kilolumen = ConeFactor(lamp, -1);
  per_kilolumen.numerator = 250;
  const std::string inside = Text(RoundedProduct(per_kilolumen));
  constexpr int kCPlanes = 24;
  Lines lines;
  lines << std::string("lampe ") + kVersion
        << "1"    // a point source symmetric about the vertical axis
        << "1"    // symmetry: one C-plane stands for all
        << std::to_string(kCPlanes) << "15"
        << std::to_string(angles.size()) << "0"  // the edge breaks the half-degree steps
        << "computed by lampe"
        << "Uniform cone of " + std::to_string(lamp.angle_degrees) + " degrees, " +
               (lamp.exact_cone ? "exact cone model" : "2*theta model")
        << "QLV204"
        << AsciiLine(lamp.file_name)
        << lamp.issue_date + " / lampe";
  for (int i = 0; i < 9; ++i) lines << "0";  // a point: no sizes, mm
  lines << "100"   // downward flux fraction, %
        << "100"   // light output ratio, %
        << "1"     // the intensities need no conversion
        << "0"     // not tilted
        << "1"     // one set of lamps:
        << "1" << Text(lamp.power) + " W at " + Text(lamp.efficacy) + " lm/W"
        << Text(CarriedFlux(lamp)) << "-" << "-" << Text(lamp.power);
  for (int i = 0; i < 10; ++i) lines << "0";  // direct ratios, not worked out
  for (int c = 0; c < kCPlanes; ++c) lines << std::to_string(c * 15);
  for (const VerticalAngle& angle : angles) lines << angle.degrees;
  for (const VerticalAngle& angle : angles) lines << (angle.lit ? inside : "0");
  return lines.Take();
}

}  // namespace

Extended CarriedFlux(const PhotometricLamp& lamp) {
  ElementaryProduct flux = ConeFactor(lamp, 1);
  flux.numerator = 4;
  flux.factor = lamp.intensity;
  return RoundedProduct(flux);
}

std::string PhotometricFile(const PhotometricLamp& lamp, PhotometricFormat format) {
  return format == PhotometricFormat::kIes ? Ies(lamp) : Eulumdat(lamp);
}

}  // namespace lampe
