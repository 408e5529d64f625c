// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// The calculator core for the web page. The page owns the controls and
// implements the window operations in JavaScript (the js_* imports below);
// this file runs the three recalculations against them and hands back the
// failure message, the sketch's end points and the script language's parse.
// Every figure the page shows is computed here.
#include <emscripten.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "script/script.h"
#include "calc/beam_geometry.h"
#include "calc/calculator.h"
#include "calc/chosen_figures.h"
#include "calc/plane_targets.h"
#include "calc/field_reading.h"
#include "calc/cone_diagram.h"
#include "calc/delimited_text.h"
#include "calc/lit_plane.h"
#include "calc/photometric_file.h"
#include "calc/photometry.h"
#include "calc/report.h"
#include "numeric/decimal_text.h"
#include "numeric/exceptions.h"
#include "numeric/format_settings.h"

// The page's side of the window operations.
EM_JS(int, js_position, (int slider), { return Module.lampeWindow.position(slider); });
EM_JS(int, js_set_trackbar2, (int position),
      { return Module.lampeWindow.setTrackBar2(position) ? 1 : 0; });
EM_JS(char*, js_text, (int field), { return allocateUTF8(Module.lampeWindow.text(field)); });
EM_JS(void, js_set_text, (int field, const char* text),
      { Module.lampeWindow.setText(field, UTF8ToString(text)); });
EM_JS(char*, js_caption, (int field), { return allocateUTF8(Module.lampeWindow.caption(field)); });
EM_JS(char*, js_translate, (const char* context, const char* text), {
  return allocateUTF8(Module.lampeWindow.translate(UTF8ToString(context), UTF8ToString(text)));
});

namespace {

std::string TakeString(char* allocated) {
  std::string text(allocated);
  std::free(allocated);
  return text;
}

class PageWindow : public lampe::WindowOperations {
 public:
  explicit PageWindow(lampe::Calculator& calculator) : calculator_(calculator) {}

  int Position(lampe::Slider slider) const override {
    return js_position(static_cast<int>(slider));
  }
  // The page stores the clamped position; a change raises TrackBar2's
  // handler here, nested, before the setter returns.
  void SetTrackBar2Position(int position) override {
    if (js_set_trackbar2(position) != 0) calculator_.TrackBar2Change(*this);
  }
  std::string Text(lampe::Field field) const override {
    return TakeString(js_text(static_cast<int>(field)));
  }
  void SetText(lampe::Field field, std::string_view text) override {
    js_set_text(static_cast<int>(field), std::string(text).c_str());
  }
  std::string Caption(lampe::Field field) const override {
    return TakeString(js_caption(static_cast<int>(field)));
  }
  // The page's language, from the same translations as the desktop's.
  std::string Translate(lampe::SourceText source) const override {
    return TakeString(js_translate(source.context, source.text));
  }

