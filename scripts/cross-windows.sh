#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the lampe developers
# SPDX-License-Identifier: MIT
# lampe for 64-bit Windows, built and tested on this Debian machine:
#   1. Qt (Core, Gui, Widgets, Test; the windows and offscreen platforms) and
#      libpng, cross-built with mingw-w64 from Debian's own qt6-base and
#      libpng1.6 sources, once: they are kept in the cache and built again
#      only when missing or when Debian's versions change;
#   2. lampe, in build-windows, with cmake/x86_64-w64-mingw32.cmake;
#   3. every test, under wine, in a wine prefix of the cache's own;
#   4. the zip a Windows user unpacks and runs (build-windows/lampe-*-windows-x64.zip),
#      with lampe.com beside lampe.exe for the console, tested in a real
#      console and from a C: folder.
# The cache is LAMPE_CROSS_CACHE, by default ~/.cache/lampe-cross.
#   scripts/cross-windows.sh [--prepare]   (--prepare: step 1 only)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/cross-common.sh

scripts/install-deps.sh --windows
jobs=$(nproc)
windows_cache="$cache/windows"
mkdir -p "$windows_cache"

qt_dsc=$(fetch_debian_source qt6-base "$windows_cache/src")
png_dsc=$(fetch_debian_source libpng1.6 "$windows_cache/src")
qt_version=$(dsc_version "$qt_dsc")
png_version=$(dsc_version "$png_dsc")
toolchain="$PWD/cmake/x86_64-w64-mingw32.cmake"
# Only what lampe and its tests use. The host's own Qt (the same Debian
# version) provides moc, rcc, uic and the translation tools.
qt_options=(
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_concurrent=OFF
  -DFEATURE_xml=OFF -DFEATURE_printsupport=OFF -DFEATURE_opengl=OFF -DFEATURE_dynamicgl=OFF
  -DFEATURE_vulkan=OFF -DFEATURE_tabletevent=OFF -DFEATURE_gif=OFF -DFEATURE_zstd=OFF
  -DFEATURE_system_zlib=ON -DFEATURE_system_png=ON -DFEATURE_system_jpeg=OFF
)
# Built again when Debian's versions, these options or the toolchain change.
build_key=$(printf '%s\n' "${qt_options[@]}" | cat - "$toolchain" | sha256sum | cut -c1-12)
prefix="$windows_cache/qt6-base_${qt_version}_libpng1.6_${png_version}_$build_key"

if [[ ! -e "$prefix/.complete" ]]; then
  echo "Building Qt $qt_version and libpng $png_version for Windows into $prefix"
  rm -rf "$prefix" "$windows_cache/work"
  mkdir -p "$windows_cache/work"
  dpkg-source --no-check -x "$png_dsc" "$windows_cache/work/libpng" >/dev/null
  dpkg-source --no-check -x "$qt_dsc" "$windows_cache/work/qtbase" >/dev/null
  cmake -S "$windows_cache/work/libpng" -B "$windows_cache/work/libpng-build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DPNG_STATIC=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
    -DPNG_HARDWARE_OPTIMIZATIONS=OFF >/dev/null
  cmake --build "$windows_cache/work/libpng-build" --parallel "$jobs" >/dev/null
  cmake --install "$windows_cache/work/libpng-build" >/dev/null
  cmake -S "$windows_cache/work/qtbase" -B "$windows_cache/work/qtbase-build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DLAMPE_WINDOWS_PREFIX="$prefix" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    "${qt_options[@]}" >"$windows_cache/work/qtbase-configure.log" 2>&1 ||
    { tail -30 "$windows_cache/work/qtbase-configure.log"; echo "configuring Qt failed"; exit 1; }
  cmake --build "$windows_cache/work/qtbase-build" --parallel "$jobs" >"$windows_cache/work/qtbase-build.log" 2>&1 ||
    { tail -30 "$windows_cache/work/qtbase-build.log"; echo "building Qt failed"; exit 1; }
  cmake --install "$windows_cache/work/qtbase-build" >/dev/null
  cp "$windows_cache/work/qtbase/debian/copyright" "$prefix/qt6-base.copyright"
  cp "$windows_cache/work/libpng/LICENSE" "$prefix/libpng.LICENSE"
  rm -rf "$windows_cache/work"
  touch "$prefix/.complete"
  # Earlier builds are of no more use.
  find "$windows_cache" -maxdepth 1 -name 'qt6-base_*' ! -path "$prefix" -exec rm -rf {} +
