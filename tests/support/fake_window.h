// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "calc/calculator.h"
#include "numeric/format_settings.h"
#include "calc/window_operations.h"

namespace lampe::testing {

// The window as the calculator sees it, with the sliders' ranges, the nested
// change notification of TrackBar2 and the start texts of the form. The user
// actions raise the handler the real form would.
class FakeWindow : public WindowOperations {
 public:
  FakeWindow() {
    calculator.SelectDefaultScale();
    const char separator = DecimalSeparator();
    texts[4] = std::string("0") + separator + "3";
    texts[5] = std::string("26") + separator + "666666";
  }

  int Position(Slider slider) const override {
    return slider == Slider::TrackBar1 ? trackbar1 : trackbar2;
  }
  void SetTrackBar2Position(int position) override {
    position = std::clamp(position, 0, 8);
    if (position == trackbar2) return;
    trackbar2 = position;
    calculator.TrackBar2Change(*this);
  }
  std::string Text(Field field) const override { return texts[Index(field)]; }
  void SetText(Field field, std::string_view text) override {
    texts[Index(field)] = std::string(text);
    ++writes;
  }

  // A user's move straight to a position: one change event if it changed.
  void MoveTrackBar1(int position) {
    position = std::clamp(position, 7, 180);
    if (position == trackbar1) return;
    trackbar1 = position;
    calculator.TrackBar1Change(*this);
  }
  void MoveTrackBar2(int position) { SetTrackBar2Position(position); }
  void Click() { calculator.Button1Click(*this); }

  // The window's labels, as the layout has them.
  std::string Caption(Field field) const override {
    static const char* const captions[] = {
        "Angle d'ouverture(°)", "Angle solide(sr)",           "Surface(m²)",
        "Distance (cm)",        "Puissance(w)",               "Efficacité lumineuse(lm/W)",
        "Flux lumineux(lm)",    "Intensité lumineux(cd)",     "Eclairement (lux)"};
    return captions[Index(field)];
  }

  std::string& operator[](Field field) { return texts[Index(field)]; }

  static std::size_t Index(Field field) { return static_cast<std::size_t>(field); }

  Calculator calculator;
  int trackbar1 = 7;
  int trackbar2 = 8;
  std::array<std::string, 9> texts;
  int writes = 0;
};

}  // namespace lampe::testing
