// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// The lit plane's script lines (`plane`, `plane table`, `units`, `target`,
// `export`) on arbitrary input, mixed with slider moves, scale switches and
// cone clicks, from an arbitrary slider state. Never a crash. Each line is
// read as its grammar says, which this target reads again on its own: the
// same command, or a one-line reason. A refused line, or a refused wanted
// illuminance, leaves the plane as it was: the view the window keeps (which
// keeps its table across distance moves) is, wherever a line shows or writes
// it, the view computed afresh from the state and from the units and wanted
// illuminance that the accepted lines set. What an export writes reads
// back: the CSV as the captions and the table's texts, a photometric file as
// ASCII lines ending in CR LF.
//   input: angle byte, distance byte, model byte, then lines
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "calc/delimited_text.h"
#include "calc/lit_plane.h"
#include "calc/photometric_file.h"
#include "fuzz/slider_state.h"
#include "numeric/exceptions.h"
#include "script/script.h"

namespace {

using lampe::testing::FakeWindow;

void Check(bool holds) {
  if (!holds) std::abort();
}

std::vector<std::string_view> SpaceSeparated(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t start = 0;
  while (start <= line.size()) {
    const std::size_t end = std::min(line.find(' ', start), line.size());
    if (end > start) words.push_back(line.substr(start, end - start));
    start = end + 1;
  }
  return words;
}

// The command a lit-plane line (its CR and leading spaces gone), made of
// `words`, must give; nullopt for a line the grammar refuses. The file of an
// export is everything after the single space that follows the format.
using Expected = std::variant<script::ShowPlane, script::SetUnits, script::SetTarget, script::Export>;
std::optional<Expected> Grammar(std::string_view line, const std::vector<std::string_view>& words) {
  const std::string_view verb = words[0];
  if (verb == "plane") {
    if (words.size() == 1) return script::ShowPlane{false};
    if (words.size() == 2 && words[1] == "table") return script::ShowPlane{true};
    return std::nullopt;
  }
  if (verb == "units") {
    if (words.size() == 2 && (words[1] == "metric" || words[1] == "imperial")) {
      return script::SetUnits{words[1] == "imperial"};
    }
    return std::nullopt;
  }
  if (verb == "target") {
    if (words.size() == 2) return script::SetTarget{std::string(words[1])};
    return std::nullopt;
  }
  if (verb != "export" || words.size() < 3) return std::nullopt;
  for (const char* format : {"csv", "svg", "png", "ies", "ldt"}) {
    if (words[1] == format) {
      const auto file = static_cast<std::size_t>(words[1].data() - line.data()) + words[1].size() + 1;
      return script::Export{format, std::string(line.substr(file)), {}};
    }
  }
  return std::nullopt;
}

bool Same(const Expected& expected, const script::ScriptCommand& command) {
  if (const auto* plane = std::get_if<script::ShowPlane>(&expected)) {
    const auto* got = std::get_if<script::ShowPlane>(&command);
    return got != nullptr && got->table == plane->table;
  }
  if (const auto* units = std::get_if<script::SetUnits>(&expected)) {
    const auto* got = std::get_if<script::SetUnits>(&command);
    return got != nullptr && got->imperial == units->imperial;
  }
  if (const auto* target = std::get_if<script::SetTarget>(&expected)) {
    const auto* got = std::get_if<script::SetTarget>(&command);
    return got != nullptr && got->text == target->text;
  }
  const auto& file = std::get<script::Export>(expected);
  const auto* got = std::get_if<script::Export>(&command);
  return got != nullptr && got->format == file.format && got->file == file.file;
}

// RFC 4180 records, CR LF ended, fields quoted where they must be.
std::optional<std::vector<std::vector<std::string>>> ReadCsv(const std::string& text, char delimiter) {
  std::vector<std::vector<std::string>> records(1, std::vector<std::string>(1));
  for (std::size_t i = 0; i < text.size(); ++i) {
    std::string& field = records.back().back();
    if (text[i] == '"' && field.empty()) {
      for (++i; i < text.size() && !(text[i] == '"' && (i + 1 == text.size() || text[i + 1] != '"')); ++i) {
        field += text[i];
        if (text[i] == '"') ++i;
      }
      if (i == text.size()) return std::nullopt;  // unclosed
    } else if (text[i] == delimiter) {
      records.back().emplace_back();
    } else if (text[i] == '\r') {
      if (i + 1 == text.size() || text[i + 1] != '\n') return std::nullopt;
      ++i;
      records.emplace_back(1);
    } else if (text[i] == '\n' || text[i] == '"') {
      return std::nullopt;  // a bare LF, or a quote inside an unquoted field
    } else {
      field += text[i];
    }
  }
  if (records.back() != std::vector<std::string>(1)) return std::nullopt;  // no final CR LF
  records.pop_back();
  return records;
}

// The table's rows under its captions, each with a last field "périmé"
// exactly when the view is out of date (the header's says "périmé").
void CheckCsv(lampe::PlaneView view, const FakeWindow& window, lampe::Units units) {
  const char separator = lampe::DecimalSeparator();
  const auto with = [](const auto& fields, const char* last) {
    std::vector<std::string> row(fields.begin(), fields.end());
    row.emplace_back(last);
    return row;
  };
  for (const bool out_of_date : {false, true}) {
    view.out_of_date = out_of_date;
    const auto records = ReadCsv(lampe::PlaneTableCsv(view, window, units, separator),
                                 lampe::CsvDelimiter(separator));
    Check(records.has_value() && records->size() == view.table.size() + 1);
    Check((*records)[0] == with(lampe::PlaneCaptions(window, units), "périmé"));
    for (std::size_t row = 0; row < view.table.size(); ++row) {
      Check((*records)[row + 1] == with(view.table[row], out_of_date ? "périmé" : ""));
    }
  }
}

void CheckPhotometricFile(const FakeWindow& window, lampe::PhotometricFormat format) {
  lampe::PhotometricLamp lamp;
  try {
    lamp = lampe::PhotometricLampOf(window, window.calculator.State(), {}, "2026-12-26");
  } catch (const lampe::Exception&) {
    return;  // refused: no file
  }
  const std::string file = lampe::PhotometricFile(lamp, format);
  Check(file.size() >= 2 && file.ends_with("\r\n"));
  for (std::size_t i = 0; i < file.size(); ++i) {
    const auto byte = static_cast<unsigned char>(file[i]);
    Check(byte < 0x80 && (byte >= 0x20 || file[i] == '\r' || file[i] == '\n'));
    Check((file[i] == '\r') == (i + 1 < file.size() && file[i + 1] == '\n'));
  }
}

bool SameView(const lampe::PlaneView& a, const lampe::PlaneView& b) {
  return a.current == b.current && a.table == b.table && a.current_row == b.current_row &&
         a.wanted_distance == b.wanted_distance;
}

constexpr int kMostLines = 32;  // a view of 45 figures costs a few microseconds

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  FakeWindow window;
  lampe::fuzzing::PlaceAt(window, data);
  lampe::Units units = lampe::Units::kMetric;
  std::string wanted;
  lampe::PlaneViews kept;
  std::set<std::string> checked_lamps;

