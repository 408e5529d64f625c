// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#include "calc/luminaire_report.h"

#include <algorithm>

#include "calc/delimited_text.h"
#include "calc/typed_decimal.h"
#include "luminaire/figure_texts.h"
#include "luminaire/file_reading.h"

namespace lampe {
namespace {

// Writes a measured luminaire's figures, and those of a plane below it, as text in one of three
// formats. Both reports first have the figures turned into caption, key and text; JSON then takes
// the key and skips undefined figures, while csv and tsv share one routine that takes the
// translated caption and keeps them all. The plane report adds its table after the figures. One
// function reads a typed height, and another words the message for when that reading gives
// nothing.
std::string Lines(const std::vector<luminaire::FigureText>& figures, OutputFormat format, char separator,
                  const Translator& translator) {
  std::string out;
  for (const luminaire::FigureText& figure : figures) {
    const std::string caption = translator.Translate(figure.caption);
    out += format == OutputFormat::kCsv ? CsvRow({caption, figure.text}, CsvDelimiter(separator))
                                        : caption + "\t" + figure.text + "\n";
  }
  return out;
}

}  // namespace

std::string LuminaireReport(const luminaire::Figures& figures, const std::vector<std::string>& warnings,
                            OutputFormat format, char separator, const Translator& translator) {
  const std::vector<luminaire::FigureText> texts = luminaire::FigureTexts(figures, separator);
  // Csv and tsv end here with the figures alone, so the warnings appear only in the JSON object.
  if (format != OutputFormat::kJson) return Lines(texts, format, separator, translator);
  // One object: the figures that are defined, by their keys, and the warnings.
  std::string object = "{";
  for (const luminaire::FigureText& figure : texts) {
    // The comma can follow each figure without a check, because the warnings array comes after
    // them even when it is empty.
    if (figure.defined) object += JsonString(figure.key) + ":" + JsonString(figure.text) + ",";
  }
  object += "\"warnings\":[";
  for (std::size_t i = 0; i < warnings.size(); ++i) object += (i > 0 ? "," : "") + JsonString(warnings[i]);
  return object + "]}\n";
}

std::string LuminairePlaneReport(const luminaire::PlaneBelow& plane, Units units, OutputFormat format,
                                 char separator, const Translator& translator) {
  const bool imperial = units == Units::kImperial;
  const std::vector<luminaire::FigureText> figures = luminaire::PlaneFigureTexts(plane, separator, imperial);
  std::vector<std::string> header;
  for (const SourceText caption : luminaire::PlaneTableCaptions(imperial)) {
    header.push_back(translator.Translate(caption));
  }
  const std::vector<std::vector<std::string>> rows = luminaire::PlaneTableRows(plane, separator);
  if (format == OutputFormat::kJson) {
    std::string object = "{";
    for (const luminaire::FigureText& figure : figures) {
      if (figure.defined) object += JsonString(figure.key) + ":" + JsonString(figure.text) + ",";
    }
    // Each row becomes an array of strings in column order. The header goes into csv and tsv only.
    object += "\"rows\":[";
    for (std::size_t i = 0; i < rows.size(); ++i) {
      object += i > 0 ? ",[" : "[";
      for (std::size_t k = 0; k < rows[i].size(); ++k) object += (k > 0 ? "," : "") + JsonString(rows[i][k]);
      object += "]";
    }
    return object + "]}\n";
  }
  std::string out = Lines(figures, format, separator, translator);
  // Nothing is added after CsvRow, which has to end its own line; the tab form joins the fields by
  // hand and adds the break.
  const auto row = [&](const std::vector<std::string>& fields) {
    if (format == OutputFormat::kCsv) return CsvRow(fields, CsvDelimiter(separator));
    std::string line;
    for (std::size_t k = 0; k < fields.size(); ++k) line += (k > 0 ? "\t" : "") + fields[k];
    return line + "\n";
  };
  out += row(header);
  for (const auto& fields : rows) out += row(fields);
  return out;
}

std::optional<luminaire::Rational> HeightOf(const std::string& text, char separator) {
  const std::optional<luminaire::Rational> height = TypedDecimal(text, separator);
  // The sign is read from the numerator alone, which counts on a denominator above 0.
  if (!height || height->numerator.IsNegative() || height->numerator.IsZero()) return std::nullopt;
  return height;
}

std::string HeightProblem(const std::string& text, const Translator& translator) {
  return Fill(translator.Translate(LAMPE_TRANSLATABLE(
                  "Luminaire", "Hauteur\u00A0: «\u00A0%1\u00A0» n'est pas un nombre plus grand que 0.")),
              {text});
}

}  // namespace lampe
