# Installs BUILD_DIR into a fresh PREFIX and checks what a desktop, a software
# centre and a packager look for: the menu entry passes desktop-file-validate,
# its Exec is the installed program and its Icon is in the hicolor theme at
# every size desktops ask for and as an SVG; the AppStream file passes
# appstreamcli's pedantic checks, carries the id, names the menu entry, the
# program, the help page on HELP_HOST and DEVELOPER, and its newest release is
# VERSION; the manual page of section 6 passes groff's every warning and names
# VERSION.
cmake_minimum_required(VERSION 3.25)

set(usage "usage: cmake -DBUILD_DIR=build -DPREFIX=/absolute/prefix -DBINDIR=bin -DDATADIR=share "
  "-DMANDIR=share/man -DAPP_ID=org.example.game -DVERSION=1.0 -DHELP_HOST=help.example.org "
  "-DDEVELOPER=Maker -P install_check.cmake")
if(NOT IS_ABSOLUTE "${PREFIX}" OR NOT IS_DIRECTORY "${BUILD_DIR}")
  message(FATAL_ERROR ${usage})
endif()
foreach(arg BINDIR DATADIR MANDIR APP_ID VERSION HELP_HOST DEVELOPER)
  if("${${arg}}" STREQUAL "")
    message(FATAL_ERROR ${usage})
  endif()
endforeach()
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed:\n${out}")
endif()

# A checker is a Debian package that scripts/install-deps --test installs.
function(require_tool var name package)
  find_program(${var} ${name})
  if(NOT ${var})
    message(FATAL_ERROR "${name} not found (Debian package ${package}; scripts/install-deps --test installs it)")
  endif()
endfunction()

# ---- the menu entry, named after the id

set(entry_name "${APP_ID}.desktop")
set(entry "${PREFIX}/${DATADIR}/applications/${entry_name}")
if(NOT EXISTS "${entry}")
  message(FATAL_ERROR "no desktop entry at ${entry}")
endif()

require_tool(VALIDATE desktop-file-validate desktop-file-utils)
# Warnings leave its exit code at 0: any word from it fails the check.
execute_process(COMMAND "${VALIDATE}" "${entry}" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0 OR NOT out STREQUAL "")
  message(FATAL_ERROR "desktop-file-validate rejects ${entry}:\n${out}")
endif()

file(STRINGS "${entry}" exec_line REGEX "^Exec=")
file(STRINGS "${entry}" icon_line REGEX "^Icon=")
string(REGEX REPLACE "^Exec=([^ ]+).*" "\\1" exec "${exec_line}")
string(REGEX REPLACE "^Icon=" "" icon "${icon_line}")

set(program "${PREFIX}/${BINDIR}/${exec}")
if(NOT EXISTS "${program}" OR IS_DIRECTORY "${program}")
  message(FATAL_ERROR "Exec=${exec} but no program at ${program}")
endif()
file(READ "${program}" magic LIMIT 4 HEX)
if(NOT magic STREQUAL "7f454c46")
  message(FATAL_ERROR "${program} is not an executable (ELF) file")
endif()

# Menus ask for 16 and 22 pixels, panels for 22 to 32, docks, task switchers
# and software centres for 48 to 128; anything else scales the SVG.
set(icon_sizes 16 22 32 48 64 128)
foreach(size ${icon_sizes})
  set(png "${PREFIX}/${DATADIR}/icons/hicolor/${size}x${size}/apps/${icon}.png")
  if(NOT EXISTS "${png}")
    message(FATAL_ERROR "Icon=${icon} but no ${size} px icon at ${png}")
  endif()
  # Width and height are the two 32-bit big-endian words after the PNG
  # signature and the IHDR chunk's length and type.
  file(READ "${png}" header OFFSET 16 LIMIT 8 HEX)
  string(SUBSTRING "${header}" 0 8 width_hex)
  string(SUBSTRING "${header}" 8 8 height_hex)
  math(EXPR width "0x${width_hex}")
  math(EXPR height "0x${height_hex}")
  if(NOT width EQUAL size OR NOT height EQUAL size)
    message(FATAL_ERROR "${png} is ${width} x ${height}, not ${size} x ${size}")
  endif()
endforeach()
set(svg "${PREFIX}/${DATADIR}/icons/hicolor/scalable/apps/${icon}.svg")
if(NOT EXISTS "${svg}")
  message(FATAL_ERROR "Icon=${icon} but no scalable icon at ${svg}")
endif()
file(READ "${svg}" svg_text)
if(NOT svg_text MATCHES "<svg[^>]* viewBox=\"0 0 ([0-9.]+) ([0-9.]+)\"" OR NOT CMAKE_MATCH_1 STREQUAL CMAKE_MATCH_2)
  message(FATAL_ERROR "${svg} is not a square SVG picture (no <svg viewBox=\"0 0 N N\">)")
