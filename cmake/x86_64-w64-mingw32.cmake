# SPDX-FileCopyrightText: 2026 the lampe developers
# SPDX-License-Identifier: MIT
# Cross-building for 64-bit Windows with Debian's g++-mingw-w64-x86-64, on the
# POSIX thread model (std::thread and std::mutex, which Qt needs). Qt and
# libpng for Windows come from LAMPE_WINDOWS_PREFIX (scripts/cross-windows.sh
# builds them); CTest runs the programs under wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 ${LAMPE_WINDOWS_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# Qt's cross build and lampe's both need the variable in try_compile projects.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES LAMPE_WINDOWS_PREFIX)
set(CMAKE_CROSSCOMPILING_EMULATOR wine)
