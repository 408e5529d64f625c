// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// EULUMDAT: a fixed layout of one item a line (the header, the lamp sets six
// lines each, the direct ratios), then the C and γ angles and the table.
#include <algorithm>
#include <string>

#include "luminaire/file_reading.h"
#include "luminaire/readers.h"

namespace lampe::luminaire {
namespace {

// Reads a EULUMDAT text into a Measured, and chooses between this reader and the IES one for a
// file of either kind. The header and lamp sets are fetched by line number through Items; after
// them a single NumberStream takes the C angles, the γ angles and the table, in that order. What
// cannot be used is refused by an exception naming the line, while a mere disagreement with the
// format or its stated steps becomes a warning and reading goes on.
constexpr int kHeaderLines = 26;  // up to the number of lamp sets
constexpr int kDirectRatios = 10;

// The file's lines, each read as the item it holds.
class Items {
 public:
  Items(const std::vector<std::string_view>& lines, const Translator& translator)
      : lines_(lines), translator_(translator) {}

  std::string Text(int line) { return TextOf(Trimmed(At(line))); }
  // Line numbers count from 1 here and in the messages alike. A refusal quotes at most the first
  // 40 bytes of the item, to keep the message short.
  Decimal Number(int line) {
    Decimal number;
    if (!ReadDecimal(Trimmed(At(line)), number)) {
      Refuse(line, LAMPE_TRANSLATABLE("Luminaire", "ligne %1\u00A0: «\u00A0%2\u00A0» n'est pas un nombre."),
             {TextOf(Trimmed(At(line)).substr(0, 40))});
    }
    return number;
  }
  long long Count(int line, long long low, long long high) {
    NumberStream numbers(lines_, static_cast<std::size_t>(line - 1), translator_);
    // Called for its check alone: a line past the end of the file is refused here, before the
    // stream tries to read it.
    At(line);
    return numbers.NextCount(low, high);
  }
  // Always throws, so callers such as At and Number can go on as if their check had passed.
  [[noreturn]] void Refuse(int line, SourceText pattern, std::initializer_list<std::string_view> arguments = {}) {
    throw FileRefused(LineMessage(translator_, line, pattern, arguments));
  }

 private:
  std::string_view At(int line) {
    if (line > static_cast<int>(lines_.size())) {
      Refuse(static_cast<int>(std::max<std::size_t>(lines_.size(), 1)),
             LAMPE_TRANSLATABLE("Luminaire", "ligne %1\u00A0: le fichier s'arrête avant la fin de ses nombres."));
    }
    return lines_[static_cast<std::size_t>(line - 1)];
  }

