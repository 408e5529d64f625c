// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#include "app/standard_streams.h"

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#include <windows.h>
// after windows.h, which it needs
#include <shellapi.h>

#include <cstdio>
#include <iostream>
#include <streambuf>
#include <utility>
#endif

namespace app {

#if defined(_WIN32)
namespace {

std::string Utf8(const wchar_t* text) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  std::string result(static_cast<std::size_t>(size > 0 ? size - 1 : 0), '\0');
  if (size > 1) WideCharToMultiByte(CP_UTF8, 0, text, -1, result.data(), size, nullptr, nullptr);
  return result;
}

// A stream into a console: its UTF-8 reaches the console as UTF-16, through
// WriteConsoleW, whatever the console's code page, each line ending in
// "\r\n" as a console program's do. A character cut between two writes
// waits for its end.
class ConsoleBuffer final : public std::streambuf {
 public:
  explicit ConsoleBuffer(HANDLE console) : console_(console) { setp(buffer_, buffer_ + sizeof buffer_); }

 protected:
  int_type overflow(int_type c) override {
    Write();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
      *pptr() = traits_type::to_char_type(c);
      pbump(1);
    }
    return traits_type::not_eof(c);
  }
  int sync() override {
    Write();
    return 0;
  }

 private:
  void Write() {
    std::string text = std::move(pending_) + std::string(pbase(), pptr());
    pending_.clear();
    setp(buffer_, buffer_ + sizeof buffer_);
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

  HANDLE console_;
  char buffer_[4096];
  std::string pending_;
};

}  // namespace
#endif

std::vector<std::string> ArgumentsInUtf8(int argc, char** argv) {
#if defined(_WIN32)
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  if (wide != nullptr) {
    std::vector<std::string> arguments;
    for (int i = 0; i < count; ++i) arguments.push_back(Utf8(wide[i]));
    LocalFree(wide);
    return arguments;
  }
#endif
  return {argv, argv + argc};
}

void PrepareStandardStreams() {
#if defined(_WIN32)
  const struct {
    DWORD handle;
    FILE* stream;
  } streams[] = {{STD_OUTPUT_HANDLE, stdout}, {STD_ERROR_HANDLE, stderr}};
  bool attached = false;
  for (const auto& s : streams) {
    const HANDLE handle = GetStdHandle(s.handle);
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE) {
      // Nothing given: the console of whoever started the program, if any.
      if (!attached) attached = AttachConsole(ATTACH_PARENT_PROCESS) != 0;
      if (attached) (void)std::freopen("CONOUT$", "w", s.stream);
      continue;
    }
    if (!_isatty(_fileno(s.stream))) _setmode(_fileno(s.stream), _O_BINARY);
  }
  // Into a console, the C++ streams write UTF-16. Never destroyed: the
  // streams are flushed at exit, after every static object is gone.
  for (const auto& [stream, file] : {std::pair{&std::cout, stdout}, std::pair{&std::cerr, stderr}}) {
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file)));
    DWORD mode = 0;
    if (handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode)) {
      stream->flush();
      stream->rdbuf(new ConsoleBuffer(handle));
    }
  }
#endif
}

}  // namespace app
