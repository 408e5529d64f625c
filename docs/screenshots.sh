#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the lampe developers
# SPDX-License-Identifier: MIT
# Makes the README's pictures of the window, one for each language, from the
# sources' top folder once build/ is built: docs/lampe.png in French, the
# program's own language, and docs/lampe-en.png and docs/lampe-de.png; the
# same for the window that answered backwards, docs/lampe-solved*.png.
set -euo pipefail
cd "$(dirname "$0")/.."
for scene in screenshot:lampe solved:lampe-solved; do
  script=docs/${scene%%:*}.txt name=${scene#*:}
  for language in fr:fr_FR en:en_US de:de_DE; do
    code=${language%%:*} locale=${language#*:}.UTF-8
    picture=docs/$name.png
    [[ $code == fr ]] || picture=docs/$name-$code.png
    sed "s|^screenshot docs/$name.png$|screenshot $picture|" "$script" |
      env -u LC_ALL LANGUAGE="$code" LANG="$locale" build/app/lampe --script -
    echo "$picture"
  done
done
