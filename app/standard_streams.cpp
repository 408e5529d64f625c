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
  // Into a console, StandardOutput and StandardError write UTF-16.
#endif
}

}  // namespace app
