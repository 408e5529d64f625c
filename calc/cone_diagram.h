// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "calc/lit_plane.h"

namespace lampe {

// The cone diagram: the beam in section from its apex, each distance of the
// table drawn to scale as the spot's diameter and labelled with its
// figures; in pixels. Before the first recalculation there are no figures,
// and the diagram has nothing in it.
struct ConeDiagram {
  enum class Stroke { kBeam, kSpot, kCurrentSpot, kLeader };
  struct Line {
    double x1, y1, x2, y2;
    Stroke stroke;
  };
  struct Label {
    double x, y;  // the start of the text's baseline
    std::string text;
    bool current;
    bool out_of_date = false;  // figures of an out-of-date view: drawn grey
  };
  double width = 1040, height = 460;
  double font_px = 12;  // the labels' size
  std::string title;
  std::vector<Line> lines;
  std::vector<Label> labels;

  bool Empty() const { return lines.empty(); }
};

// Whether the view's diagram may leave the program as a picture, which keeps
// no mark: there are figures, and none is out of date.
inline bool DiagramExportable(const PlaneView& view) { return !view.rows.empty() && !view.out_of_date; }

// The diagram of the files: 1040 × 460 px, each row's figures on one line
// of 12 px at its spot.
ConeDiagram ConeDiagramOf(const PlaneView& view, const Translator& translator, Units units);

// How wide a text is drawn at the diagram's label size, in pixels.
using TextWidth = std::function<double(const std::string& text)>;

// The diagram drawn where it is seen, `width` px across with labels of
// `font_px`: the cone on the left, as narrow as the widest figure allows;
// each row's figures wrapped between figures (never inside one) to the
// column beside it, at the row's spot or, where the row above takes that
// place, just below it with a leader line to the spot; the captions across
// the top. As tall as it needs to be.
ConeDiagram FittedConeDiagram(const PlaneView& view, const Translator& translator, Units units, double width,
                              double font_px, const TextWidth& text_width);

// The diagram as an SVG 1.1 document, its labels as text.
std::string SvgOf(const ConeDiagram& diagram);

}  // namespace lampe
