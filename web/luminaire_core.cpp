// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
// The measured luminaire for the web page, a module of its own that the page
// loads when a file is first opened, so that the form's start needs none of
// it. The file is read here, in the browser, and never leaves it; every
// figure and picture is the desktop's, from the same code.
#include <emscripten.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "calc/beside_lamp.h"
#include "calc/delimited_text.h"
#include "calc/luminaire_report.h"
#include "drawing/picture.h"
#include "luminaire/file_reading.h"
#include "luminaire/opened.h"
#include "luminaire/pictures.h"
#include "numeric/format_settings.h"

EM_JS(char*, js_luminaire_translate, (const char* context, const char* text), {
  return allocateUTF8(Module.translate(UTF8ToString(context), UTF8ToString(text)));
});

namespace {

namespace lu = lampe::luminaire;

class PageTranslator : public lampe::Translator {
 public:
  std::string Translate(lampe::SourceText source) const override {
    char* allocated = js_luminaire_translate(source.context, source.text);
    std::string text(allocated);
    std::free(allocated);
    return text;
  }
};

const PageTranslator translator;
std::optional<lu::OpenedLuminaire> opened;
lu::Rational height{5, 2};
std::string result;

lampe::Units UnitsOf(int imperial) { return imperial != 0 ? lampe::Units::kImperial : lampe::Units::kMetric; }

float SingleOfBits(std::uint32_t bits) {
  float value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

}  // namespace

extern "C" {

// The file's bytes, read whole or refused whole: "" once read, else the
// refusal as the desktop says it (the file's name, its line, what is wrong).
EMSCRIPTEN_KEEPALIVE const char* lampe_luminaire_open(const char* bytes, int length, const char* name,
                                                      char separator) {
  lampe::SetDecimalSeparator(separator);
  try {
    opened = lu::OpenLuminaire(std::string_view(bytes, static_cast<std::size_t>(length)), name, translator);
    result.clear();
  } catch (const lu::FileRefused& refusal) {
    result = std::string(name) + ": " + refusal.what();
  }
  return result.c_str();
}

// What the file says of itself, as JSON: name, maker, catalogue, lamp,
// file, edition and warnings.
EMSCRIPTEN_KEEPALIVE const char* lampe_luminaire_about() {
  const lu::Measured& file = opened->file;
  result = "{\"name\":" + lampe::JsonString(lu::DisplayName(*opened)) + ",\"maker\":" + lampe::JsonString(file.maker) +
           ",\"catalogue\":" + lampe::JsonString(file.catalogue) + ",\"lamp\":" + lampe::JsonString(file.lamp) +
           ",\"file\":" + lampe::JsonString(opened->file_name) + ",\"edition\":" + lampe::JsonString(file.edition) +
           ",\"warnings\":[";
  for (std::size_t i = 0; i < opened->warnings.size(); ++i) {
    result += (i > 0 ? "," : "") + lampe::JsonString(opened->warnings[i]);
  }
  result += "]}";
  return result.c_str();
}

// The scripts' `luminaire`: CAPTION<TAB>TEXT lines.
EMSCRIPTEN_KEEPALIVE const char* lampe_luminaire_figures() {
  result = lampe::LuminaireReport(opened->figures, opened->warnings, lampe::OutputFormat::kTsv,
                                  lampe::DecimalSeparator(), translator);
  return result.c_str();
}

// The scripts' `luminaire plane H`, the height kept; a height that is no
// number above 0 gives "\t" and the message, and changes nothing.
EMSCRIPTEN_KEEPALIVE const char* lampe_luminaire_plane(const char* height_text, int imperial) {
  const std::optional<lu::Rational> h = lampe::HeightOf(height_text, lampe::DecimalSeparator());
  if (!h) {
    result = "\t" + lampe::HeightProblem(height_text, translator);
    return result.c_str();
  }
  height = *h;
  result = lampe::LuminairePlaneReport(lu::PlaneBelowOf(opened->distribution, opened->figures, height),
                                       UnitsOf(imperial), lampe::OutputFormat::kTsv, lampe::DecimalSeparator(),
                                       translator);
  return result.c_str();
}

// The polar curve (0) or the isolux lines at the height kept (1), as SVG.
EMSCRIPTEN_KEEPALIVE const char* lampe_luminaire_picture(int isolux, int imperial) {
  const char separator = lampe::DecimalSeparator();
  result = drawing::SvgOf(isolux != 0 ? lu::IsoluxOf(*opened, height, imperial != 0, separator, translator)
                                      : lu::PolarCurveOf(*opened, separator, translator));
  return result.c_str();
}

// What "use in the form" types, one a line: the power, the efficacy, the
// angle slider's position nearest the beam (-1: none), the distance in
// centimetres; or "\t" and why the file cannot go into the form.
EMSCRIPTEN_KEEPALIVE const char* lampe_luminaire_use(int imperial) {
  const std::optional<lampe::LampForForm> lamp =
      lampe::LampForFormOf(*opened, height, imperial != 0, lampe::DecimalSeparator());
  if (!lamp) {
    result = "\t" + lampe::NoLampForForm(translator);
    return result.c_str();
  }
  result = lamp->power + "\n" + lamp->efficacy + "\n" + (lamp->angle ? std::to_string(*lamp->angle) : "-1") + "\n" +
           lamp->centimetres + "\n";
  return result.c_str();
}

// The luminaire beside the cone of the stored θ and d² (their bits) and the
// intensity's text: the lines the scripts' `plane` adds, or "".
EMSCRIPTEN_KEEPALIVE const char* lampe_luminaire_beside(std::uint32_t angle_bits, std::uint32_t distance_sq_bits,
                                                        const char* intensity, int imperial, int out_of_date) {
  const std::optional<lampe::BesideLamp> beside =
      lampe::BesideLampOf(*opened, SingleOfBits(angle_bits), SingleOfBits(distance_sq_bits), intensity,
                          UnitsOf(imperial), translator);
  result = beside ? lampe::BesideLampLines(*beside, out_of_date != 0, translator) : std::string();
  return result.c_str();
}

// The readers' limit, for the page to read no more of a file than that.
EMSCRIPTEN_KEEPALIVE int lampe_luminaire_max_bytes() { return static_cast<int>(lu::kMaxFileBytes); }

}  // extern "C"
