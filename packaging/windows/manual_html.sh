#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the lampe developers
# SPDX-License-Identifier: MIT
# A manual page as HTML, for the Windows folder: groff's HTML device, with
# each table's rows as a list of terms (groff would draw a table as an image,
# which needs Ghostscript and reads less well). The register WI set to 1
# takes the page's Windows text where it differs (settings, cmd, paths, the
# uninstaller).
#   packaging/windows/manual_html.sh PAGE.1 OUT.html
set -euo pipefail
page=$1 out=$2
awk -F'|' '
  /^\.TS/ { table = 1; next }
  /^\.TE/ { table = 0; next }
  table && /;$/ { next }            # the table options
  table && /^[lrcn ]+\.$/ { next }  # its column format
  table { print ".TP"; print $1; print $2; next }
  { print }
' "$page" | groff -Thtml -man -Kutf8 -rWI=1 >"$out"
