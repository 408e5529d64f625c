// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// The photometric readers: what each edition and layout gives, every
// refusal naming its line, and the warnings of what is suspect but readable.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "luminaire/distribution.h"
#include "luminaire/file_reading.h"
#include "luminaire/readers.h"

namespace lampe::luminaire {
namespace {

// Runs small fixture files, and texts derived from them, through the readers and compares the
// Measured they return, or the FileRefused they throw, with expectations written out in full.
// Fixture loads a file's bytes in binary mode, so its CR LF line ends and Latin-1 bytes arrive as
// stored; WithLine, FirstLines and Replaced then change or cut copies of that text, so each case
// starts from a readable file. The expected messages carry line numbers and exact values, so
// adding or moving a line in a fixture means revising the expectations built on it. The tests
// share no state and can run in any order.
std::string Fixture(const std::string& name) {
  std::ifstream in(std::filesystem::path(LAMPE_TEST_DATA) / "luminaires" / name, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The EULUMDAT text with its line `number` (1-based) made `line`, or the
// text up to that line alone.
std::string WithLine(const std::string& text, int number, const std::string& line) {
  // Rebuilds the text line by line, so every line of it, the last included, must end in CR LF: the
  // position found is used unchecked. The new line is given without its line end, which is added
  // here. A number past the last line leaves the text as it was.
  std::string out;
  std::size_t start = 0;
  for (int n = 1; start < text.size(); ++n) {
    const std::size_t end = text.find("\r\n", start);
    out += (n == number ? line : text.substr(start, end - start)) + "\r\n";
    start = end + 2;
  }
  return out;
}
// Keeps the line end of the last line kept, so the cut falls between lines and not inside one. The
// text needs at least `count` lines ending in CR LF; a count of 0 gives an empty text.
std::string FirstLines(const std::string& text, int count) {
  std::size_t end = 0;
  for (int n = 0; n < count; ++n) end = text.find("\r\n", end) + 2;
  return text.substr(0, end);
}

// Changes the first occurrence only, in a copy, so a pattern must be long enough to hit the
// intended place first. A pattern that is not found is reported by name, and the replace at npos
// then throws std::out_of_range, so no case goes on with an unchanged text.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return text.replace(at, from.size(), to);
}

TEST(LuminaireReaders, EachEditionAndItsTexts) {
  const struct {
    const char* file;
    const char* edition;
    Symmetry symmetry;
    // The planes are those the file stores, not the whole circle: a rotational file has 1 and the
    // quadrant file with angles 0, 45 and 90 has 3, the symmetry standing for the rest.
    std::size_t planes, gammas;
    const char* name;
  } cases[] = {
      {"lm63-1986.ies", "LM-63-1986", Symmetry::kRotational, 1, 5, ""},
      {"lm63-1991-quadrant.ies", "LM-63-1991", Symmetry::kQuadrant, 3, 4, "Quadrant street light"},
      {"lm63-1995-half.ies", "LM-63-1995", Symmetry::kHalfC0C180, 3, 5,
       "Wall washer, half of the circle\nmirrored about C0-C180"},
      {"lm63-2002-full-tilt.ies", "LM-63-2002", Symmetry::kNone, 5, 3, "Asymmetric, the whole circle"},
      {"lm63-2019-uplight-absolute.ies", "LM-63-2019", Symmetry::kHalfC90C270, 3, 3, "Uplight, half about C90-C270"},
      {"absolute-latin1-tilt.ies", "LM-63-2002", Symmetry::kRotational, 1, 3, "Projecteur 30°"},
      {"isym0.ldt", "EULUMDAT", Symmetry::kNone, 4, 7, "Test luminaire isym0.ldt"},
      {"isym1.ldt", "EULUMDAT", Symmetry::kRotational, 1, 7, "Test luminaire isym1.ldt"},
      {"isym2.ldt", "EULUMDAT", Symmetry::kHalfC0C180, 5, 7, "Test luminaire isym2.ldt"},
      {"isym3.ldt", "EULUMDAT", Symmetry::kHalfC90C270, 5, 7, "Test luminaire isym3.ldt"},
      {"isym4-absolute.ldt", "EULUMDAT", Symmetry::kQuadrant, 4, 13, "Test luminaire isym4-absolute.ldt"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const Measured file = ReadPhotometricFile(Fixture(c.file), c.file, Untranslated());
    EXPECT_EQ(file.edition, c.edition);
    EXPECT_EQ(file.symmetry, c.symmetry);
    EXPECT_EQ(file.values.Planes(), c.planes);
    EXPECT_EQ(file.gamma_angles.size(), c.gammas);
    EXPECT_EQ(file.name, c.name);
  }
  // The edition's line in another case (a fuzzer's find: it once threw).
  EXPECT_EQ(ReadIes(Replaced(Fixture("lm63-1995-half.ies"), "IESNA:LM-63-1995", "iesna:lm-63-1995"), Untranslated()).edition,
            "LM-63-1995");
  // [MORE] continues the keyword before (above); Latin-1 keyword text reads as such.
  EXPECT_EQ(ReadIes(Fixture("absolute-latin1-tilt.ies"), Untranslated()).maker, "Lumière & Cie");
  // EULUMDAT's planes from C270 through C0 to C90 are kept rising.
  const Measured isym3 = ReadEulumdat(Fixture("isym3.ldt"), Untranslated());
  // Rising is meant around the circle: after 315 comes 0, standing for 360. Sorting these angles
  // by their plain values would put 0 first and break the order expected here.
  std::vector<std::string> cs;
  for (const Decimal& c : isym3.c_angles) cs.push_back(c.text);
  EXPECT_EQ(cs, (std::vector<std::string>{"270", "315", "0", "45", "90"}));
  EXPECT_EQ(isym3.lamp_sets.size(), 2u);
  EXPECT_EQ(isym3.lamp_sets[1].type, "LED B");
  // Absolute photometry gives no lamp flux.
  EXPECT_FALSE(ReadIes(Fixture("lm63-2019-uplight-absolute.ies"), Untranslated()).lumens_per_lamp);
  // The flux must be absent, testing as false, since an absolute file's intensities are plain
  // candelas with no lamp lumens to scale by.
  EXPECT_FALSE(ReadEulumdat(Fixture("isym4-absolute.ldt"), Untranslated()).lumens_per_lamp);
}

// The table's values keep their exact values whatever decimals each is
// written with: those read before a value with more decimals are rescaled,
// and a table whose values outgrow machine integers carries on in big ones.
TEST(LuminaireReaders, TableValuesOfMixedDecimalsStayExact) {
  // In the first case the longest fraction, 3.125, needs three decimals, so 12 is held as 12000
  // once it is read. The texts come back in plain form: +4 as 4, 0.000 as 0, 1e-2 as 0.01 and .75
  // as 0.75. The -0.5 comes back as 0 because negative intensities are read as 0. In the last case
  // the first value alone, with 24 digits before its point, is beyond 64 bits.
  const struct {
    const char* values;
    std::vector<std::string> texts;
    bool in_machine_integers;
  } cases[] = {
      {"12 2.5 3.125 +4 0.000 1e-2 -0.5 .75", {"12", "2.5", "3.125", "4", "0", "0.01", "0", "0.75"}, true},
      // 10^17 then three more decimals: 10^20 is beyond 64 bits.
      {"100000000000000000 0.001 1 1 1 1 1 1", {"100000000000000000", "0.001", "1", "1", "1", "1", "1", "1"}, false},
      {"123456789012345678901234.5 1 2 3 4 5 6 9999999999999999999",
       {"123456789012345678901234.5", "1", "2", "3", "4", "5", "6", "9999999999999999999"}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.values);
    // A minimal LM-63 file: one lamp, -1 lumens for absolute photometry, a multiplier of 1, 8
    // vertical angles and 1 horizontal one, type C. The multiplier and the ballast factors are 1,
    // so the values must come back unscaled, and the single horizontal angle puts them all in
    // plane 0.
    const std::string ies = std::string("IESNA:LM-63-2002\nTILT=NONE\n1 -1 1 8 1 1 2 0 0 0\n1 1 1\n"
                                        "0 10 20 30 40 50 60 70\n0\n") + c.values + "\n";
    const Measured file = ReadIes(ies, Untranslated());
    std::vector<std::string> texts;
    for (std::size_t j = 0; j < file.values.Gammas(); ++j) texts.push_back(file.values.Text(0, j));
    EXPECT_EQ(texts, c.texts);
    EXPECT_EQ(file.values.digits.IsSmall(), c.in_machine_integers);
    // The distribution's intensities are these values, over its one scale.
    const Distribution d = DistributionOf(file);
    // Compares value × scale with the expected fraction by cross-multiplying, so nothing is
    // divided or rounded. With a scale of 1/1000, for instance, 3.125 would be held as 3125, and
    // 3125 · 1 · 8 equals 25 · 1000. The expected texts are read, not the written values, because
    // -0.5 has become 0.
    for (std::size_t j = 0; j < c.texts.size(); ++j) {
      Decimal written;
      ASSERT_TRUE(ReadDecimal(c.texts[j], written));
      const Rational r = RationalOf(written);
      EXPECT_EQ(d.values.At(0, j) * d.scale.numerator * r.denominator, r.numerator * d.scale.denominator) << j;
    }
  }
}

TEST(LuminaireReaders, EveryRefusalNamesItsLine) {
  const std::string ies = Fixture("lm63-1991-quadrant.ies");
  const std::string ldt = Fixture("isym1.ldt");
  const struct {
    const char* name;
    std::string bytes;
    bool eulumdat;
    // Compared character for character, the no-break spaces before colons and inside the
    // guillemets included.
    std::string message;
  } cases[] = {
      {"a word that is no number", Replaced(ies, "850", "85O"), false, "ligne 11\u00A0: «\u00A085O\u00A0» n'est pas un nombre."},
      {"fewer values than announced", ies.substr(0, ies.rfind("10\n")), false,
       "ligne 12\u00A0: le fichier s'arrête avant la fin de ses nombres."},
      {"more values than announced", ies + "7\n", false,
       "ligne 13\u00A0: plus de valeurs que les nombres d'angles n'en annoncent."},
      {"angles that do not rise", Replaced(ies, "0 30 60 90", "0 30 30 90"), false,
       "ligne 8\u00A0: les angles doivent croître\u00A0: 30 après 30."},
      {"an angle of more than 20 decimals", Replaced(ies, "0 30 60 90", "0 30 60.000000000000000000001 90"), false,
       "ligne 8\u00A0: l'angle 60.000000000000000000001 a plus de 20 décimales."},
      {"an angle out of range", Replaced(ies, "0 45 90", "0 45 400"), false,
       "ligne 9\u00A0: l'angle 400 n'est pas entre 0 et 360."},
      {"a count out of range", Replaced(ies, "1.5 4 3", "1.5 0 3"), false,
       "ligne 6\u00A0: 0 n'est pas un nombre entier de 1 à 10000."},
      {"a ballast factor below 0, which would make every intensity negative",
       Replaced(ies, "1 1 60", "-1 1 60"), false, "ligne 7\u00A0: le facteur de ballast -1 n'est pas positif."},
      {"type B photometry", Replaced(ies, "4 3 1 2", "4 3 2 2"), false,
       "ligne 6\u00A0: photométrie de type B\u00A0; lampe ne lit que le type C."},
      {"a tilt in another file", Replaced(ies, "TILT=NONE", "TILT=lamp.tlt"), false,
       "ligne 5\u00A0: TILT=lamp.tlt renvoie à un autre fichier, que lampe ne lit pas\u00A0; la table doit être "
       "dans le fichier (TILT=INCLUDE)."},
      {"no TILT line", Replaced(ies, "TILT=NONE\n", ""), false, "ligne 11\u00A0: il manque la ligne TILT=."},
      {"horizontal angles of no symmetry", Replaced(ies, "0 45 90", "10 45 90"), false,
       "ligne 9\u00A0: des angles horizontaux de 10 à 90\u00A0: ils vont de 0 à 0, 90, 180 ou jusqu'à 360, ou "
       "de 90 à 270."},
      {"more than 4 MiB", ies + std::string(5u << 20, ' '), false, "ligne 13\u00A0: le fichier dépasse 4 Mio."},
      {"a symmetry indicator out of range", WithLine(ldt, 3, "7"), true,
       "ligne 3\u00A0: 7 n'est pas un nombre entier de 0 à 4."},
      {"an EULUMDAT lamp flux of 0, of which the intensities are per 1000 lm", WithLine(ldt, 29, "0"), true,
       "ligne 29\u00A0: le flux des lampes 0 n'est pas positif."},
      {"an EULUMDAT file that ends early", FirstLines(ldt, 20), true,
       "ligne 20\u00A0: le fichier s'arrête avant la fin de ses nombres."},
      {"an EULUMDAT table that ends early", FirstLines(ldt, 55), true,
       "ligne 55\u00A0: le fichier s'arrête avant la fin de ses nombres."},
      {"an EULUMDAT angle that is no number", WithLine(ldt, 45, "fifteen"), true,
       "ligne 45\u00A0: «\u00A0fifteen\u00A0» n'est pas un nombre."},
      {"an EULUMDAT table of too many values", ldt + "5\r\n", true,
       "ligne 58\u00A0: plus de valeurs que les nombres d'angles n'en annoncent."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      (void)(c.eulumdat ? ReadEulumdat(c.bytes, Untranslated()) : ReadIes(c.bytes, Untranslated()));
      // Reached only when the reader accepts the text. An exception of another type is not caught
      // below, and GoogleTest reports it as a failure.
      ADD_FAILURE() << "read";
    } catch (const FileRefused& refusal) {
      EXPECT_EQ(refusal.what(), c.message);
    }
  }
}

TEST(LuminaireReaders, WhatIsSuspectButReadableIsWarned) {
  const std::string ies = Fixture("lm63-1991-quadrant.ies");
  const struct {
    const char* name;
    std::string bytes;
    std::vector<std::string> warnings;
  } cases[] = {
      {"nothing suspect", ies, {}},
      {"a DOS end-of-file mark and blanks after the table", ies + "  \n\x1A garbage", {}},
      {"text after the table", ies + "end of data\n", {"ligne 13\u00A0: le texte qui suit le tableau est ignoré."}},
      {"negative intensities", Replaced(Replaced(ies, "900 700 300 10", "900 700 -3 -1"), "500 0\n", "500 -2\n"),
       {"ligne 10\u00A0: 3 intensités négatives, lues comme 0."}},
      {"a C360 plane unlike C0", Fixture("lm63-2002-full-tilt.ies"),
       {"Le plan C360 diffère du plan C0\u00A0; il est pris tel quel."}},
      {"a tilt table without 0°", Fixture("absolute-latin1-tilt.ies"),
       {"ligne 4\u00A0: la table d'inclinaison ne couvre pas 0°\u00A0; le facteur de son bout le plus proche, "
        "0.8, est pris."}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ReadIes(c.bytes, Untranslated()).warnings, c.warnings);
  }
  const std::string ldt = Fixture("isym0.ldt");
  EXPECT_EQ(ReadEulumdat(ldt, Untranslated()).warnings, std::vector<std::string>{});
  EXPECT_EQ(ReadEulumdat(WithLine(ldt, 7, "10"), Untranslated()).warnings,
            std::vector<std::string>{"ligne 43\u00A0: les angles listés ne suivent pas les pas Dc ou Dg annoncés\u00A0; "
                                     "les angles listés sont pris."});
}

}  // namespace
}  // namespace lampe::luminaire
