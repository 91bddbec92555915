# novelion.exe as a Windows program: a GUI program (no console window), with
# the icon, the version and the manifest as Windows resources, so Explorer,
# the taskbar and the installer show the icon, the file's properties its
# version, and Windows gives it the themed controls and per-monitor DPI
# (win32/novelion.manifest). The window's class takes the icon named
# IDI_ICON1.
#
# The .ico is made at build time from the checked-in PNGs (icotool, Debian
# package icoutils), the smaller sizes scaled from the 64-pixel one
# (ImageMagick's convert); the two largest kept as PNG, as Windows' own
# icons keep them, the others as bitmaps.

# A native build on Windows without those tools has the version alone.
find_program(ICOTOOL icotool)
find_program(CONVERT convert)

set_target_properties(novelion PROPERTIES WIN32_EXECUTABLE ON)
set(NOVELION_PUBLISHER "Novelion developers")
set(NOVELION_COPYRIGHT "Copyright (c) 2026 The ノベリオン developers")

set(icon_dir ${PROJECT_SOURCE_DIR}/data/icons/hicolor)
set(icon_png ${icon_dir}/%/apps/jp.example.novelion.png)
set(win_dir ${CMAKE_CURRENT_BINARY_DIR}/windows)
set(NOVELION_ICO ${win_dir}/novelion.ico)
set(large_pngs)
foreach(size 48 64 128 256)
  string(REPLACE "%" "${size}x${size}" png "${icon_png}")
  list(APPEND large_pngs ${png})
endforeach()
list(GET large_pngs 1 png64)
list(GET large_pngs 2 png128)
list(GET large_pngs 3 png256)
list(REMOVE_AT large_pngs 2 3)
set(NOVELION_ICON_RESOURCE "")
if(ICOTOOL AND CONVERT)
set(NOVELION_ICON_RESOURCE "IDI_ICON1 ICON \"${NOVELION_ICO}\"")
add_custom_command(OUTPUT ${NOVELION_ICO}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${win_dir}
  COMMAND ${CONVERT} ${png64} -resize 16x16 PNG32:${win_dir}/icon-16.png
  COMMAND ${CONVERT} ${png64} -resize 24x24 PNG32:${win_dir}/icon-24.png
  COMMAND ${CONVERT} ${png64} -resize 32x32 PNG32:${win_dir}/icon-32.png
  COMMAND ${ICOTOOL} -c -o ${NOVELION_ICO} ${win_dir}/icon-16.png ${win_dir}/icon-24.png ${win_dir}/icon-32.png
          ${large_pngs} -r ${png128} -r ${png256}
  DEPENDS ${large_pngs} ${png128} ${png256}
  COMMENT "Making the Windows icon"
  VERBATIM)
else()
  message(WARNING "No icon in novelion.exe: it needs icotool (icoutils) and convert (ImageMagick)")
  set(NOVELION_ICO "")
endif()

set(NOVELION_MANIFEST "${PROJECT_SOURCE_DIR}/win32/novelion.manifest")

# Windows wants four numbers in a version.
set(NOVELION_VERSION_COMMAS "${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},${PROJECT_VERSION_PATCH},0")
configure_file(${PROJECT_SOURCE_DIR}/data/windows/novelion.rc.in ${win_dir}/novelion.rc @ONLY)
if(MSVC)
  # (A native build with Microsoft's resource compiler; untested.)
  enable_language(RC)
  target_sources(novelion PRIVATE ${win_dir}/novelion.rc)
  if(NOVELION_ICO)
    set_source_files_properties(${win_dir}/novelion.rc PROPERTIES OBJECT_DEPENDS ${NOVELION_ICO})
  endif()
  return()
endif()
# Compiled by windres directly, not as a source of CMake's RC language,
# which would hand it every compiler option (-Wall and the rest) as well.
find_program(WINDRES NAMES ${CMAKE_RC_COMPILER} x86_64-w64-mingw32-windres windres REQUIRED)
set(rc_object ${win_dir}/novelion-resources.obj)
add_custom_command(OUTPUT ${rc_object}
  COMMAND ${WINDRES} --input-format=rc --output-format=coff ${win_dir}/novelion.rc ${rc_object}
  DEPENDS ${win_dir}/novelion.rc ${NOVELION_ICO} ${NOVELION_MANIFEST}
  COMMENT "Compiling the Windows resources"
  VERBATIM)
target_sources(novelion PRIVATE ${rc_object})
set_source_files_properties(${rc_object} PROPERTIES EXTERNAL_OBJECT TRUE GENERATED TRUE)
