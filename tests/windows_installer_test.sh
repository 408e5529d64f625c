#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the lampe developers
# SPDX-License-Identifier: MIT
# The installer under wine, for the user alone and for every user: /S
# installs; the installed lampe prints the tour as the unpacked folder does;
# the Start-menu shortcuts (the program, and its manual under the language's
# name) and the entry in the installed programs are there, with their icon,
# publisher, version, size and the language chosen; the installed READMEs
# tell how to uninstall; the quiet uninstall leaves no file, shortcut or key
# behind, the program's settings included. The installer, the programs in it
# and the uninstaller it writes carry valid signatures of CERT, and sound PE
# headers (a certificate inside the file, the checksum right).
#   tests/windows_installer_test.sh SETUP.EXE FOLDER CERT   (WINEPREFIX set, a server running)
set -euo pipefail
setup=$1 folder=$2 cert=$3
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-},winemenubuilder.exe=d"
key='Software\Microsoft\Windows\CurrentVersion\Uninstall\lampe'
verify() { osslsigncode verify -CAfile "$cert" -in "$1" 2>&1 | grep -q '^Signature verification: ok' ||
             { echo "$1: no valid signature"; exit 1; }; }
# A signature that verifies, and headers Windows does not call corrupt.
sound() {
  /usr/bin/python3 - "$1" <<'PYTHON' || exit 1
import sys, os, pefile
path = sys.argv[1]
pe = pefile.PE(path)
security = pe.OPTIONAL_HEADER.DATA_DIRECTORY[pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_SECURITY"]]
size = os.path.getsize(path)
if not security.VirtualAddress or security.VirtualAddress + security.Size > size:
    sys.exit(f"{path}: certificate at {security.VirtualAddress:#x}+{security.Size:#x}, the file {size:#x} bytes")
if pe.OPTIONAL_HEADER.CheckSum != pe.generate_checksum():
    sys.exit(f"{path}: checksum {pe.OPTIONAL_HEADER.CheckSum:#x}, not {pe.generate_checksum():#x}")
PYTHON
}
verify "$setup"
sound "$setup"
# The manual in the folder is written for Windows, in each language.
for page in "$folder"/manual/lampe*.html; do
  ! grep -q 'LC_ALL\|LC_MESSAGES\|LANGUAGE,\|/usr/share\|printf\|qt6options\|\-display' "$page" ||
    { echo "$page speaks of Linux: $(grep -o 'LC_ALL\|LC_MESSAGES\|LANGUAGE,\|/usr/share\|printf\|qt6options\|\-display' "$page" | sort -u | tr '\n' ' ')"; exit 1; }
  grep -q '%ERRORLEVEL%' "$page" && grep -q 'uninstall.exe' "$page" && grep -q 'examples\\tour.txt' "$page" ||
    { echo "$page lacks the Windows text"; exit 1; }
done
value() { wine reg query "$1\\$key" /v "$2" 2>/dev/null | tr -d '\r' | sed -n "s/^ *$2 *REG_[A-Z_]* *//p"; }
tour=$(env -u WINEPATH wine "$folder/lampe.com" --script "$folder/examples/tour.txt" 2>/dev/null)

# Installed by a French user, then uninstalled by the same.
french=(env -u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG=fr_FR.UTF-8)
for mode in CurrentUser AllUsers; do
  hive=$([[ $mode == CurrentUser ]] && echo HKCU || echo HKLM)
  "${french[@]}" wine "$setup" /S "/$mode" </dev/null >/dev/null 2>&1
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
  manual=$(find "$WINEPREFIX/drive_c" -path '*Start Menu/Programs/Manuel de lampe.lnk' | head -n 1)
  [[ -n $manual ]] || { echo "$mode: no Start-menu entry for the manual"; exit 1; }
  grep -aq 'lampe.fr.html' "$manual" || { echo "$mode: the manual's entry leads elsewhere"; exit 1; }
  [[ $(value "$hive" Language) == 1036 ]] || { echo "$mode: the language kept is $(value "$hive" Language)"; exit 1; }
  for file in lampe.exe lampe.com uninstall.exe; do
    verify "$installed/$file"
    sound "$installed/$file"
  done
  for readme in README.txt README.fr.txt; do
    grep -q 'uninstall.exe' "$installed/$readme" && ! grep -q 'Nothing is installed\|Rien n.est installé' "$installed/$readme" ||
      { echo "$mode: the installed $readme is the zip's"; exit 1; }
  done
  # The program's settings, as saving a file leaves them.
  wine reg add 'HKCU\Software\lampe\lampe\dialogs' /v saveFolder /d 'C:\users' /f >/dev/null 2>&1
  [[ $(env -u WINEPATH wine "$installed/lampe.com" --script "$installed/examples/tour.txt" 2>/dev/null) == "$tour" ]] ||
    { echo "$mode: the installed program's tour differs"; exit 1; }
  case $mode in
    CurrentUser) [[ $installed == */AppData/Local/Programs/lampe ]] ;;
    AllUsers) [[ $installed == */Program\ Files/lampe ]] ;;
  esac || { echo "$mode: installed in $installed"; exit 1; }

  "${french[@]}" wine "$installed/uninstall.exe" "/$mode" /S </dev/null >/dev/null 2>&1
  for _ in $(seq 60); do
    [[ ! -e $installed && ! -e $shortcut && ! -e $manual ]] && [[ -z $(value "$hive" InstallLocation) ]] && break
    sleep 0.5
  done
  [[ ! -e $installed ]] || { echo "$mode: the uninstaller left $(ls "$installed")"; exit 1; }
  [[ ! -e $shortcut && ! -e $manual ]] || { echo "$mode: the uninstaller left a shortcut"; exit 1; }
  ! wine reg query 'HKCU\Software\lampe' >/dev/null 2>&1 || { echo "$mode: the uninstaller left the settings"; exit 1; }
  [[ -z $(value "$hive" InstallLocation) ]] || { echo "$mode: the uninstaller left the key"; exit 1; }
  echo "$mode: installed in ${installed#"$WINEPREFIX/"}, in French, with its shortcuts and entry, signed throughout; the tour as unpacked; uninstalled without a trace"
done
