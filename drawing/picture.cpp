// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#include "drawing/picture.h"

#include <cmath>

namespace drawing {

// The switch has no default; the last return serves a value outside the enumerators.
const char* ColourOf(Ink ink) {
  switch (ink) {
    case Ink::kFrame: return "#000000";
    case Ink::kGrid: return "#c8c8c8";
    case Ink::kFirst: return "#1060c0";
    case Ink::kSecond: return "#c00000";
    case Ink::kBeam: return "#107010";
    case Ink::kField: return "#c06000";
    case Ink::kText: return "#000000";
    case Ink::kQuiet: return "#606060";
  }
  return "#000000";
}

// Works byte by byte, which leaves UTF-8 sequences intact because their bytes never equal these
// ASCII characters. The apostrophe is not escaped, so an attribute holding the result must be in
// double quotes.
std::string XmlText(const std::string& text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

// Rounds to whole tenths, halves away from zero, then prints integers only, so no locale can
// change the point. The value times ten must fit a long.
std::string SvgNumber(double value) {
  const long tenths = static_cast<long>(value * 10 + (value < 0 ? -0.5 : 0.5));
  const long whole = tenths / 10, tenth = tenths % 10;
  // Integer division drops the sign when the whole part is 0, so it is put back by hand: -0.25
  // becomes -3 tenths, whole 0 and tenth -3, and prints as "-0.3". A value of -0.04 becomes 0
  // tenths and prints as "0.0".
  return (tenths < 0 && whole == 0 ? "-" : "") + std::to_string(whole) + "." +
         std::to_string(tenth < 0 ? -tenth : tenth);
}

std::string SvgOf(const Picture& picture) {
  const std::string width = SvgNumber(picture.width), height = SvgNumber(picture.height);
  std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                    "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" + width +
                    "\" height=\"" + height + "\" viewBox=\"0 0 " + width + " " + height +
                    "\" font-family=\"sans-serif\" font-size=\"" + std::to_string(std::lround(picture.font_px)) +
                    "\">\n<title>" + XmlText(picture.title) +
                    "</title>\n<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
  for (const Path& path : picture.paths) {
    std::string d;
    for (const std::vector<Point>& run : path.runs) {
      for (std::size_t i = 0; i < run.size(); ++i) {
        // Every run opens with its own M, so the runs share one path element without a line
        // joining them. A run of one point gives only a move.
        d += (i == 0 ? (d.empty() ? "M" : " M") : " L") + SvgNumber(run[i].x) + " " + SvgNumber(run[i].y);
      }
    }
    // A path whose runs hold no points gets no element.
    if (d.empty()) continue;
    svg += "<path d=\"" + d + "\" fill=\"none\" stroke=\"" + ColourOf(path.ink) + "\" stroke-width=\"" +
           SvgNumber(path.width) + "\"" + (path.dashed ? " stroke-dasharray=\"6 4\"" : "") + "/>\n";
  }
  for (const Label& label : picture.labels) {
    // The start anchor is SVG's default, so it needs no attribute.
    const char* anchor = label.anchor == Anchor::kMiddle ? " text-anchor=\"middle\""
                         : label.anchor == Anchor::kEnd  ? " text-anchor=\"end\""
                                                         : "";
    svg += "<text x=\"" + SvgNumber(label.at.x) + "\" y=\"" + SvgNumber(label.at.y) + "\" fill=\"" +
           ColourOf(label.ink) + "\"" + anchor + ">" + XmlText(label.text) + "</text>\n";
  }
  return svg + "</svg>\n";
}

// Nests both documents as inner svg elements of a new one. With 300 by 200 above 400 by 100, the
// outer size is 400.0 by 300.0 and the second starts at y="200.0". Each text must contain "<svg",
// or substr throws std::out_of_range.
std::string StackedSvg(const std::string& above, double above_width, double above_height, const std::string& below,
                       double below_width, double below_height) {
  // Each without its XML declaration, the second moved down by the first's height.
  const auto body = [](const std::string& svg) { return svg.substr(svg.find("<svg")); };
  std::string lower = body(below);
  // Position 4 is just past "<svg", which body has put at the very start; the leading space
  // separates the new attribute from the tag name.
  lower.insert(4, " y=\"" + SvgNumber(above_height) + "\"");
  const std::string width = SvgNumber(above_width > below_width ? above_width : below_width);
  const std::string height = SvgNumber(above_height + below_height);
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
         width + "\" height=\"" + height + "\" viewBox=\"0 0 " + width + " " + height + "\">\n" + body(above) + lower +
         "</svg>\n";
}

}  // namespace drawing