  std::string_view input(reinterpret_cast<const char*>(data + 3), size - 3);
  for (int lines = 0; !input.empty() && lines < kMostLines; ++lines) {
    const std::size_t end = input.find('\n');
    const std::string_view line = input.substr(0, end);
    input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);

    const script::ParsedLine parsed = script::ParseScriptLine(line);
    Check(parsed.error.find('\n') == std::string::npos);
    std::string_view bare = line;
    if (!bare.empty() && bare.back() == '\r') bare.remove_suffix(1);
    while (!bare.empty() && bare.front() == ' ') bare.remove_prefix(1);
    const auto words = SpaceSeparated(bare);
    const bool plane_line = !words.empty() && (words[0] == "plane" || words[0] == "units" ||
                                               words[0] == "target" || words[0] == "export");
    if (plane_line) {
      const std::optional<Expected> expected = Grammar(bare, words);
      Check(expected.has_value() == parsed.error.empty());
      if (expected) Check(Same(*expected, parsed.command));
    }
    if (!parsed.error.empty()) continue;  // refused: nothing is done

    if (const auto* move = std::get_if<script::MoveAngle>(&parsed.command)) {
      window.MoveTrackBar1(move->position);
    } else if (const auto* distance = std::get_if<script::MoveDistance>(&parsed.command)) {
      window.MoveTrackBar2(distance->position);
    } else if (std::holds_alternative<script::Click>(parsed.command)) {
      window.Click();
    } else if (const auto* cone = std::get_if<script::SetCone>(&parsed.command)) {
      if (cone->on != window.calculator.State().ExactCone) window.calculator.CheckBox1Click(window, cone->on);
    } else if (const auto* set = std::get_if<script::SetUnits>(&parsed.command)) {
      units = set->imperial ? lampe::Units::kImperial : lampe::Units::kMetric;
    } else if (const auto* target = std::get_if<script::SetTarget>(&parsed.command)) {
      const bool refused = !lampe::WantedIlluminanceProblem(window, target->text).empty();
      if (!refused) wanted = target->text;
    }

    // The kept view follows every recalculation, as the window's does; it is
    // read, and checked, where a line shows or writes it.
    const lampe::PlaneView& view = kept.Of(window.calculator.State(), window, 8, units, wanted);
    const bool shown = std::holds_alternative<script::ShowPlane>(parsed.command);
    const auto* file = std::get_if<script::Export>(&parsed.command);
    if (shown || file != nullptr) {
      Check(SameView(view, lampe::ViewOfPlane(window.calculator.State(), window, 8, units, wanted)));
    }
    if (file != nullptr && file->format == "csv") CheckCsv(view, window, units);
    if (file != nullptr && (file->format == "ies" || file->format == "ldt")) {
      // A file of 361 angles: once for each lamp and format.
      const std::string lamp = file->format + window[lampe::Field::Edit1] + window[lampe::Field::Edit5] +
                               window[lampe::Field::Edit6] + window[lampe::Field::Edit8] +
                               (window.calculator.State().ExactCone ? "c" : "");
      if (checked_lamps.insert(lamp).second) {
        CheckPhotometricFile(window, file->format == "ies" ? lampe::PhotometricFormat::kIes
                                                           : lampe::PhotometricFormat::kEulumdat);
      }
    }
  }
  return 0;
}
