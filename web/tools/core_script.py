# SPDX-FileCopyrightText: 2026 the lampe developers
# SPDX-License-Identifier: MIT
"""Writes the core's module as a script: window.LAMPE_CORE_BYTES, a string of
one character per byte, the byte itself where it is printable ASCII other
than a quote or a backslash, else U+0100 plus the byte (the page takes each
character's low eight bits). The page's HTML runs it just before the page's
script, which finds the bytes there, where a fetched module's bytes wait
behind the page's first frames; and this form compresses almost as the
module does (base64 would add a third). The string is JSON as well, as the
page reads it when it fetches the file again.
    python3 web/tools/core_script.py core.wasm >core-bytes.js"""
import sys


def script_of(module: bytes) -> str:
    text = "".join(chr(b) if 0x20 <= b < 0x7F and b not in (0x22, 0x5C) else chr(0x100 + b) for b in module)
    return 'window.LAMPE_CORE_BYTES = "' + text + '";\n'


if __name__ == "__main__":
    with open(sys.argv[1], "rb") as module:
        sys.stdout.write(script_of(module.read()))
