# Installs BUILD_DIR into a fresh PREFIX and checks what a desktop looks for:
# the menu entry passes desktop-file-validate, its Exec is the installed
# program and its Icon is in the hicolor theme at 32 and 128 pixels.
cmake_minimum_required(VERSION 3.25)

if(NOT IS_ABSOLUTE "${PREFIX}" OR NOT IS_DIRECTORY "${BUILD_DIR}")
  message(FATAL_ERROR "usage: cmake -DBUILD_DIR=build -DPREFIX=/absolute/prefix -DBINDIR=bin -DDATADIR=share -P install_check.cmake")
endif()
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed:\n${out}")
endif()

set(entry "${PREFIX}/${DATADIR}/applications/plinvoro.desktop")
if(NOT EXISTS "${entry}")
  message(FATAL_ERROR "no desktop entry at ${entry}")
endif()

find_program(VALIDATE desktop-file-validate)
if(NOT VALIDATE)
  message(FATAL_ERROR "desktop-file-validate not found (Debian package desktop-file-utils; scripts/install-deps installs it)")
endif()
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

foreach(size 32 128)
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

message(STATUS "installed into ${PREFIX}: ${BINDIR}/${exec}, ${DATADIR}/applications/plinvoro.desktop, "
  "${DATADIR}/icons/hicolor/{32x32,128x128}/apps/${icon}.png")
