#include "ui/beam_sketch.h"

#include <cmath>
#include <cstdint>

#include "numeric/extended.h"
#include "forms/TForm.h"

namespace beam_sketch {
namespace {

using lampe::Extended;
using lampe::Widen;

// 32-bit truncation toward zero of an extended sum.
int Truncate(Extended value) { return static_cast<std::int32_t>(value); }

}  // namespace

void Clear(TForm& form) { form.Canvas()->FillRect(form.ClientRect()); }

EndPoints Compute(float opening_angle, int outer_width, int outer_height) {
  const auto half = static_cast<double>(Widen(opening_angle) * Extended(0.5));  // exact
  // The extents are stored as singles; the cosine is taken first.
  const auto dx = static_cast<float>(Widen(std::cos(half)) * Extended(outer_width));
  const auto dy = static_cast<float>(Widen(std::sin(half)) * Extended(outer_width));
  const int cy = outer_height / 2;
  const int x = Truncate(Extended(kApexX) + Widen(dx));
  return {QPoint(kApexX, cy), QPoint(x, Truncate(Extended(cy) + Widen(dy))),
          QPoint(x, Truncate(Extended(cy) - Widen(dy)))};
}

void Draw(TForm& form, float opening_angle) {
  const EndPoints ends = Compute(opening_angle, form.Width(), form.Height());
  TCanvas& canvas = *form.Canvas();
  canvas.MoveTo(ends.apex.x(), ends.apex.y());
  canvas.LineTo(ends.lower.x(), ends.lower.y());
  canvas.MoveTo(ends.apex.x(), ends.apex.y());
  canvas.LineTo(ends.upper.x(), ends.upper.y());
}

}  // namespace beam_sketch