 private:
  lampe::Calculator& calculator_;
};

lampe::Calculator calculator;
PageWindow window(calculator);
std::string result;
lampe::PlaneChoices choices;  // the aim and the grower's light of the lit plane

// Runs a handler; "" when it ran to its end, else the message to show.
template <class Handler>
const char* Run(Handler&& handler) {
  try {
    handler();
    result.clear();
  } catch (const std::exception& error) {
    result = error.what();
  }
  return result.c_str();
}

lampe::Units UnitsOf(int imperial) {
  return imperial != 0 ? lampe::Units::kImperial : lampe::Units::kMetric;
}

// The lit plane's view, kept from one call to the next as the window keeps
// its own: after a recalculation the section, its diagram and the scripts'
// lines all ask for the same view, worked out once.
const lampe::PlaneView& KeptPlaneView(lampe::Units units, int last_position, const char* wanted) {
  static lampe::PlaneViews views;
  return views.Of(calculator.State(), window, last_position, units, wanted);
}

// The same, marked out of date or not.
lampe::PlaneView MarkedPlaneView(lampe::Units units, int last_position, const char* wanted,
                                 int out_of_date) {
  lampe::PlaneView view = KeptPlaneView(units, last_position, wanted);
  view.out_of_date = out_of_date != 0;
  return view;
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void lampe_start(char separator) {
  lampe::SetDecimalSeparator(separator);
  calculator = lampe::Calculator{};
  calculator.SelectDefaultScale();
}

EMSCRIPTEN_KEEPALIVE const char* lampe_trackbar1_change() {
  return Run([] { calculator.TrackBar1Change(window); });
}
EMSCRIPTEN_KEEPALIVE const char* lampe_trackbar2_change() {
  return Run([] { calculator.TrackBar2Change(window); });
}
EMSCRIPTEN_KEEPALIVE const char* lampe_button1_click() {
  return Run([] { calculator.Button1Click(window); });
}
EMSCRIPTEN_KEEPALIVE const char* lampe_checkbox1_click(int checked) {
  return Run([checked] { calculator.CheckBox1Click(window, checked != 0); });
}

// The position that the text of field 0 ... 3 (angle, solid angle, surface,
// distance) asks of its slider, at out; "" or the message to show. What to
// note of a figure beyond the slider's reach is then lampe_position_note().
std::string position_note;
EMSCRIPTEN_KEEPALIVE const char* lampe_typed_position(int field, int minimum, int maximum, int* out) {
  position_note.clear();
  return Run([=] {
    const lampe::SliderTarget target =
        calculator.TypedPosition(window, static_cast<lampe::Field>(field), minimum, maximum);
    *out = target.position;
    position_note = target.note;
  });
}
EMSCRIPTEN_KEEPALIVE const char* lampe_position_note() { return position_note.c_str(); }

// The power field's text that gives the figure typed in field 6 ... 8 (flux,
// intensity, illuminance): "" and then lampe_solved_power(), or the message.
std::string solved_power;
EMSCRIPTEN_KEEPALIVE const char* lampe_power_for(int field) {
  return Run([=] { solved_power = calculator.PowerFor(window, static_cast<lampe::Field>(field)); });
}
EMSCRIPTEN_KEEPALIVE const char* lampe_solved_power() { return solved_power.c_str(); }

// The sketch of the angle just stored: apex, lower end, upper end, as six
// integers at out.
EMSCRIPTEN_KEEPALIVE void lampe_sketch(int outer_width, int outer_height, int* out) {
  const lampe::beam::EndPoints ends =
      lampe::beam::Compute(calculator.State().OpeningAngle, outer_width, outer_height);
  const int values[] = {ends.apex.x,  ends.apex.y,  ends.lower.x,
                        ends.lower.y, ends.upper.x, ends.upper.y};
  for (int i = 0; i < 6; ++i) out[i] = values[i];
}

// The distance slider's position in centimetres on the selected scale.
EMSCRIPTEN_KEEPALIVE int lampe_distance_centimetres(int position) {
  const lampe::CalculatorState& state = calculator.State();
  return lampe::photometry::Centimetres(position, state.DistanceStep, state.DistanceOffset);
}

// One line of the script language, as the desktop reads it: "error\tWHAT",
// "skip", or the command and its words separated by tabs.
EMSCRIPTEN_KEEPALIVE const char* lampe_parse_script_line(const char* line) {
  const script::ParsedLine parsed = script::ParseScriptLine(line);
  if (!parsed.error.empty()) {
    result = "error\t" + parsed.error;
    return result.c_str();
  }
  static const char* const kKeys[] = {"Left",   "Right",    "Up",   "Down",
                                      "PageUp", "PageDown", "Home", "End"};
  struct Describe {
    std::string operator()(const script::Skip&) const { return "skip"; }
    std::string operator()(const script::MoveAngle& m) const {
      return "angle\t" + std::to_string(m.position) + "\t" + m.asked;
    }
    std::string operator()(const script::MoveDistance& m) const {
      return "distance\t" + std::to_string(m.position) + "\t" + m.asked;
    }
    std::string operator()(const script::Click&) const { return "click"; }
    std::string operator()(const script::SetCone& c) const { return c.on ? "cone\ton" : "cone\toff"; }
    std::string operator()(const script::TypeText& t) const {
      return "type\t" + std::to_string(t.field) + "\t" + t.text;
    }
    std::string operator()(const script::PressKey& k) const {
      return "key\t" + k.control + "\t" + kKeys[static_cast<int>(k.key)];
    }
    std::string operator()(const script::PressEnter& e) const { return "enter\t" + e.control; }
    std::string operator()(const script::Resize& r) const {
      return "resize\t" + std::to_string(r.width) + "\t" + std::to_string(r.height);
    }
    std::string operator()(const script::Screenshot& s) const { return "screenshot\t" + s.file; }
    std::string operator()(const script::Print&) const { return "print"; }
    std::string operator()(const script::Copy&) const { return "copy"; }
    std::string operator()(const script::ShowPlane& p) const {
      return p.table ? "plane\ttable" : "plane";
    }
    std::string operator()(const script::SetUnits& u) const {
      return u.imperial ? "units\timperial" : "units\tmetric";
    }
    std::string operator()(const script::SetTarget& t) const { return "target\t" + t.text; }
    std::string operator()(const script::SetAim& a) const { return "aim\t" + a.degrees; }
    std::string operator()(const script::SetPlants& p) const {
      return p.on ? "plants\ton\t" + p.source + "\t" + p.hours : "plants\toff";
    }
    std::string operator()(const script::SolvePlane& s) const { return "solve\t" + s.target + "\t" + s.wanted; }
    std::string operator()(const script::Export& e) const {
      return "export\t" + (e.picture.empty() ? "" : e.picture + "\t") + e.format + "\t" + e.file;
    }
    std::string operator()(const script::UseLuminaire&) const { return "use"; }
    std::string operator()(const script::OpenLuminaire& o) const { return "open\t" + o.file; }
    std::string operator()(const script::ShowLuminaire& l) const {
      return l.plane ? "luminaire\tplane\t" + l.height : "luminaire";
    }
  };
  result = std::visit(Describe{}, parsed.command);
  return result.c_str();
}

// The lit plane, in metric (0) or imperial (1) units, with the wanted
// illuminance as typed: lines of tab-separated fields, the captions, the
// current figures, the wanted distance's caption and text, the current
// row, then a line a row of the cone table.
EMSCRIPTEN_KEEPALIVE const char* lampe_plane(int imperial, int last_position, const char* wanted) {
  const lampe::Units units = UnitsOf(imperial);
  const lampe::PlaneView& view = KeptPlaneView(units, last_position, wanted);
  result = lampe::TabSeparated(lampe::PlaneCaptions(window, units)) +
           lampe::TabSeparated(view.current) +
           (*wanted != '\0' ? lampe::WantedDistanceCaption(window, units, wanted) : std::string()) +
           "\t" + view.wanted_distance + "\n" + std::to_string(view.current_row) + "\n";
  for (const auto& row : view.table) result += lampe::TabSeparated(row);
  return result.c_str();
}

// The cone table as CSV, or (format 1) the cone diagram as SVG, of the view
// with the wanted illuminance as typed (which neither file shows); with
// `out_of_date`, the figures marked so: the CSV's "périmé" column, the
// diagram's labels grey. As a download (`download` not 0), a diagram of
// figures out of date, or of none, is refused: the first character a tab,
// the message.
EMSCRIPTEN_KEEPALIVE const char* lampe_plane_file(int format, int imperial, int last_position,
                                                  const char* wanted, int out_of_date, int download) {
  const lampe::Units units = UnitsOf(imperial);
  const lampe::PlaneView view = MarkedPlaneView(units, last_position, wanted, out_of_date);
  if (format != 0 && download != 0 && !lampe::DiagramExportable(view)) {
    result = "\t" + lampe::NothingToExport(window);
  } else {
    if (format == 0) {
      result.clear();
      const auto chosen = lampe::ChosenTableOf(calculator.State(), window, last_position, units, choices);
      for (const auto& row : lampe::PlaneTableRowsWith(view, chosen, window, units)) {
        result += lampe::CsvRow(row, lampe::CsvDelimiter(lampe::DecimalSeparator()));
      }
    } else {
      result = lampe::PlaneSvg(view, calculator.State(), window, units, choices);
    }
  }
  return result.c_str();
}

// How wide the page draws a text at the diagram's label size.
EM_JS(double, js_text_width, (const char* text, double font_px),
      { return Module.lampeTextWidth(UTF8ToString(text), font_px); });

// The cone diagram as SVG, drawn for `width` px with labels of `font_px`, as
// the page shows it; marked out of date as lampe_plane_file marks it.
EMSCRIPTEN_KEEPALIVE const char* lampe_plane_diagram(int imperial, int last_position, const char* wanted,
                                                     int out_of_date, double width, double font_px) {
  const lampe::Units units = UnitsOf(imperial);
  const lampe::PlaneView view = MarkedPlaneView(units, last_position, wanted, out_of_date);
  const lampe::ConeDiagram diagram = lampe::FittedConeDiagram(
      view, window, units, width, font_px,
      [font_px](const std::string& text) { return js_text_width(text.c_str(), font_px); });
  result = diagram.Empty() ? std::string() : lampe::SvgOf(diagram);
  return result.c_str();
}

// The stored opening angle θ and squared distance d², as the bits of their
// singles in hexadecimal: what the luminaire's module needs to set a
// measured lamp beside this cone.
EMSCRIPTEN_KEEPALIVE const char* lampe_cone_state() {
  const auto hex = [](float value) {
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    static const char digits[] = "0123456789abcdef";
    std::string text(8, '0');
    for (int i = 7; i >= 0; --i, bits >>= 4) text[static_cast<std::size_t>(i)] = digits[bits & 15];
    return text;
  };
  result = hex(calculator.State().OpeningAngle) + " " + hex(calculator.State().DistanceSq);
  return result.c_str();
}

// The scripts' `plane` (table 0) or `plane table` (1), as the desktop writes them.
EMSCRIPTEN_KEEPALIVE const char* lampe_plane_lines(int table, int imperial, int last_position,
                                                   const char* wanted, int out_of_date) {
  const lampe::Units units = UnitsOf(imperial);
  const lampe::PlaneView view = MarkedPlaneView(units, last_position, wanted, out_of_date);
  result = table != 0 ? lampe::TabSeparatedRows(lampe::PlaneTableRowsWith(
                            view, lampe::ChosenTableOf(calculator.State(), window, last_position, units, choices),
                            window, units))
                      : lampe::PlaneFigureLines(view, window, units, wanted);
  return result.c_str();
}

// The lit plane's aim, as typed: "" where taken, else the message (nothing changed).
EMSCRIPTEN_KEEPALIVE const char* lampe_plane_aim(const char* text) {
  const std::optional<lampe::luminaire::Rational> aim = lampe::AimOf(text, lampe::DecimalSeparator());
  result = aim ? std::string() : lampe::AimProblem(window, text);
  if (aim) choices.aim = aim;
  return result.c_str();
}

// The grower's light source (a key or a factor) and photoperiod, or none
// (`on` 0): "" where taken, else the message (nothing changed).
EMSCRIPTEN_KEEPALIVE const char* lampe_plane_plants(int on, const char* source, const char* hours) {
  result.clear();
  if (on == 0) {
    choices.plants.reset();
    return result.c_str();
  }
  if (const std::optional<lampe::Plants> plants = lampe::PlantsOf(source, hours, lampe::DecimalSeparator())) {
    choices.plants = plants;
  } else {
    result = lampe::PlantsProblem(window, source, hours, lampe::DecimalSeparator());
  }
  return result.c_str();
}

// The chosen figures: lines CAPTION<TAB>TEXT[<TAB>périmé] as `plane` writes
// them (table 0), or the cone table's further columns (1): a line of their
// captions, then a line a row.
EMSCRIPTEN_KEEPALIVE const char* lampe_plane_chosen(int table, int imperial, int last_position, int out_of_date) {
  const lampe::Units units = UnitsOf(imperial);
  result.clear();
  if (table == 0) {
    result = lampe::ChosenLines(lampe::ChosenFiguresOf(calculator.State(), window, units, choices), window,
                                out_of_date != 0);
    return result.c_str();
  }
  const auto rows = lampe::ChosenTableOf(calculator.State(), window, last_position, units, choices);
  for (std::size_t r = 0; r <= rows.size() && !rows.empty(); ++r) {
    const auto& figures = rows[r == 0 ? 0 : r - 1];
    for (std::size_t i = 0; i < figures.size(); ++i) {
      result += (i > 0 ? "\t" : "") + (r == 0 ? *figures[i].caption : figures[i].text);
    }
    result += "\n";
  }
  return result.c_str();
}

// The aimed lamp's side view and spot as SVG, "" where it is not aimed.
EMSCRIPTEN_KEEPALIVE const char* lampe_plane_aimed_picture(int imperial) {
  const std::optional<drawing::Picture> picture =
      lampe::AimedPictureOf(calculator.State(), window, UnitsOf(imperial), choices);
  result = picture ? drawing::SvgOf(*picture) : std::string();
  return result.c_str();
}

// The power for a wanted PPFD (0) or DLI (1) at the centre, or illuminance
// at the aimed point (2): its text, or a tab and the message.
EMSCRIPTEN_KEEPALIVE const char* lampe_plane_solve(int target, const char* wanted, int imperial) {
  try {
    result = lampe::PowerForPlaneTarget(calculator, window, static_cast<lampe::PlaneTarget>(target), wanted, choices,
                                        UnitsOf(imperial));
  } catch (const std::exception& error) {
    result = std::string("\t") + error.what();
  }
  return result.c_str();
}

// Whether a power or efficacy written with a point (as an address writes
// it) is one a recalculation takes without a message.
EMSCRIPTEN_KEEPALIVE int lampe_reads_as_single(const char* text) {
  return lampe::ReadsAsSingle(text, '.') ? 1 : 0;
}

// What is wrong with a wanted illuminance, or "".
EMSCRIPTEN_KEEPALIVE const char* lampe_plane_wanted_problem(const char* text) {
  result = lampe::WantedIlluminanceProblem(window, text);
  return result.c_str();
}

// The results a typed input makes out of date, as bits 0 ... 8; whether a
// field shows a result (a figure typed there is not applied until Return).
EMSCRIPTEN_KEEPALIVE int lampe_results_fed_by(int field) {
  return static_cast<int>(lampe::ResultsFedBy(static_cast<lampe::Field>(field)).to_ulong());
}
EMSCRIPTEN_KEEPALIVE int lampe_shows_a_result(int field) {
  return lampe::ShowsAResult(static_cast<lampe::Field>(field)) ? 1 : 0;
}

// What Return does in field 0 ... 8, in the page's language.
EMSCRIPTEN_KEEPALIVE const char* lampe_return_action(int field) {
  result = window.Translate(lampe::ReturnAction(static_cast<lampe::Field>(field)));
  return result.c_str();
}

// What "Copier les résultats" copies, with the fields out of date as bits
// 0 ... 8 of `out_of_date`, and "À propos de lampe" says.
EMSCRIPTEN_KEEPALIVE const char* lampe_results_text(int last_distance_position, int out_of_date) {
  result = lampe::ResultsText(window, calculator.State(), last_distance_position,
                              lampe::OutOfDateFields(static_cast<unsigned>(out_of_date)));
  return result.c_str();
}

// The lamp as an IES (format 0) or EULUMDAT (1) file dated `issue_date`, or
// (the first character a tab) the refusal's message.
EMSCRIPTEN_KEEPALIVE const char* lampe_photometric_file(int format, int out_of_date,
                                                        const char* issue_date) {
  try {
    const lampe::PhotometricLamp lamp = lampe::PhotometricLampOf(
        window, calculator.State(), lampe::OutOfDateFields(static_cast<unsigned>(out_of_date)),
        issue_date);
    result = lampe::PhotometricFile(lamp, format == 0 ? lampe::PhotometricFormat::kIes
                                                      : lampe::PhotometricFormat::kEulumdat);
  } catch (const std::exception& refusal) {
    result = std::string("\t") + refusal.what();
  }
  return result.c_str();
}
EMSCRIPTEN_KEEPALIVE const char* lampe_about_text() {
  result = lampe::AboutText(window, calculator.State(), lampe::Edition::kPage);
  return result.c_str();
}

// What a move beyond a slider's range says, as the desktop says it.
EMSCRIPTEN_KEEPALIVE const char* lampe_clamp_note(const char* verb, const char* asked, int low, int high,
                                                  int moved_to) {
  result = script::ClampNote(verb, asked, low, high, moved_to);
  return result.c_str();
}

}  // extern "C"
