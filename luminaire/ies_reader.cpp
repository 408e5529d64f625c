// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// IES LM-63: a first line naming the edition (none in 1986), keyword lines,
// TILT=, then numbers separated by blanks, commas or line ends, split across
// lines anywhere.
#include <algorithm>
#include <string>

#include "luminaire/file_reading.h"
#include "luminaire/readers.h"

namespace lampe::luminaire {
namespace {

// Turns the bytes of an IES file into a Measured, or refuses the file whole. ReadIes goes down it
// in order: the edition, the keywords and TILT are taken line by line, then one NumberStream reads
// the rest as a run of numbers, so each read must come in the file's order even where its value is
// dropped. The counts size the angle lists, and those lists settle the symmetry before the table
// is read. Factors are collected exactly, not multiplied into the table.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    const char c = text[i];
    // Only the text is raised to capitals, and only for a to z, so the prefix must be given in
    // capitals: "tilt=none" matches "TILT", while a prefix "Tilt" would match nothing.
    if ((c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c) != prefix[i]) return false;
  }
  return true;
}

Decimal Whole(int value) {
  Decimal d;
  d.digits = value;
  d.text = std::to_string(value);
  return d;
}

// `count` angles, rising strictly, within [low, high].
std::vector<Decimal> Angles(NumberStream& numbers, long long count, int low, int high) {
  std::vector<Decimal> angles;
  for (long long i = 0; i < count; ++i) {
    Decimal angle = numbers.NextAngle(low, high);
    // Compared by value, not by text, so an equal neighbour is refused as well: 90.0 after 90
    // fails. The tilt interpolation relies on it, since it divides by the width between two
    // neighbours.
    if (!angles.empty() && !Less(angles.back(), angle)) {
      numbers.Refuse(numbers.Line(),
                     LAMPE_TRANSLATABLE("Luminaire", "ligne %1\u00A0: les angles doivent croître\u00A0: %2 après %3."),
                     {angle.text, angles.back().text});
    }
    angles.push_back(std::move(angle));
  }
  return angles;
}

}  // namespace

