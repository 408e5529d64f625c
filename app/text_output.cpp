// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#include "app/text_output.h"

#include <cstdio>

#if defined(_WIN32)
#include <io.h>
#include <windows.h>
#endif

namespace app {
namespace {

// A C stream, written through as it is.
class FileOutput final : public TextOutput {
 public:
  explicit FileOutput(std::FILE* file) : file_(file) {}
  void Write(std::string_view text) override { std::fwrite(text.data(), 1, text.size(), file_); }
  void Flush() override { std::fflush(file_); }

 private:
  std::FILE* file_;
};

#if defined(_WIN32)
// A console: its UTF-8 reaches the console as UTF-16, through WriteConsoleW,
// whatever the console's code page, each line ending in "\r\n" as a console
// program's do. A character cut between two writes waits for its end.
class ConsoleOutput final : public TextOutput {
 public:
  explicit ConsoleOutput(HANDLE console) : console_(console) {}

  void Write(std::string_view bytes) override {
    std::string text = std::move(pending_) + std::string(bytes);
    pending_.clear();
    // The start of a character whose continuation bytes are still to come.
    std::size_t start = text.size();
    while (start > 0 && text.size() - start < 4 && (static_cast<unsigned char>(text[start - 1]) & 0xC0) == 0x80) {
      --start;
    }
    if (start > 0) {
      const auto lead = static_cast<unsigned char>(text[start - 1]);
      const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
      if (length > text.size() - (start - 1)) {
        pending_ = text.substr(start - 1);
        text.resize(start - 1);
      }
    }
    std::string lines;
    for (const char c : text) {
      if (c == '\n') lines += '\r';
      lines += c;
    }
    if (lines.empty()) return;
    const int size = MultiByteToWideChar(CP_UTF8, 0, lines.data(), static_cast<int>(lines.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, lines.data(), static_cast<int>(lines.size()), wide.data(), size);
    DWORD written = 0;
    WriteConsoleW(console_, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
  }

 private:
  HANDLE console_;
  std::string pending_;
};
#endif

// Never destroyed: the program may still write as it ends.
TextOutput& OutputFor(std::FILE* file) {
#if defined(_WIN32)
  const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file)));
  DWORD mode = 0;
  if (handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode)) {
    std::fflush(file);
    return *new ConsoleOutput(handle);
  }
#endif
  return *new FileOutput(file);
}

}  // namespace

TextOutput& StandardOutput() {
  static TextOutput& output = OutputFor(stdout);
  return output;
}

TextOutput& StandardError() {
  static TextOutput& output = OutputFor(stderr);
  return output;
}

}  // namespace app
