# SPDX-FileCopyrightText: 2026 the lampe developers
# SPDX-License-Identifier: MIT
# What lupdate reads for the translations: every source with texts the user
# reads, in both editions, and the web manifest's texts, which lupdate cannot
# read from JSON and so finds in a file written here.
file(GLOB LAMPE_TRANSLATABLE_SOURCES CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/numeric/*.cpp
  ${PROJECT_SOURCE_DIR}/luminaire/*.cpp
  ${PROJECT_SOURCE_DIR}/calc/*.cpp
  ${PROJECT_SOURCE_DIR}/forms/*.cpp
  ${PROJECT_SOURCE_DIR}/ui/*.cpp
  ${PROJECT_SOURCE_DIR}/ui/*.ui
  ${PROJECT_SOURCE_DIR}/app/*.cpp
  ${PROJECT_SOURCE_DIR}/web/*.js)
list(FILTER LAMPE_TRANSLATABLE_SOURCES EXCLUDE REGEX "/web/(sw|playwright\\.config)\\.js$")

set(manifest ${PROJECT_SOURCE_DIR}/web/manifest.webmanifest)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${manifest})
file(READ ${manifest} manifest_json)
set(manifest_texts "// Generated from web/manifest.webmanifest for lupdate; do not edit.\n")
function(lampe_manifest_text)
  string(JSON text GET "${manifest_json}" ${ARGN})
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\\\"" text "${text}")
  string(APPEND manifest_texts "QT_TRANSLATE_NOOP('Manifest', \"${text}\");\n")
  set(manifest_texts "${manifest_texts}" PARENT_SCOPE)
endfunction()
lampe_manifest_text(name)
lampe_manifest_text(description)
string(JSON screenshots LENGTH "${manifest_json}" screenshots)
math(EXPR last "${screenshots} - 1")
foreach(i RANGE ${last})
  lampe_manifest_text(screenshots ${i} label)
endforeach()
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/translations/manifest_texts.js CONTENT "${manifest_texts}")
list(APPEND LAMPE_TRANSLATABLE_SOURCES ${PROJECT_BINARY_DIR}/translations/manifest_texts.js)
# The same list as a file lupdate reads (@FILE), for the test that the
# translation files are up to date.
list(JOIN LAMPE_TRANSLATABLE_SOURCES "\n" sources_lines)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/translations/lupdate_sources.lst CONTENT "${sources_lines}\n")

# The core marks its texts with LAMPE_TRANSLATABLE, as QT_TRANSLATE_NOOP; no
# line numbers, so that a file stays as it is until a text changes.
set(LAMPE_LUPDATE_OPTIONS
  -tr-function-alias QT_TRANSLATE_NOOP+=LAMPE_TRANSLATABLE
  -source-language fr -locations none -no-obsolete)
