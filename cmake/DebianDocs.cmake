# The copyright and changelog that Debian asks of every package, in
# share/doc/novelion.  Included from Packaging.cmake.
#
# copyright: Debian's machine-readable format, made from LICENSE at configure
# time so that the two always say the same.  The licence text is the one
# that SPDX calls MIT and Debian's format calls Expat.
# changelog: data/debian/changelog, in Debian's changelog format, compressed
# as Debian's tools do it (gzip -9n: best compression, no name or time
# stamp, so that the same input always gives the same bytes).  This package
# is native (its version has no Debian revision), so it is changelog.gz.

set(NOVELION_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/novelion)
set(debian_out ${CMAKE_BINARY_DIR}/debian)

file(READ ${PROJECT_SOURCE_DIR}/LICENSE licence)
if(NOT licence MATCHES "Copyright \\(c\\) ([^\n]+)\n\n(.*[^\n])\n*$")
  message(FATAL_ERROR "LICENSE: no 'Copyright (c) ...' line followed by the licence text")
endif()
set(NOVELION_COPYRIGHT "${CMAKE_MATCH_1}")
# Each line of the text one space in, and an empty line as " .".
string(REGEX REPLACE "\n" "\n " NOVELION_LICENSE_TEXT " ${CMAKE_MATCH_2}")
string(REGEX REPLACE "\n \n" "\n .\n" NOVELION_LICENSE_TEXT "${NOVELION_LICENSE_TEXT}")
configure_file(${NOVELION_DATA_DIR}/debian/copyright.in ${debian_out}/copyright @ONLY)
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${PROJECT_SOURCE_DIR}/LICENSE)

# The newest entry must be this release: the package's version is the
# project's, and a changelog that lags behind would describe another one.
set(changelog ${NOVELION_DATA_DIR}/debian/changelog)
file(STRINGS ${changelog} changelog_top LIMIT_COUNT 1)
if(NOT changelog_top MATCHES "^novelion \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "${changelog} starts with '${changelog_top}', not with this release "
                      "(novelion (${PROJECT_VERSION}))")
endif()
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog})

find_program(NOVELION_GZIP gzip REQUIRED)
add_custom_command(OUTPUT ${debian_out}/changelog.gz
  COMMAND ${NOVELION_GZIP} -9n -c ${changelog} > ${debian_out}/changelog.gz
  DEPENDS ${changelog}
  COMMENT "Compressing the changelog")
add_custom_target(novelion-changelog ALL DEPENDS ${debian_out}/changelog.gz)

install(FILES ${debian_out}/copyright ${debian_out}/changelog.gz DESTINATION ${NOVELION_DOC_DIR})
