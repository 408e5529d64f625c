# SPDX-FileCopyrightText: 2026 the lampe developers
# SPDX-License-Identifier: MIT
# Cross-building lampe for arm64 with Debian's g++-aarch64-linux-gnu; CTest
# runs the result under qemu-aarch64 (Debian's qemu-user), named explicitly.
# The core alone needs nothing more:
#   cmake -S . -B build-arm64 -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake -DLAMPE_CORE_ONLY=ON
# The whole program takes Qt and libpng from an arm64 Debian root (made by
# scripts/cross-arm64.sh), and Qt's build tools from the host's own Qt:
#   cmake ... -DLAMPE_ARM64_ROOT=/path/to/root -DQT_HOST_PATH=/usr
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_FIND_ROOT_PATH /usr/aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES LAMPE_ARM64_ROOT)
if(LAMPE_ARM64_ROOT)
  list(APPEND CMAKE_FIND_ROOT_PATH ${LAMPE_ARM64_ROOT})
  set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
  # The root's libraries find their own dependencies there at link time.
  foreach(dir lib/aarch64-linux-gnu usr/lib/aarch64-linux-gnu)
    string(APPEND CMAKE_EXE_LINKER_FLAGS_INIT " -Wl,-rpath-link,${LAMPE_ARM64_ROOT}/${dir}")
    string(APPEND CMAKE_SHARED_LINKER_FLAGS_INIT " -Wl,-rpath-link,${LAMPE_ARM64_ROOT}/${dir}")
  endforeach()
  set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L ${LAMPE_ARM64_ROOT})
else()
  set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L /usr/aarch64-linux-gnu)
endif()