endif()

# ---- the AppStream file

set(metainfo "${PREFIX}/${DATADIR}/metainfo/${APP_ID}.metainfo.xml")
if(NOT EXISTS "${metainfo}")
  message(FATAL_ERROR "no AppStream file at ${metainfo}")
endif()

require_tool(APPSTREAMCLI appstreamcli appstream)
set(help_url "http://${HELP_HOST}/plinv-ov-help.html")
# Every hint fails the check, pedantic ones and notes included, but two
# notes on what the game cannot change: the id's domain is not a known one
# (the id stays as released), and the help page is plain HTTP, as the
# game's "Ver la Ayuda" opens it. A failed run fails whatever it printed.
execute_process(COMMAND "${APPSTREAMCLI}" validate --no-net --pedantic "${metainfo}"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
function(regex_quote var text)
  string(REGEX REPLACE "([][\\.*+?^$()|{}])" "\\\\\\1" quoted "${text}")
  set(${var} "${quoted}" PARENT_SCOPE)
endfunction()
regex_quote(id_re "${APP_ID}")
regex_quote(help_url_re "${help_url}")
# A hint's value follows on its line, or on the next one when the line
# would grow too long.
string(REGEX REPLACE "(^|\n)I: ${id_re}:[0-9]+: cid-maybe-not-rdns(\n +| )${id_re}\n" "\\1" rest "${out}")
string(REGEX REPLACE "(^|\n)I: ${id_re}:[0-9]+: url-not-secure(\n +| )${help_url_re}\n" "\\1" rest "${rest}")
if(NOT rc EQUAL 0 OR rest MATCHES "(^|\n)[A-Z]: ")
  message(FATAL_ERROR "appstreamcli validate --no-net --pedantic has more to say on ${metainfo} "
    "than the notes on the id and the HTTP help page:\n${out}")
endif()

file(READ "${metainfo}" xml)
# The first match of each: one id, one launchable, one binary, and the
# newest release, which AppStream lists first. Each must name what the rest
# of the install holds.
function(expect_in_metainfo pattern expected what)
  set(found "")
  if(xml MATCHES "${pattern}")
    set(found "${CMAKE_MATCH_1}")
  endif()
  if(NOT found STREQUAL expected)
    message(FATAL_ERROR "${metainfo}: ${what} is \"${found}\", not ${expected}")
  endif()
endfunction()
expect_in_metainfo("<id>([^<]*)</id>" "${APP_ID}" "the id")
expect_in_metainfo("<launchable type=\"desktop-id\">([^<]*)</launchable>" "${entry_name}"
  "the launchable (the installed menu entry)")
expect_in_metainfo("<binary>([^<]*)</binary>" "${exec}" "the binary provided (the menu entry's Exec)")
expect_in_metainfo("<release [^>]*version=\"([^\"]*)\"" "${VERSION}" "the newest release (the project's version)")
expect_in_metainfo("<url type=\"help\">([^<]*)</url>" "${help_url}" "the help page (the one \"Ver la Ayuda\" opens)")
expect_in_metainfo("<developer_name>([^<]*)</developer_name>" "${DEVELOPER}" "the developer (as the About box names it)")

# ---- the manual page, named after the program

set(manual "${PREFIX}/${MANDIR}/man6/${exec}.6")
if(NOT EXISTS "${manual}")
  message(FATAL_ERROR "no manual page at ${manual}")
endif()

require_tool(GROFF groff groff-base)
# -ww turns every warning on; -z formats without output, so any word is one.
execute_process(COMMAND "${GROFF}" -man -ww -z "${manual}" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0 OR NOT out STREQUAL "")
  message(FATAL_ERROR "groff -man -ww -z warns on ${manual}:\n${out}")
endif()
file(STRINGS "${manual}" title REGEX "^\\.TH ")
string(TOUPPER "${exec}" upper)
string(REPLACE "." "\\." version_pattern "${VERSION}")
if(NOT title MATCHES "^\\.TH ${upper} 6 .*\"[^\"]* ${version_pattern}\"")
  message(FATAL_ERROR "${manual}: the title line \"${title}\" does not name ${upper}, section 6 and version ${VERSION}")
endif()

list(TRANSFORM icon_sizes REPLACE "(.+)" "\\1x\\1" OUTPUT_VARIABLE icon_folders)
list(JOIN icon_folders "," icon_folders)
message(STATUS "installed into ${PREFIX}: ${BINDIR}/${exec}, ${DATADIR}/applications/${entry_name}, "
  "${DATADIR}/icons/hicolor/{${icon_folders}}/apps/${icon}.png and scalable/apps/${icon}.svg, "
  "${DATADIR}/metainfo/${APP_ID}.metainfo.xml, "
  "${MANDIR}/man6/${exec}.6")