fi

[[ ${1:-} == --prepare ]] && exit 0

# Qt's translations of its own texts are data, the same for every system:
# Debian's, where the Windows Qt looks for them.
mkdir -p "$prefix/translations"
cp /usr/share/qt6/translations/qtbase_*.qm "$prefix/translations/"

# wine runs the tests: a prefix of the cache's own, quiet, without the .NET
# and browser engines it would offer to install; the Qt and mingw DLLs are
# found on WINEPATH.
export WINEPREFIX="$windows_cache/wine-prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
mingw_runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")
export WINEPATH="Z:$prefix/bin;Z:$mingw_runtime;Z:/usr/x86_64-w64-mingw32/lib"
# A server and the prefix's own services started here, detached: a wine
# program that starts them would hand them its output, and whoever reads that
# (CTest) would wait for them to end.
start_wine() {
  wineserver --persistent </dev/null >/dev/null 2>&1 || true  # fails when one already runs
  [[ -e "$WINEPREFIX/system.reg" ]] || wineboot --init </dev/null >/dev/null 2>&1
  # Tahoma, as every Windows has it in its font folder, where lampe looks for it.
  cp -n /usr/share/wine/fonts/tahoma*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
  wine cmd /c exit </dev/null >/dev/null 2>&1
}
trap 'wineserver --kill' EXIT
start_wine

# A build made with another Qt keeps that Qt's paths in its cache.
if [[ $(cat build-windows/qt-prefix 2>/dev/null) != "$prefix" ]]; then
  rm -rf build-windows
  mkdir -p build-windows
  echo "$prefix" >build-windows/qt-prefix
fi
cmake -S . -B build-windows -G Ninja -DLAMPE_WERROR=ON -DLAMPE_BUILD_BENCH=OFF \
  -DCMAKE_TOOLCHAIN_FILE=cmake/x86_64-w64-mingw32.cmake -DLAMPE_WINDOWS_PREFIX="$prefix" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
cmake --build build-windows --parallel "$jobs"
# As a French Windows user, as every test on Linux runs with LANGUAGE=fr;
# then the program's reading of the user's locale and language, as an English
# and a German user (wine makes a process's Windows locale from LANG).
# Now and then, with many programs starting at once, wine fails to create a
# program's first window ("CreateWindow() for QEventDispatcherWin32 internal
# window failed") or to start it at all; a test that fails so runs again, and
# one that fails three times fails the run.
french_user=(env -u LC_ALL -u LC_MESSAGES -u LC_NUMERIC -u LANGUAGE LANG=fr_FR.UTF-8)
wine_ctest=(ctest --test-dir build-windows --output-on-failure --repeat until-pass:3)
"${french_user[@]}" "${wine_ctest[@]}" --parallel "$jobs"
for user in en_US de_DE; do
  env -u LC_ALL -u LC_MESSAGES -u LC_NUMERIC -u LANGUAGE LANG=$user.UTF-8 \
    "${wine_ctest[@]}" -R '^Cli\.TheUsersLocaleAndLanguage$'
done

