// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace lampe {

// A text the user reads, in French, the program's own language, with the
// context that Qt Linguist's files group it under. Written through
// LAMPE_TRANSLATABLE, so that lupdate finds it as it finds QT_TRANSLATE_NOOP.
struct SourceText {
  const char* context;
  const char* text;
};
#define LAMPE_TRANSLATABLE(context, text) (::lampe::SourceText{context, text})

// Where the words of a message come from. By default the French source text
// itself; a front end in another language looks it up in its translations.
class Translator {
 public:
  virtual std::string Translate(SourceText source) const { return source.text; }

 protected:
  ~Translator() = default;
};

// The source texts, untranslated.
const Translator& Untranslated();

// A translated pattern with %1 ... %9 replaced by the arguments, in one pass:
// an argument's own "%2" (a user's typed text) stays as it is.
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> arguments);
std::string Fill(std::string_view pattern, const std::vector<std::string_view>& arguments);

}  // namespace lampe
