// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "numeric/translatable.h"

namespace lampe {

// What a field's accessible description, the copied results and the lit
// plane's tables say of a figure out of date.
inline constexpr SourceText kOutOfDate = LAMPE_TRANSLATABLE("TEdit", "périmé");

enum class Slider { TrackBar1, TrackBar2 };

enum class Field { Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9 };

// All the calculator needs of the window. The form implements it; the tests
// implement it with a fake. The window also says its messages' words in the
// language it shows: by default the French source texts.
class WindowOperations : public Translator {
 public:
  virtual ~WindowOperations() = default;

  virtual int Position(Slider slider) const = 0;

  // Clamps to TrackBar2's range and stores; when the position changed, raises
  // TrackBar2's change notification before returning (so its handler runs
  // nested, reading the new position).
  virtual void SetTrackBar2Position(int position) = 0;

  virtual std::string Text(Field field) const = 0;
  virtual void SetText(Field field, std::string_view text) = 0;

  // The caption of the label that names a field, such as "Puissance(w)": a
  // message about a field's text says which field it is.
  virtual std::string Caption(Field field) const = 0;
};

}  // namespace lampe
