#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the lampe developers
# SPDX-License-Identifier: MIT
# The core stands alone: numeric/ and drawing/ include only themselves and
# the standard library, luminaire/ only those and itself, calc/ only those,
# itself and the version's header, so that the page's build and any other need nothing
# of the window, the entry or Qt.
#   tests/core_layers_test.sh SOURCE_DIR
set -euo pipefail
cd "$1"
status=0
check() {  # FOLDER ALLOWED_PATTERN
  local found
  found=$(grep -Hn '^#include' "$1"/*.h "$1"/*.cpp | grep -vE "#include (<[a-z0-9_/.]+>|$2)\$" || true)
  if [[ -n $found ]]; then
    echo "$1/ includes what it must not:"
    echo "$found"
    status=1
  fi
}
check numeric '"numeric/[a-z0-9_]+\.h"'
check drawing '"drawing/[a-z0-9_]+\.h"'
check luminaire '"(numeric|drawing|luminaire)/[a-z0-9_]+\.h"|"lampe_version\.h"'
check calc '"(numeric|drawing|luminaire|calc)/[a-z0-9_]+\.h"|"lampe_version\.h"'
[[ $status -eq 0 ]] && echo "numeric/, drawing/, luminaire/ and calc/ include nothing beyond the core and the version"
exit $status