  // Both are references, so the lines and the translator must outlive this object.
  const std::vector<std::string_view>& lines_;
  const Translator& translator_;
};

// Whether the listed angles are the multiples of the step the file states
// (a step of 0 states none).
bool AgreeWithStep(const std::vector<Decimal>& angles, const Decimal& step, bool from_zero) {
  if (step.IsZero()) return true;
  for (std::size_t i = 0; i < angles.size(); ++i) {
    // The smallest of the three exponents makes each term a whole number, so the comparison is
    // exact: with a step of 2.5, the third angle 5 is compared as 50 against 25 × 2.
    const int e = std::min(angles[i].exponent, std::min(step.exponent, angles.front().exponent));
    // The C angles are expected to start at 0, the γ angles wherever their list starts, such as
    // 90.
    const BigInt expected = (from_zero ? BigInt(0) : ScaledDigits(angles.front(), e)) + ScaledDigits(step, e) * BigInt(static_cast<std::int64_t>(i));
    if (!(ScaledDigits(angles[i], e) == expected)) return false;
  }
  return true;
}

}  // namespace

Measured ReadEulumdat(std::string_view bytes, const Translator& translator) {
  const std::vector<std::string_view> lines = Lines(bytes, translator);
  Items items(lines, translator);
  Measured file;
  file.format = FileFormat::kEulumdat;
  file.edition = "EULUMDAT";

  // Step 1: the header.
  file.maker = items.Text(1);
  // Read only so that a value out of range is refused; it is not kept.
  items.Count(2, 0, 3);  // the type indicator
  const long long isym = items.Count(3, 0, 4);
  // At least one plane is required: the list of C angles is later indexed modulo its size.
  const long long mc = items.Count(4, 1, 721);
  const Decimal dc = items.Number(5);
  const long long ng = items.Count(6, 1, 10000);
  const Decimal dg = items.Number(7);
  file.keywords = {{"report", items.Text(8)}, {"luminaire", items.Text(9)}, {"number", items.Text(10)},
                   {"file", items.Text(11)}, {"date", items.Text(12)}};
  file.name = items.Text(9);
  file.catalogue = items.Text(10);
  file.declared_downward = items.Number(22);
  file.declared_lor = items.Number(23);
  // Kept as text only. They do not join the intensity factors, so DistributionOf does not scale by
  // them.
  file.other_factors = {{"conversion factor", items.Number(24).text}, {"tilt", items.Number(25).text}};
  const long long sets = items.Count(kHeaderLines, 1, 20);
  int line = kHeaderLines + 1;
  for (long long s = 0; s < sets; ++s, line += 6) {
    LampSet set{items.Text(line), items.Text(line + 1), items.Text(line + 2),
                items.Text(line + 3), items.Text(line + 4), items.Text(line + 5)};
    const long long lamps = items.Count(line, -100000, 100000);
    const Decimal flux = items.Number(line + 2);
    const Decimal watts = items.Number(line + 5);
    // Only the first set's flux scales the intensities, so only it has to be positive; later sets
    // still need readable numbers.
    if (s == 0 && (flux.IsNegative() || flux.IsZero())) {
      // The intensities are per 1000 lm of it: none, or all negative.
      items.Refuse(line + 2, LAMPE_TRANSLATABLE("Luminaire", "ligne %1\u00A0: le flux des lampes %2 n'est pas positif."),
                   {flux.text});
    }
    if (s == 0) {
      file.lamp = set.type;
      file.input_watts = watts;
      // With a flux of 3600, a table value of 125 becomes 125 × 3600 / 1000 = 450 cd.
      file.intensity_factors = {flux};
      Decimal thousand;
      thousand.digits = 1000;
      thousand.text = "1000";
      file.intensity_divisors = {thousand};
      if (lamps > 0) {
        // The set's flux is its lamps' together.
        Decimal one;
        // Two lamps giving 7200 lm together are recorded as one lamp of 7200, so that count times
        // lumens is still the set's flux.
        one.digits = 1;
        one.text = "1";
        file.lamp_count = one;
        file.lumens_per_lamp = flux;
      }
    }
    file.lamp_sets.push_back(std::move(set));
  }
  // With two sets the loop leaves line at 39, and skipping the ratios unread puts the C angles at
  // 49.
  line += kDirectRatios;

  // Step 2: the planes the symmetry keeps.
  std::size_t first = 0, count = static_cast<std::size_t>(mc);
  // For 24 planes, 15° apart, case 2 keeps 13 (0 to 180) and case 4 keeps 7 (0 to 90). Case 3
  // starts at index 18, C270, and its 13 planes run past the end of the list to C90.
  switch (isym) {
    case 1: count = 1; file.symmetry = Symmetry::kRotational; break;
    case 2: count = static_cast<std::size_t>(mc / 2 + 1); file.symmetry = Symmetry::kHalfC0C180; break;
    case 3:
      first = static_cast<std::size_t>(3 * mc / 4);
      count = static_cast<std::size_t>(mc / 2 + 1);
      file.symmetry = Symmetry::kHalfC90C270;
      break;
    case 4: count = static_cast<std::size_t>(mc / 4 + 1); file.symmetry = Symmetry::kQuadrant; break;
    default: file.symmetry = Symmetry::kNone; break;
  }
  // One stream serves both angle lists and the table, so the reads below must keep the file's
  // order.
  NumberStream numbers(lines, static_cast<std::size_t>(line - 1), translator);
  std::vector<Decimal> all_c;
  const int c_line = numbers.NextLine();
  // All mc angles are listed in the file even where the symmetry keeps fewer planes, so all are
  // read before the choice is made.
  for (long long i = 0; i < mc; ++i) {
    all_c.push_back(numbers.NextAngle(0, 360));
    // 360 itself is refused, as the list covers one turn from 0 up to but not including 360.
    if (!all_c.back().IsZero() && !Less(all_c.back(), Decimal{360, 0, "360"})) {
      numbers.Refuse(numbers.Line(), LAMPE_TRANSLATABLE("Luminaire", "ligne %1\u00A0: l'angle %2 n'est pas entre %3 et %4."),
                     {all_c.back().text, "0", "360"});
    }
    if (i > 0 && !Less(all_c[i - 1], all_c[i])) {
      numbers.Refuse(numbers.Line(),
                     LAMPE_TRANSLATABLE("Luminaire", "ligne %1\u00A0: les angles doivent croître\u00A0: %2 après %3."),
                     {all_c[i].text, all_c[i - 1].text});
    }
  }
  for (std::size_t i = 0; i < count; ++i) {
    Decimal c = all_c[(first + i) % all_c.size()];
    // The half from C270 through C0 to C90 is kept rising: C90 is 450.
    if (first + i >= all_c.size()) {
      // The exponent is brought to 0 or below so that 360 can be added as a whole number: 22.5
      // becomes 225 + 3600 = 3825 tenths. The text stays as the file wrote it.
      const int e = std::min(c.exponent, 0);
      c.digits = ScaledDigits(c, e) + BigInt(360) * BigInt::PowerOf10(-e);
      c.exponent = e;
    }
    file.c_angles.push_back(c);
  }
  std::vector<Decimal>& gammas = file.gamma_angles;
  for (long long i = 0; i < ng; ++i) {
    gammas.push_back(numbers.NextAngle(0, 180));
    // Equal neighbours are refused as well: BesideConeOf divides by the gap between adjacent γ
    // angles.
    if (i > 0 && !Less(gammas[i - 1], gammas[i])) {
      numbers.Refuse(numbers.Line(),
                     LAMPE_TRANSLATABLE("Luminaire", "ligne %1\u00A0: les angles doivent croître\u00A0: %2 après %3."),
                     {gammas[i].text, gammas[i - 1].text});
    }
  }
  // One warning covers both lists, and it points to where the C angles begin.
  if (!AgreeWithStep(all_c, dc, true) || !AgreeWithStep(gammas, dg, false)) {
    file.warnings.push_back(LineMessage(
        translator, c_line,
        LAMPE_TRANSLATABLE("Luminaire",
                           "ligne %1\u00A0: les angles listés ne suivent pas les pas Dc ou Dg annoncés\u00A0; les angles "
                           "listés sont pris."),
        {}));
  }
  // Counts from 362 to 10000 are read in full, with this warning.
  if (ng > 361) {
    file.warnings.push_back(LineMessage(
        translator, 6, LAMPE_TRANSLATABLE("Luminaire", "ligne %1\u00A0: %2 angles γ, quand EULUMDAT en permet 361."),
        {std::to_string(ng)}));
  }

  // Step 3: the table, a plane after the other, and what follows it.
  ReadTable(numbers, count, static_cast<std::size_t>(ng), file, translator);
  return file;
}

// The name's ending decides first, in either letter case, and the contents are looked at only when
// it is neither of the two. The suffixes passed in must be lower case, since only the name's
// letters are lowered.
Measured ReadPhotometricFile(std::string_view bytes, std::string_view file_name, const Translator& translator) {
  const auto ends_with = [&](std::string_view suffix) {
    if (file_name.size() < suffix.size()) return false;
    for (std::size_t i = 0; i < suffix.size(); ++i) {
      char c = file_name[file_name.size() - suffix.size() + i];
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
      if (c != suffix[i]) return false;
    }
    return true;
  };
  if (ends_with(".ldt")) return ReadEulumdat(bytes, translator);
  if (ends_with(".ies")) return ReadIes(bytes, translator);
  // Otherwise an IES file says so in its first lines, with a TILT= line.
  const std::string_view head = bytes.substr(0, 4096);
  // Only the first 4096 bytes count, so a TILT further on does not make the file IES. Whatever
  // shows neither sign is read as EULUMDAT, which refuses it if the lines do not fit.
  return head.find("TILT") != std::string_view::npos || head.rfind("IES", 0) == 0 ? ReadIes(bytes, translator)
                                                                                   : ReadEulumdat(bytes, translator);
}

}  // namespace lampe::luminaire