Measured ReadIes(std::string_view bytes, const Translator& translator) {
  const std::vector<std::string_view> lines = Lines(bytes, translator);
  Measured file;
  file.format = FileFormat::kIes;
  std::size_t at = 0;
  // Step 1: the edition, from the first line (1986 has none).
  const std::string_view first = lines.empty() ? std::string_view() : Trimmed(lines[0]);
  if (StartsWithNoCase(first, "IESNA:LM-63-") || StartsWithNoCase(first, "IES:LM-63-")) {
    // The year as written, whatever the case of the rest.
    file.edition = "LM-63-" + TextOf(first.substr(StartsWithNoCase(first, "IES:") ? 10 : 12));
    at = 1;
  } else if (StartsWithNoCase(first, "IESNA91")) {
    file.edition = "LM-63-1991";
    at = 1;
  } else {
    // No edition is named, so `at` stays 0 and step 2 reads this first line as a keyword line or
    // as TILT itself.
    file.edition = "LM-63-1986";
  }

  // Step 2: keywords, up to TILT=.
  for (; at < lines.size() && !StartsWithNoCase(Trimmed(lines[at]), "TILT"); ++at) {
    const std::string line = TextOf(Trimmed(lines[at]));
    if (line.empty()) continue;
    std::string key, value = line;
    if (line.front() == '[' && line.find(']') != std::string::npos) {
      key = line.substr(1, line.find(']') - 1);
      value = std::string(Trimmed(std::string_view(line).substr(line.find(']') + 1)));
    }
    // [MORE] lengthens the value before it, on a new line. With no entry before it there is
    // nothing to lengthen, so it is kept as an entry of its own.
    if (key == "MORE" && !file.keywords.empty()) {
      file.keywords.back().second += "\n" + value;
    } else {
      file.keywords.emplace_back(key, value);
    }
  }
  // Done after the loop so that the values already hold their [MORE] lines. The first value that
  // is not empty wins; later repeats stay in the keywords only.
  for (const auto& [key, value] : file.keywords) {
    if (key == "LUMINAIRE" && file.name.empty()) file.name = value;
    if (key == "MANUFAC" && file.maker.empty()) file.maker = value;
    if (key == "LUMCAT" && file.catalogue.empty()) file.catalogue = value;
    if (key == "LAMP" && file.lamp.empty()) file.lamp = value;
  }
  if (at == lines.size()) {
    throw FileRefused(LineMessage(translator, static_cast<int>(std::max<std::size_t>(lines.size(), 1)),
                                  LAMPE_TRANSLATABLE("Luminaire", "ligne %1\u00A0: il manque la ligne TILT=."), {}));
  }
  const int tilt_line = static_cast<int>(at) + 1;
  std::string_view tilt = Trimmed(lines[at]);
  // The loop stopped on a line that starts with TILT, so four characters are there to drop. Blanks
  // around the equals sign are accepted: "TILT = NONE" leaves "NONE".
  tilt.remove_prefix(4);
  tilt = Trimmed(tilt);
  if (!tilt.empty() && tilt.front() == '=') tilt.remove_prefix(1);
  tilt = Trimmed(tilt);
  NumberStream numbers(lines, at + 1, translator);

  // Step 3: the tilt, applied as its factor at 0° (the luminaire upright).
  std::vector<Decimal> factors;
  if (StartsWithNoCase(tilt, "INCLUDE")) {
    numbers.NextCount(1, 3);  // the lamp-to-luminaire geometry
    const long long count = numbers.NextCount(1, 1000);
    const std::vector<Decimal> angles = Angles(numbers, count, -90, 90);
    std::vector<Decimal> tilt_factors;
    for (long long i = 0; i < count; ++i) {
      tilt_factors.push_back(numbers.Next());
      if (tilt_factors.back().IsNegative()) {
        numbers.Refuse(numbers.Line(),
                       LAMPE_TRANSLATABLE("Luminaire", "ligne %1\u00A0: le facteur d'inclinaison %2 est négatif."),
                       {tilt_factors.back().text});
      }
    }
    // The factor at 0°, linear between the table's angles.
    const Decimal zero = Whole(0);
    Decimal at_zero;
    // Angles from 10 to 80 give the factor at 10, angles from -80 to -10 the one at -10.
    if (Less(zero, angles.front()) || Less(angles.back(), zero)) {
      at_zero = Less(zero, angles.front()) ? tilt_factors.front() : tilt_factors.back();
      file.warnings.push_back(LineMessage(
          translator, tilt_line,
          LAMPE_TRANSLATABLE("Luminaire",
                             "ligne %1\u00A0: la table d'inclinaison ne couvre pas 0°\u00A0; le facteur de son "
                             "bout le plus proche, %2, est pris."),
          {at_zero.text}));
      factors.push_back(at_zero);
    } else {
      std::size_t k = 0;  // the last angle at or below 0°
      while (k + 1 < angles.size() && !Less(zero, angles[k + 1])) ++k;
      // The table covers 0° here, so angles[k] is at or below it. Where it is not 0° itself, an
      // angle above 0° must follow, and k + 1 is in range.
      if (SameValue(angles[k], zero)) {
        factors.push_back(tilt_factors[k]);
      } else {
        // Between a < 0 < b: (fa·b − fb·a) / (b − a), a factor and a divisor.
        const Decimal &a = angles[k], &b = angles[k + 1], &fa = tilt_factors[k], &fb = tilt_factors[k + 1];
        // Both angles are brought to one power of ten. That power multiplies numerator and divisor
        // alike, so it cancels and is recorded in neither.
        const int angle_exponent = std::min(a.exponent, b.exponent);
        const BigInt ia = a.digits * BigInt::PowerOf10(a.exponent - angle_exponent);
        const BigInt ib = b.digits * BigInt::PowerOf10(b.exponent - angle_exponent);
        const int factor_exponent = std::min(fa.exponent, fb.exponent);
        Decimal numerator, denominator;
        // With 0.9 at -10° and 1.2 at 20°: 9·20 − 12·(−10) = 300 at exponent -1, which is 30, over
        // 20 − (−10) = 30, a factor of 1.
        numerator.digits = fa.digits * BigInt::PowerOf10(fa.exponent - factor_exponent) * ib -
                           fb.digits * BigInt::PowerOf10(fb.exponent - factor_exponent) * ia;
        numerator.exponent = factor_exponent;
        denominator.digits = ib - ia;
        factors.push_back(numerator);
        // Kept as a divisor because the quotient may have no finite decimal form, as can happen
        // with a width of 30.
        file.intensity_divisors.push_back(denominator);
      }
    }
  } else if (!StartsWithNoCase(tilt, "NONE")) {
    numbers.Refuse(tilt_line,
                   LAMPE_TRANSLATABLE("Luminaire",
                                      "ligne %1\u00A0: TILT=%2 renvoie à un autre fichier, que lampe ne lit pas\u00A0; "
                                      "la table doit être dans le fichier (TILT=INCLUDE)."),
                   {TextOf(tilt.substr(0, 60))});
  }

  // Step 4: the counts and factors.
  const long long lamps = numbers.NextCount(1, 100000);
  const Decimal lumens = numbers.Next();
  const Decimal multiplier = numbers.Next();
  if (multiplier.IsNegative() || multiplier.IsZero()) {
    numbers.Refuse(numbers.Line(),
                   LAMPE_TRANSLATABLE("Luminaire", "ligne %1\u00A0: le multiplicateur des candelas %2 n'est pas positif."),
                   {multiplier.text});
  }
  const long long vertical_count = numbers.NextCount(1, 10000);
  const long long horizontal_count = numbers.NextCount(1, 10000);
  const int type_line = numbers.NextLine();
  const long long type = numbers.NextCount(1, 3);
  if (type != 1) {
    numbers.Refuse(type_line,
                   LAMPE_TRANSLATABLE("Luminaire", "ligne %1\u00A0: photométrie de type %2\u00A0; lampe ne lit que le type C."),
                   {type == 2 ? "B" : "A"});
  }
  // This number and the next three are not kept, but reading them brings the stream to the ballast
  // factor.
  numbers.NextCount(1, 2);  // feet or metres: the luminous opening's, not the figures'
  for (int i = 0; i < 3; ++i) numbers.Next();  // width, length, height
  const Decimal ballast = numbers.Next();
  // A factor below 0 would make every intensity negative.
  if (ballast.IsNegative() || ballast.IsZero()) {
    numbers.Refuse(numbers.Line(),
                   LAMPE_TRANSLATABLE("Luminaire", "ligne %1\u00A0: le facteur de ballast %2 n'est pas positif."),
                   {ballast.text});
  }
  const Decimal second_factor = numbers.Next();
  file.input_watts = numbers.Next();
  // Both counts are at most 10000, so the product cannot overflow. The check comes before the
  // angles and the table are read.
  if (vertical_count * horizontal_count > static_cast<long long>(kMaxValues)) {
    numbers.Refuse(numbers.Line(), LAMPE_TRANSLATABLE("Luminaire", "ligne %1\u00A0: plus de 400\u00A0" "000 nombres."));
  }
  if (!(lumens.IsNegative())) {
    Decimal count = Whole(static_cast<int>(lamps));
    file.lamp_count = count;
    file.lumens_per_lamp = lumens;
  }
  file.intensity_factors = {multiplier, ballast};
  file.intensity_factors.insert(file.intensity_factors.end(), factors.begin(), factors.end());
  // Only the exact text "LM-63-2019" takes the first label. The number is stored as text and takes
  // no part in the intensities.
  file.other_factors.emplace_back(file.edition == "LM-63-2019" ? "file generation type" : "ballast-lamp photometric factor",
                                  second_factor.text);

  // Step 5: the angles and the table.
  file.gamma_angles = Angles(numbers, vertical_count, 0, 180);
  // Noted before the list is read, so that a refusal of the range names the line where the
  // horizontal angles begin, not where they end.
  const int horizontal_line = numbers.NextLine();
  file.c_angles = Angles(numbers, horizontal_count, 0, 360);
  const Decimal& c_first = file.c_angles.front();
  const Decimal& c_last = file.c_angles.back();
  if (SameValue(c_first, Whole(0))) {
    // The angles rise strictly, so a last angle of 0 means a single plane. A last angle not named
    // here counts as the whole circle: a list from 0 to 345 gives kNone.
    file.symmetry = SameValue(c_last, Whole(0))     ? Symmetry::kRotational
                    : SameValue(c_last, Whole(90))  ? Symmetry::kQuadrant
                    : SameValue(c_last, Whole(180)) ? Symmetry::kHalfC0C180
                                                       : Symmetry::kNone;
  } else if (SameValue(c_first, Whole(90)) && SameValue(c_last, Whole(270))) {
    file.symmetry = Symmetry::kHalfC90C270;
  } else {
    numbers.Refuse(horizontal_line,
                   LAMPE_TRANSLATABLE("Luminaire",
                                      "ligne %1\u00A0: des angles horizontaux de %2 à %3\u00A0: ils vont de 0 à 0, "
                                      "90, 180 ou jusqu'à 360, ou de 90 à 270."),
                   {c_first.text, c_last.text});
  }
  // The table and what follows it. A C360 plane is taken as it is given.
  ReadTable(numbers, static_cast<std::size_t>(horizontal_count), static_cast<std::size_t>(vertical_count), file,
            translator);
  if (file.symmetry == Symmetry::kNone && SameValue(c_last, Whole(360))) {
    bool same = true;
    const std::size_t last = file.values.Planes() - 1;
    for (std::size_t j = 0; j < file.values.Gammas(); ++j) {
      // The table's values share one exponent, so equal digits mean equal values.
      same = same && file.values.digits.At(0, j) == file.values.digits.At(last, j);
    }
    if (!same) {
      file.warnings.push_back(translator.Translate(
          LAMPE_TRANSLATABLE("Luminaire", "Le plan C360 diffère du plan C0\u00A0; il est pris tel quel.")));
    }
  }

  return file;
}

}  // namespace lampe::luminaire