# The zip: the folder a user unpacks, with its READMEs in Windows' line
# endings and its programs signed; the installer of the same folder, signed;
# and beside them the source of the Qt and libpng they ship (Debian's source
# packages as the build used them, which LGPL-3 asks to offer with them),
# which the folder's licences/SOURCES.txt names.
version=$(sed -n 's/^project(lampe VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
name=lampe-$version-windows-x64
stage=build-windows/package
rm -rf "$stage" build-windows/"$name"*
cmake --install build-windows --prefix "$PWD/$stage/$name" >/dev/null
sed -i 's/$/\r/' "$stage/$name/README.txt" "$stage/$name/README.fr.txt"
sources=$(cd "$windows_cache/src" && ls qt6-base_"${qt_version%%-*}"* libpng1.6_"${png_version%%-*}"*)
tar -cf "build-windows/$name-sources.tar" -C "$windows_cache/src" $sources
for dsc in "qt6-base_$qt_version.dsc" "libpng1.6_$png_version.dsc"; do
  tar -tf "build-windows/$name-sources.tar" | grep -qxF "$dsc" || { echo "the sources lack $dsc"; exit 1; }
done
{
  echo "The Qt and libpng DLLs in this folder were built, unchanged, from these"
  echo "Debian source packages, published beside this folder's zip and installer"
  echo "as $name-sources.tar (dpkg-source -x the .dsc files to unpack them):"
  echo
  (cd "$windows_cache/src" && sha256sum $sources)
} | sed 's/$/\r/' >"$stage/$name/licences/SOURCES.txt"
scripts/sign-windows.sh "$stage/$name/lampe.exe" "$stage/$name/lampe.com"
(cd "$stage" && zip -q -r -9 "../$name.zip" "$name")
# Installed, the READMEs tell how to uninstall, where the zip's say how to unpack.
readmes=build-windows/installed-readmes
mkdir -p "$readmes"
for readme in README.txt:installed.txt README.fr.txt:installed.fr.txt; do
  awk -v RS= -v ORS='\n\n' -v installed="packaging/windows/${readme#*:}" '
    /^(Unpack|Décompressez)/ { while ((getline line < installed) > 0) text = text (text ? "\n" : "") line; $0 = text }
    { print }' "packaging/windows/${readme%%:*}" | sed '$d' | sed 's/$/\r/' >"$readmes/${readme%%:*}"
  grep -q 'uninstall.exe' "$readmes/${readme%%:*}" || { echo "$readmes/${readme%%:*}: no uninstaller in it"; exit 1; }
done
makensis -V2 -DVERSION="$version" -DFOLDER="$PWD/$stage/$name" -DREADMES="$PWD/$readmes" \
  -DICON="$PWD/build-windows/packaging/windows/lampe.ico" -DSIGN="$PWD/scripts/sign-windows.sh" \
  -DOUTFILE="$PWD/build-windows/$name-setup.exe" packaging/windows/installer.nsi
scripts/sign-windows.sh "build-windows/$name-setup.exe"
for file in "$name.zip" "$name-setup.exe" "$name-sources.tar"; do
  echo "build-windows/$file: $(stat -c %s "build-windows/$file") bytes"
done
echo "$(du -sb "$stage/$name" | cut -f1) bytes unpacked"

# The same digits as the x86-64 program, and the window as a user meets it.
build_x86_64_lampe
"${french_user[@]}" tests/same_digits_test.sh build/app/lampe env -u WINEPATH wine "$stage/$name/lampe.exe"
"${french_user[@]}" tests/windows_window_test.sh "$stage/$name" build-windows/window-under-wine.png
start_wine  # the window's session ended with it
# Typed in a real console, and its screenshots' fonts from a C: folder.
"${french_user[@]}" tests/windows_console_test.sh "$stage/$name"
tests/windows_fonts_test.sh "$stage/$name" build/app/lampe
tests/windows_installer_test.sh "build-windows/$name-setup.exe" "$stage/$name" \
  "${LAMPE_SIGNING_CERT:-build-windows/signing/test-cert.pem}"
tests/windows_installer_languages_test.sh "build-windows/$name-setup.exe" build-windows/installer-languages
# Started from a console, its lines end in "\r\n" (the console's escape
# sequences aside); in files and pipes, as above, in "\n".
console=$(script -qc "stty -onlcr; wine $stage/$name/lampe.exe --script examples/tour.txt" /dev/null |
  sed 's/\x1b\[[0-9;?]*[a-zA-Z]//g' | head -n 3)
[[ $(grep -c $'\r$' <<<"$console") == 3 ]] || { echo "the console's lines: $console" | od -c; exit 1; }
echo "the console's lines end in CR LF"
