#pragma once

#include <QPoint>

class TForm;

// The side view of the beam: two lines from a fixed apex, opening above and
// below the horizontal by the opening angle, each as long as the form is wide.
namespace beam_sketch {

inline constexpr int kApexX = 110;

// Erases the previous sketch: fills the client rectangle with the canvas brush.
void Clear(TForm& form);

// Where the lower and upper line end, from the stored opening angle and the
// form's outer size (the apex sits at half the outer height).
struct EndPoints {
  QPoint apex;
  QPoint lower;
  QPoint upper;
};
EndPoints Compute(float opening_angle, int outer_width, int outer_height);

// Draws both lines with the canvas pen.
void Draw(TForm& form, float opening_angle);

}  // namespace beam_sketch
