// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#include "calc/cone_diagram.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "drawing/picture.h"

namespace lampe {
namespace {

constexpr char kBetween[] = " · ";

// The figures a row's label gives: distance, diameter, centre and edge.
std::vector<std::string> LabelFigures(const std::array<std::string, kPlaneFigures>& texts) {
  return {texts[0], texts[1], texts[3], texts[4]};
}

// The parts joined by " · ", as many to a line as fit in `room`; a part
// wider than the room has a line of its own.
std::vector<std::string> Wrapped(const std::vector<std::string>& parts, double room, const TextWidth& width) {
  std::vector<std::string> lines;
  for (const std::string& part : parts) {
    if (!lines.empty() && width(lines.back() + kBetween + part) <= room) {
      lines.back() += kBetween + part;
    } else {
      lines.push_back(part);
    }
  }
  return lines;
}

// Half the widest spot that is not the whole plane, in the figures' units.
double WidestHalfSpot(const PlaneView& view) {
  double widest = 0;
  for (const PlaneFigures& row : view.rows) {
    if (!row.whole_plane) widest = std::max(widest, static_cast<double>(row.value[1]) / 2);
  }
  return widest;
}

// The two lines of the beam, from the apex to the last row's spot.
void AddBeam(ConeDiagram& diagram, double apex_x, double top, double half, double scale,
             const PlaneFigures& last) {
  const double reach = last.whole_plane ? half : static_cast<double>(last.value[1]) / 2 * scale;
  const double y = last.whole_plane ? top : top + static_cast<double>(last.value[0]) * scale;
  diagram.lines.push_back({apex_x, top, apex_x - reach, y, ConeDiagram::Stroke::kBeam});
  diagram.lines.push_back({apex_x, top, apex_x + reach, y, ConeDiagram::Stroke::kBeam});
}

// A row's spot, drawn to scale across the beam at its depth: where it lies.
struct Spot {
  double y, reach;
};
Spot AddSpot(ConeDiagram& diagram, const PlaneFigures& row, bool current, double apex_x, double top, double half,
             double scale) {
  const double y = top + static_cast<double>(row.value[0]) * scale;
  const double reach = row.whole_plane ? half : static_cast<double>(row.value[1]) / 2 * scale;
  diagram.lines.push_back({apex_x - reach, y, apex_x + reach, y,
                           current ? ConeDiagram::Stroke::kCurrentSpot : ConeDiagram::Stroke::kSpot});
  return {y, reach};
}

std::string Joined(const std::vector<std::string>& parts) {
  std::string text;
  for (const std::string& part : parts) text += (text.empty() ? "" : kBetween) + part;
  return text;
}

}  // namespace

ConeDiagram ConeDiagramOf(const PlaneView& view, const Translator& translator, Units units) {
  // Only where the lines go is worked out in doubles, never a figure.
  ConeDiagram diagram;
  diagram.title = translator.Translate(LAMPE_TRANSLATABLE("Plane", "Tableau du cône"));
  if (view.rows.empty()) return diagram;
  constexpr double kApexX = 210, kTop = 40, kHalfWidth = 190, kLabelX = kApexX + kHalfWidth + 20;
  const double depth = diagram.height - kTop - 40;
  double deepest = 0;
  for (const PlaneFigures& row : view.rows) deepest = std::max(deepest, static_cast<double>(row.value[0]));
  const double widest = WidestHalfSpot(view);
  // One scale across and down, so that the beam keeps its angle.
  const double scale =
      std::min(deepest > 0 ? depth / deepest : 1.0, widest > 0 ? kHalfWidth / widest : 1e300);
  const auto captions = PlaneCaptions(translator, units);
  diagram.labels.push_back({kLabelX, 14, captions[0] + kBetween + captions[1], false});
  diagram.labels.push_back({kLabelX, 28, captions[3] + kBetween + captions[4], false});
  AddBeam(diagram, kApexX, kTop, kHalfWidth, scale, view.rows.back());
  for (std::size_t i = 0; i < view.rows.size(); ++i) {
    const bool current = static_cast<int>(i) == view.current_row;
    const Spot spot = AddSpot(diagram, view.rows[i], current, kApexX, kTop, kHalfWidth, scale);
    diagram.labels.push_back({kLabelX, spot.y + 4, Joined(LabelFigures(view.table[i])), current, view.out_of_date});
  }
  return diagram;
}

ConeDiagram FittedConeDiagram(const PlaneView& view, const Translator& translator, Units units, double width,
                              double font_px, const TextWidth& text_width) {
  ConeDiagram diagram;
  diagram.width = width;
  diagram.font_px = font_px;
  diagram.height = 0;
  diagram.title = translator.Translate(LAMPE_TRANSLATABLE("Plane", "Tableau du cône"));
  if (view.rows.empty()) return diagram;
  const double pad = std::round(font_px / 2), line = std::ceil(font_px * 1.3), gap = std::round(font_px / 3);
  const double ascent = font_px * 0.8, descent = font_px * 0.25, middle = font_px * 0.35;

  // Step 1: the captions across the top.
  const auto captions = PlaneCaptions(translator, units);
  double baseline = pad + ascent;
  for (const auto& pair : {std::vector<std::string>{captions[0], captions[1]},
                           std::vector<std::string>{captions[3], captions[4]}}) {
    for (const std::string& text : Wrapped(pair, width - 2 * pad, text_width)) {
      diagram.labels.push_back({pad, baseline, text, false});
      baseline += line;
    }
  }
  const double top = baseline - line + descent + 2 * pad;

  // Step 2: the cone's column, narrower where that keeps each row's label
  // on one line, else as narrow as the widest figure needs it, and each
  // row's label wrapped to the column beside it.
  double widest_label = 0, widest_figure = 0;
  for (const auto& texts : view.table) {
    for (const std::string& figure : LabelFigures(texts)) widest_figure = std::max(widest_figure, text_width(figure));
    widest_label = std::max(widest_label, text_width(Joined(LabelFigures(texts))));
  }
  double cone = std::min({400.0, width * 0.4, width - 3 * pad - widest_label});
  if (cone < width * 0.25) cone = std::clamp(std::min(width * 0.4, width - 3 * pad - widest_figure), 4 * pad, 400.0);
  const double apex_x = cone / 2, half = cone / 2 - pad, label_x = cone + pad;
  std::vector<std::vector<std::string>> blocks;
  for (const auto& texts : view.table) blocks.push_back(Wrapped(LabelFigures(texts), width - label_x - pad, text_width));

  // Step 3: one scale across and down, so that the beam keeps its angle,
  // deep enough that each label fits between its spot and the next one's
  // where the spot's width allows it.
  const auto height_of = [&](std::size_t i) { return ascent + descent + static_cast<double>(blocks[i].size() - 1) * line; };
  double scale = std::numeric_limits<double>::max();
  double for_labels = 0;
  for (std::size_t i = 1; i < view.rows.size(); ++i) {
    const double step = static_cast<double>(view.rows[i].value[0]) - static_cast<double>(view.rows[i - 1].value[0]);
    if (step > 0) for_labels = std::max(for_labels, (height_of(i - 1) + gap) / step);
  }
  const double first = static_cast<double>(view.rows.front().value[0]);
  if (first > 0) for_labels = std::max(for_labels, ascent / first);
  if (for_labels > 0) scale = for_labels;
  const double widest = WidestHalfSpot(view);
  if (widest > 0) scale = std::min(scale, half / widest);
  if (scale == std::numeric_limits<double>::max()) scale = 1;

  // Step 4: the beam, the spots and their labels, each label below the one above.
  AddBeam(diagram, apex_x, top, half, scale, view.rows.back());
  double free_from = top;  // where the next label may begin
  double bottom = top;
  for (std::size_t i = 0; i < view.rows.size(); ++i) {
    const bool current = static_cast<int>(i) == view.current_row;
    const Spot spot = AddSpot(diagram, view.rows[i], current, apex_x, top, half, scale);
    const double wanted = spot.y + middle;
    const double first_line = std::max(wanted, free_from + ascent);
    if (first_line > wanted + 0.5) {
      diagram.lines.push_back(
          {apex_x + spot.reach, spot.y, label_x - gap, first_line - middle, ConeDiagram::Stroke::kLeader});
    }
    double at = first_line;
    for (const std::string& text : blocks[i]) {
      diagram.labels.push_back({label_x, at, text, current, view.out_of_date});
      at += line;
    }
    free_from = at - line + descent + gap;
    bottom = std::max({bottom, spot.y, free_from});
  }
  diagram.height = std::ceil(bottom + pad);
  return diagram;
}

std::string SvgOf(const ConeDiagram& diagram) {
  const std::string width = drawing::SvgNumber(diagram.width), height = drawing::SvgNumber(diagram.height);
  std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                    "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" + width +
                    "\" height=\"" + height + "\" viewBox=\"0 0 " + width + " " + height +
                    "\" font-family=\"sans-serif\" font-size=\"" + std::to_string(std::lround(diagram.font_px)) +
                    "\">\n<title>" + drawing::XmlText(diagram.title) +
                    "</title>\n<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
  for (const ConeDiagram::Line& line : diagram.lines) {
    const char* style = line.stroke == ConeDiagram::Stroke::kBeam   ? "stroke=\"black\""
                        : line.stroke == ConeDiagram::Stroke::kSpot ? "stroke=\"#1060c0\" stroke-width=\"2\""
                        : line.stroke == ConeDiagram::Stroke::kLeader
                            ? "stroke=\"#808080\" stroke-dasharray=\"2 2\""
                            : "stroke=\"#c00000\" stroke-width=\"3\"";
    svg += "<line x1=\"" + drawing::SvgNumber(line.x1) + "\" y1=\"" + drawing::SvgNumber(line.y1) + "\" x2=\"" +
           drawing::SvgNumber(line.x2) + "\" y2=\"" + drawing::SvgNumber(line.y2) + "\" " + style + "/>\n";
  }
  for (const ConeDiagram::Label& label : diagram.labels) {
    svg += "<text x=\"" + drawing::SvgNumber(label.x) + "\" y=\"" + drawing::SvgNumber(label.y) + "\"" +
           (label.current ? " font-weight=\"bold\"" : "") +
           (label.out_of_date ? std::string(" fill=\"") + kOutOfDateGrey + "\"" : "") + ">" +
           drawing::XmlText(label.text) + "</text>\n";
  }
  return svg + "</svg>\n";
}

}  // namespace lampe
