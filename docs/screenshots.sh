#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the lampe developers
# SPDX-License-Identifier: MIT
# Makes the README's pictures of the window, one for each language, from the
# sources' top folder once build/ is built: docs/lampe.png in French, the
# program's own language, and docs/lampe-en.png and docs/lampe-de.png.
set -euo pipefail
cd "$(dirname "$0")/.."
for language in fr:fr_FR en:en_US de:de_DE; do
  code=${language%%:*} locale=${language#*:}.UTF-8
  picture=docs/lampe.png
  [[ $code == fr ]] || picture=docs/lampe-$code.png
  sed "s|^screenshot docs/lampe.png$|screenshot $picture|" docs/screenshot.txt |
    env -u LC_ALL LANGUAGE="$code" LANG="$locale" build/app/lampe --script -
  echo "$picture"
done
