// SPDX-FileCopyrightText: 2026 the lampe developers
// SPDX-License-Identifier: MIT
#include "app/standard_streams.h"

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#endif

namespace app {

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
#endif
}

}  // namespace app
