# SPDX-FileCopyrightText: 2026 the lampe developers
# SPDX-License-Identifier: MIT
# lampe_windows_resources(TARGET FILE_NAME): the icon (an .ico made with
# icoutils' icotool from the PNG set of data/), the version information and
# the application manifest, compiled into TARGET by windres.
find_program(LAMPE_ICOTOOL icotool REQUIRED)
set(LAMPE_ICO ${PROJECT_BINARY_DIR}/packaging/windows/lampe.ico)
set(icon_pngs)
foreach(size 16 32 48 64 128)
  list(APPEND icon_pngs ${PROJECT_BINARY_DIR}/data/icons/${size}/${LAMPE_APP_ID}.png)
endforeach()
set(icon_large ${PROJECT_BINARY_DIR}/data/icons/256/${LAMPE_APP_ID}.png)
# The 256-pixel image stored as PNG, as Windows expects it.
add_custom_command(OUTPUT ${LAMPE_ICO}
  COMMAND ${LAMPE_ICOTOOL} --create --output=${LAMPE_ICO} ${icon_pngs} --raw=${icon_large}
  DEPENDS ${icon_pngs} ${icon_large} lampe_icons VERBATIM)
add_custom_target(lampe_ico DEPENDS ${LAMPE_ICO})
set(LAMPE_MANIFEST ${PROJECT_BINARY_DIR}/packaging/windows/lampe.manifest)
configure_file(${CMAKE_CURRENT_LIST_DIR}/lampe.manifest.in ${LAMPE_MANIFEST} @ONLY)

function(lampe_windows_resources target file_name)
  set(LAMPE_FILE_NAME ${file_name})
  set(rc ${PROJECT_BINARY_DIR}/packaging/windows/${target}.rc)
  configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/lampe.rc.in ${rc} @ONLY)
  set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS "${LAMPE_ICO};${LAMPE_MANIFEST}")
  target_sources(${target} PRIVATE ${rc})
  add_dependencies(${target} lampe_ico)
endfunction()
