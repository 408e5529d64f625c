// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace app {

// Where the program writes its lines, UTF-8 text as it comes. The program's
// own, not the C++ streams: those cost the window their start.
class TextOutput {
 public:
  virtual ~TextOutput() = default;
  virtual void Write(std::string_view text) = 0;
  virtual void Flush() {}

  TextOutput& operator<<(std::string_view text) {
    Write(text);
    return *this;
  }
  TextOutput& operator<<(char c) { return *this << std::string_view(&c, 1); }
  TextOutput& operator<<(int number) { return *this << std::string_view(std::to_string(number)); }
};

// Standard output and standard error, once PrepareStandardStreams has made
// them ready: into a Windows console as UTF-16, elsewhere byte for byte.
TextOutput& StandardOutput();
TextOutput& StandardError();

// Into a string, as the tests read it.
class StringOutput final : public TextOutput {
 public:
  void Write(std::string_view text) override { text_ += text; }
  const std::string& str() const { return text_; }
  void Clear() { text_.clear(); }

 private:
  std::string text_;
};

}  // namespace app
