#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the lampe developers
# SPDX-License-Identifier: MIT
# The installer under wine, for the user alone and for every user: /S
# installs; the installed lampe prints the tour as the unpacked folder does;
# the Start-menu shortcut and the entry in the installed programs are there,
# with their icon, publisher, version and size; the quiet uninstall leaves no
# file, shortcut or key behind. The installer and the programs in it carry
# valid signatures of CERT.
#   tests/windows_installer_test.sh SETUP.EXE FOLDER CERT   (WINEPREFIX set, a server running)
set -euo pipefail
setup=$1 folder=$2 cert=$3
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-},winemenubuilder.exe=d"
key='Software\Microsoft\Windows\CurrentVersion\Uninstall\lampe'
verify() { osslsigncode verify -CAfile "$cert" -in "$1" 2>&1 | grep -q '^Signature verification: ok' ||
             { echo "$1: no valid signature"; exit 1; }; }
verify "$setup"
value() { wine reg query "$1\\$key" /v "$2" 2>/dev/null | tr -d '\r' | sed -n "s/^ *$2 *REG_[A-Z_]* *//p"; }
tour=$(env -u WINEPATH wine "$folder/lampe.com" --script "$folder/examples/tour.txt" 2>/dev/null)

for mode in CurrentUser AllUsers; do
  hive=$([[ $mode == CurrentUser ]] && echo HKCU || echo HKLM)
  wine "$setup" /S "/$mode" </dev/null >/dev/null 2>&1
  location=$(value "$hive" InstallLocation)
  [[ -n $location ]] || { echo "$mode: no entry in the installed programs"; exit 1; }
  installed=$(winepath -u "$location" 2>/dev/null)
  for name in DisplayName DisplayVersion Publisher DisplayIcon EstimatedSize QuietUninstallString; do
    [[ -n $(value "$hive" "$name") ]] || { echo "$mode: the entry lacks $name"; exit 1; }
  done
  [[ $(value "$hive" DisplayIcon) == "$location\\lampe.exe,0" ]] || { echo "$mode: DisplayIcon $(value "$hive" DisplayIcon)"; exit 1; }
  [[ $(value "$hive" Publisher) == "the lampe developers" ]] || { echo "$mode: Publisher $(value "$hive" Publisher)"; exit 1; }
  shortcut=$(find "$WINEPREFIX/drive_c" -path '*Start Menu/Programs/lampe.lnk' | head -n 1)
  [[ -n $shortcut ]] || { echo "$mode: no Start-menu shortcut"; exit 1; }
  verify "$installed/lampe.exe"
  verify "$installed/lampe.com"
  [[ $(env -u WINEPATH wine "$installed/lampe.com" --script "$installed/examples/tour.txt" 2>/dev/null) == "$tour" ]] ||
    { echo "$mode: the installed program's tour differs"; exit 1; }
  case $mode in
    CurrentUser) [[ $installed == */AppData/Local/Programs/lampe ]] ;;
    AllUsers) [[ $installed == */Program\ Files/lampe ]] ;;
  esac || { echo "$mode: installed in $installed"; exit 1; }

  wine "$installed/uninstall.exe" "/$mode" /S </dev/null >/dev/null 2>&1
  for _ in $(seq 60); do
    [[ ! -e $installed && ! -e $shortcut ]] && [[ -z $(value "$hive" InstallLocation) ]] && break
    sleep 0.5
  done
  [[ ! -e $installed ]] || { echo "$mode: the uninstaller left $(ls "$installed")"; exit 1; }
  [[ ! -e $shortcut ]] || { echo "$mode: the uninstaller left the shortcut"; exit 1; }
  [[ -z $(value "$hive" InstallLocation) ]] || { echo "$mode: the uninstaller left the key"; exit 1; }
  echo "$mode: installed in ${installed#"$WINEPREFIX/"}, with its shortcut and entry; the tour as unpacked; uninstalled without a trace"
done
