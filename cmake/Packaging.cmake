# Install rules and the Debian package for the game.
#
# Included from the top-level CMakeLists.txt once the `novelion` executable
# exists.  Everything lands where a desktop looks for it: the desktop entry
# in share/applications, the icon in the hicolor theme and the AppStream
# metainfo in share/metainfo, all named after the application id so that the
# three files find each other; the manual pages in share/man (Manual.cmake),
# the copyright and changelog in share/doc/novelion (DebianDocs.cmake).
#
# The program goes to bin/ for `cmake --install`, so that it is on the PATH
# under any prefix (~/.local/bin among them), and to games/ in the package,
# where Debian keeps its games: /usr/games is on every user's PATH there, so
# the desktop entry's Exec=novelion finds it either way.  The two places are
# two install components; the package takes the one, a plain install the
# other.
#
# Include it after the target is defined: without the program there is
# nothing worth installing, so the rules and the package are left out.

if(NOT TARGET novelion)
  message(STATUS "Packaging: no novelion target yet, so no install rules or package")
  return()
endif()

# A Windows build is packaged as Windows programs are: a zip and an
# installer. The desktop entry, icon theme, manual pages and Debian package
# are the Linux desktop's.
if(WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/windows/Packaging.cmake)
  return()
endif()

include(GNUInstallDirs)

set(NOVELION_APP_ID jp.example.novelion)
set(NOVELION_DATA_DIR ${PROJECT_SOURCE_DIR}/data)
set(NOVELION_ICON_SIZES 48 64 128 256)
set(NOVELION_CONTACT "Novelion developers <novelion@example.jp>")
set(NOVELION_HOMEPAGE "https://www.example.jp/novelion/")

# Stripping (cpack, or `cmake --install --strip`) also drops the compiler's
# .comment and the .note section, which a packaged program does not need,
# as Debian's own packaging tools do.
foreach(place IN ITEMS bin games)
  if(place STREQUAL "bin")
    set(destination ${CMAKE_INSTALL_BINDIR})
    set(only_when_asked)
  else()
    set(destination games)
    set(only_when_asked EXCLUDE_FROM_ALL)
  endif()
  install(TARGETS novelion RUNTIME DESTINATION ${destination} COMPONENT program_in_${place}
          ${only_when_asked})
  install(CODE "if(CMAKE_INSTALL_DO_STRIP)
  execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
                          \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${destination}/novelion\"
                  COMMAND_ERROR_IS_FATAL ANY)
endif()" COMPONENT program_in_${place} ${only_when_asked})
endforeach()

install(FILES ${NOVELION_DATA_DIR}/${NOVELION_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${NOVELION_DATA_DIR}/${NOVELION_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The icons are checked in (data/icons/make-icons.sh remakes them), so the
# build needs no SVG renderer.
install(FILES ${NOVELION_DATA_DIR}/icons/hicolor/scalable/apps/${NOVELION_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size IN LISTS NOVELION_ICON_SIZES)
  install(FILES ${NOVELION_DATA_DIR}/icons/hicolor/${size}x${size}/apps/${NOVELION_APP_ID}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

include(${CMAKE_CURRENT_LIST_DIR}/DebianDocs.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/Manual.cmake)

# --- Debian package -------------------------------------------------------

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME novelion)
set(CPACK_PACKAGE_VENDOR "Novelion developers")
set(CPACK_PACKAGE_CONTACT "${NOVELION_CONTACT}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "colour placement puzzle on a 6 x 6 grid")
set(CPACK_PACKAGE_DESCRIPTION
    "Fill a 6 x 6 grid with six colours so that every row, every column and
both main diagonals hold each colour exactly once.  Ten problems are built
in; wrong placements are counted as misses, up to ten, and a clock times
each attempt.  The interface is in Japanese.")
# A package is installed system-wide, whatever prefix the build tree was
# configured with for `cmake --install`.
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# One package of everything but the program in bin/: the files of the
# default component and the program in games/.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_COMPONENTS_ALL Unspecified program_in_games)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${NOVELION_HOMEPAGE}")
# dpkg-shlibdeps (from dpkg-dev) reads the libraries the program links,
# the Qt 6 runtime among them, and adds them with their minimum versions.
# The font is no link dependency: Qt finds it through fontconfig when it
# draws the Japanese texts, so it is named here by hand.
# The alert's libraries are opened on the first alert, not linked, so they
# are named by hand too: libcanberra plays the sound, and its PulseAudio
# driver (libcanberra-pulse, which brings libpulse) reaches the desktop's
# sound server, PulseAudio or PipeWire; without either the game falls back to
# the toolkit's beep, so the driver is only recommended. The sound theme
# comes with libcanberra on Debian and is recommended in its own name, and
# Qt's wayland plugin lets the game run natively on a Wayland desktop.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic, libcanberra0")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libcanberra-pulse, sound-theme-freedesktop, qt6-wayland")

include(CPack)
