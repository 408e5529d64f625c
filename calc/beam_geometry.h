// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

// The side view of the beam: two lines from a fixed apex, opening above and
// below the horizontal by the opening angle, each as long as the form is
// wide. Where they end is decided here, in the program's arithmetic, for the
// window and the web page alike.
namespace lampe::beam {

inline constexpr int kApexX = 110;

struct Point {
  int x = 0;
  int y = 0;
  friend constexpr bool operator==(Point, Point) = default;
};

struct EndPoints {
  Point apex;
  Point lower;
  Point upper;
};

// From the stored opening angle and the form's outer size, frame included:
// the apex sits at half the outer height, used as a client coordinate.
EndPoints Compute(float opening_angle, int outer_width, int outer_height);

}  // namespace lampe::beam
