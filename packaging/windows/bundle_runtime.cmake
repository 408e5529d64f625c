# SPDX-FileCopyrightText: 2026 the lampe developers
# SPDX-License-Identifier: MIT
# Run by `cmake --install` for Windows, in the folder being installed: copies
# in every DLL that lampe.exe and its plug-ins need, as their import tables
# name them, from the build's DLL folders; checks that every other one is a
# DLL of Windows itself (wine's copy of them is the reference) or an API set;
# and adds the
# licence texts of all that is shipped. Expects LAMPE_BUNDLE_PLUGINS,
# LAMPE_BUNDLE_DLL_DIRS, LAMPE_BUNDLE_OBJDUMP, LAMPE_BUNDLE_STRIP and
# LAMPE_BUNDLE_LICENCES.
set(root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
set(windows_dlls /usr/lib/x86_64-linux-gnu/wine/x86_64-windows)

# objdump's report, which CMake reads, in the words CMake knows.
set(ENV{LC_ALL} C)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_PLATFORM windows+pe)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_TOOL objdump)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND ${LAMPE_BUNDLE_OBJDUMP})
list(TRANSFORM LAMPE_BUNDLE_PLUGINS PREPEND "${root}/")
# CMake looks for a Windows DLL by its name in lower case, as Windows would
# without regard to case; on Linux the folders need such names.
string(RANDOM LENGTH 12 unique)
set(lower_case "${root}/.dlls-by-lower-case-name-${unique}")
file(MAKE_DIRECTORY "${lower_case}")
foreach(dir ${LAMPE_BUNDLE_DLL_DIRS})
  file(GLOB dlls "${dir}/*.dll")
  foreach(dll ${dlls})
    get_filename_component(name "${dll}" NAME)
    string(TOLOWER "${name}" name)
    if(NOT EXISTS "${lower_case}/${name}")
      file(CREATE_LINK "${dll}" "${lower_case}/${name}" SYMBOLIC)
    endif()
  endforeach()
endforeach()
file(GET_RUNTIME_DEPENDENCIES
  EXECUTABLES "${root}/lampe.exe" "${root}/lampe.com"
  MODULES ${LAMPE_BUNDLE_PLUGINS}
  DIRECTORIES "${lower_case}"
  RESOLVED_DEPENDENCIES_VAR resolved
  UNRESOLVED_DEPENDENCIES_VAR from_windows)
set(shipped)
foreach(dll ${resolved})
  file(REAL_PATH "${dll}" file)
  list(APPEND shipped "${file}")
endforeach()
file(REMOVE_RECURSE "${lower_case}")

foreach(dll ${from_windows})
  string(TOLOWER "${dll}" name)
  # api-ms-win-* and ext-ms-* name API sets, which Windows' loader maps onto
  # its own DLLs.
  if(name MATCHES "^(api|ext)-ms-")
    continue()
  endif()
  if(NOT EXISTS "${windows_dlls}/${name}")
    message(FATAL_ERROR "${dll} is neither in the build's DLL folders nor a DLL of Windows")
  endif()
endforeach()

set(licences ${LAMPE_BUNDLE_LICENCES})
set(binaries "${root}/lampe.exe" "${root}/lampe.com" ${LAMPE_BUNDLE_PLUGINS})
foreach(dll ${shipped})
  file(COPY "${dll}" DESTINATION "${root}")
  get_filename_component(name "${dll}" NAME)
  list(APPEND binaries "${root}/${name}")
  # A DLL from a Debian package: that package's copyright file.
  execute_process(COMMAND dpkg-query --search "${dll}" OUTPUT_VARIABLE owner
                  OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(owner MATCHES "^([^:,]+)")
    list(APPEND licences "/usr/share/doc/${CMAKE_MATCH_1}/copyright")
  endif()
endforeach()
list(REMOVE_DUPLICATES licences)
# Debugging information is of no use to the user: it is most of the size.
execute_process(COMMAND ${LAMPE_BUNDLE_STRIP} --strip-unneeded ${binaries} COMMAND_ERROR_IS_FATAL ANY)

file(MAKE_DIRECTORY "${root}/licences")
foreach(licence ${licences})
  if(licence MATCHES "/usr/share/doc/([^/]+)/copyright$")
    set(name "${CMAKE_MATCH_1}.copyright")
  else()
    get_filename_component(name "${licence}" NAME)
    if(name STREQUAL "LICENSE")
      set(name "lampe.LICENSE")
    endif()
  endif()
  configure_file("${licence}" "${root}/licences/${name}.txt" COPYONLY)
  # Debian's copyright files name the common licences instead of quoting them.
  file(STRINGS "${licence}" mentions REGEX "/usr/share/common-licenses/[A-Za-z0-9.+-]+")
  foreach(line ${mentions})
    string(REGEX MATCHALL "/usr/share/common-licenses/[A-Za-z0-9.+-]*[A-Za-z0-9+-]" texts "${line}")
    foreach(text ${texts})
      get_filename_component(text_name "${text}" NAME)
      configure_file("${text}" "${root}/licences/${text_name}.txt" COPYONLY)
    endforeach()
  endforeach()
endforeach()
