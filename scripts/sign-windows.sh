#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the lampe developers
# SPDX-License-Identifier: MIT
# Signs Windows programs in place with osslsigncode (Authenticode, SHA-256).
# A release names its certificate and key in LAMPE_SIGNING_CERT and
# LAMPE_SIGNING_KEY (PEM files; LAMPE_SIGNING_PASSWORD if the key has one);
# without them a test certificate is made once in build-windows/signing, which
# proves the signing works but that no Windows trusts.
#   scripts/sign-windows.sh FILE...
set -euo pipefail
cd "$(dirname "$0")/.."
cert=${LAMPE_SIGNING_CERT:-} key=${LAMPE_SIGNING_KEY:-}
if [[ -z $cert ]]; then
  dir=build-windows/signing
  cert=$dir/test-cert.pem key=$dir/test-key.pem
  if [[ ! -e $cert ]]; then
    mkdir -p "$dir"
    openssl req -x509 -newkey rsa:3072 -sha256 -days 365 -nodes -keyout "$key" -out "$cert" \
      -subj "/CN=lampe test signing/O=the lampe developers" \
      -addext "extendedKeyUsage=codeSigning" -addext "keyUsage=digitalSignature" 2>/dev/null
  fi
fi
password=()
[[ -n ${LAMPE_SIGNING_PASSWORD:-} ]] && password=(-pass "$LAMPE_SIGNING_PASSWORD")
for file in "$@"; do
  osslsigncode sign -certs "$cert" -key "$key" "${password[@]}" -h sha256 -n lampe \
    -in "$file" -out "$file.signed" >/dev/null
  mv "$file.signed" "$file"
done
