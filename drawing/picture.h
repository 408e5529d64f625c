// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

// A picture as the program draws it, in pixels from the top left: lines in
// a few inks and labels, the same on screen, in SVG and in PNG.
namespace drawing {

enum class Ink {
  kFrame,    // axes and outlines: black
  kGrid,     // light grey
  kFirst,    // the first curve: blue
  kSecond,   // the second: red
  kBeam,     // a beam mark: green
  kField,    // a field mark: orange
  kText,     // black
  kQuiet,    // secondary text: grey
};

struct Point {
  double x, y;
};

// Polylines drawn in one ink: each run is joined point to point.
struct Path {
  std::vector<std::vector<Point>> runs;
  Ink ink = Ink::kFrame;
  double width = 1;
  bool dashed = false;
};

enum class Anchor { kStart, kMiddle, kEnd };

struct Label {
  Point at;  // the baseline's start, middle or end
  std::string text;
  Ink ink = Ink::kText;
  Anchor anchor = Anchor::kStart;
};

struct Picture {
  double width = 0, height = 0;
  double font_px = 12;
  std::string title;  // what a screen reader and the SVG's title say
  std::vector<Path> paths;
  std::vector<Label> labels;
};

// The ink's colour, "#rrggbb".
const char* ColourOf(Ink ink);

// The picture as an SVG 1.1 document, its labels as text.
std::string SvgOf(const Picture& picture);

// Two SVG documents (as SvgOf writes them) as one, the second below the
// first, each at its own size.
std::string StackedSvg(const std::string& above, double above_width, double above_height, const std::string& below,
                       double below_width, double below_height);

// A text made safe for XML's content and attributes.
std::string XmlText(const std::string& text);
// A coordinate with one decimal, the same whatever the C library's locale.
std::string SvgNumber(double value);

}  // namespace drawing
