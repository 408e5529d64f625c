// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// The ideal cone's photometric files read back by lampe's own reader: the
// table's values bit for bit, the edge where θ/2 is, and the flux a reader
// interpolating between the angles finds equal to the lumens the file states.
#include "luminaire/cone_files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "calc/photometry.h"
#include "luminaire/figures.h"
#include "luminaire/readers.h"
#include "numeric/decimal_text.h"

namespace lampe {
namespace {

TEST(ConeFiles, ReadBackTheyGiveTheirValuesAndTheStatedLumens) {
  int files = 0;
  for (const int degrees : {7, 26, 45, 50, 64, 83, 102, 121, 140, 159, 178, 179, 180}) {
    for (const bool exact : {false, true}) {
      for (const PhotometricFormat format : {PhotometricFormat::kIes, PhotometricFormat::kEulumdat}) {
        SCOPED_TRACE(std::to_string(degrees) + (exact ? "° exact cone " : "° model ") +
                     (format == PhotometricFormat::kIes ? "IES" : "EULUMDAT"));
        PhotometricLamp lamp;
        lamp.opening_angle = photometry::OpeningAngleOf(degrees);
        lamp.angle_degrees = degrees;
        lamp.intensity = StrToFloat("22099.8005035923", '.');
        lamp.power = 60;
        lamp.efficacy = 90;
        lamp.exact_cone = exact;
        lamp.issue_date = "2027-01-03";
        const std::string text = PhotometricFile(lamp, format);
        const luminaire::Measured file = luminaire::ReadPhotometricFile(
            text, format == PhotometricFormat::kIes ? "cone.ies" : "cone.ldt", Untranslated());
        ++files;
        ASSERT_EQ(file.values.Planes(), 1u);
        if (format == PhotometricFormat::kEulumdat) {
          EXPECT_LE(file.gamma_angles.size(), 361u);
        }
        // Lit from the axis to the edge, then dark; the lit values as written.
        const std::string inside = file.values.Text(0, 0);
        std::size_t lit = 0;
        while (lit < file.values.Gammas() && file.values.Text(0, lit) == inside) ++lit;
        for (std::size_t j = lit; j < file.values.Gammas(); ++j) EXPECT_EQ(file.values.Text(0, j), "0") << j;
        if (format == PhotometricFormat::kIes) {
          EXPECT_EQ(inside, FloatToStr(lamp.intensity, '.'));
        }
        // The last lit angle and the first dark one around θ/2, a double's
        // unit either side: two doubles for a reader of doubles.
        if (degrees < 180) {
          const std::string& lit_text = file.gamma_angles[lit - 1].text;
          const std::string& dark_text = file.gamma_angles[lit].text;
          const Extended half = Widen(lamp.opening_angle) * 90 / StrToFloat("3.14159265358979323846", '.');
          const Extended unit = half * StrToFloat("2.3e-16", '.');
          EXPECT_LT(StrToFloat(lit_text, '.'), half);
          EXPECT_GT(StrToFloat(lit_text, '.'), half - unit);
          EXPECT_GT(StrToFloat(dark_text, '.'), half);
          EXPECT_LT(StrToFloat(dark_text, '.'), half + unit);
          EXPECT_LT(std::strtod(lit_text.c_str(), nullptr), std::strtod(dark_text.c_str(), nullptr))
              << lit_text << " " << dark_text;
        }
        // The flux of the distribution as read: the file's lumens, to its digits.
        const luminaire::Figures figures = luminaire::FiguresOf(file, luminaire::DistributionOf(file));
        // EULUMDAT's values are cd/klm, rounded to their 15 digits: its
        // lumens come back within what that rounding moves, and a unit of
        // their last digit.
        const Extended lumens = CarriedFlux(lamp);
        if (format == PhotometricFormat::kIes) {
          EXPECT_EQ(FloatToStr(figures.flux, '.'), FloatToStr(lumens, '.'));
        } else {
          const auto unit15 = [](Extended x) {
            Extended leading = 1;
            while (leading * 10 <= x) leading *= 10;
            while (leading > x) leading /= 10;
            return leading * StrToFloat("1e-14", '.');
          };
          const Extended per_kilolumen = StrToFloat(inside, '.');
          EXPECT_LE(Abs(figures.flux - lumens), lumens * unit15(per_kilolumen) / 2 / per_kilolumen + unit15(lumens))
              << FloatToStr(figures.flux, '.') << " " << FloatToStr(lumens, '.');
        }
      }
    }
  }
  EXPECT_EQ(files, 4 * 13);
}

}  // namespace
}  // namespace lampe
