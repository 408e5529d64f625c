// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#include "ui/beam_sketch.h"

#include "calc/beam_geometry.h"
#include "forms/TForm.h"

namespace beam_sketch {

void Clear(TForm& form) { form.Canvas()->FillRect(form.ClientRect()); }

void Draw(TForm& form, float opening_angle) {
  // Both ends are computed from the form's outer Width and Height, whereas Clear fills only the
  // client rectangle.
  const lampe::beam::EndPoints ends = lampe::beam::Compute(opening_angle, form.Width(), form.Height());
  TCanvas& canvas = *form.Canvas();
  canvas.MoveTo(ends.apex.x, ends.apex.y);
  canvas.LineTo(ends.lower.x, ends.lower.y);
  // Back to the apex, so that the second line starts there too and not at the end of the first.
  canvas.MoveTo(ends.apex.x, ends.apex.y);
  canvas.LineTo(ends.upper.x, ends.upper.y);
}

}  // namespace beam_sketch
