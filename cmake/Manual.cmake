# The manual pages, section 6 (games), in Japanese and in English, put
# together at build time from a hand-written roff page per language
# (data/man/novelion.<language>.6.in) and the list of keys that
# novelion-manual-keys prints from the table F1's help is built from.
# Included from Packaging.cmake.
#
# The page's date is the release date that the metainfo gives for this
# version, so the two cannot tell different dates either.

# The list of keys comes from running a freshly built tool: a cross build
# runs it through its emulator (CMAKE_CROSSCOMPILING_EMULATOR), and without
# one has no manual pages.
if(CMAKE_CROSSCOMPILING AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
  message(STATUS "Manual pages left out: a cross build needs CMAKE_CROSSCOMPILING_EMULATOR to write them")
  return()
endif()

file(READ ${NOVELION_DATA_DIR}/${NOVELION_APP_ID}.metainfo.xml metainfo)
if(NOT metainfo MATCHES "<release version=\"${PROJECT_VERSION}\" date=\"([0-9-]+)\"")
  message(FATAL_ERROR "The metainfo has no <release> for version ${PROJECT_VERSION}")
endif()
set(NOVELION_RELEASE_DATE ${CMAKE_MATCH_1})
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${NOVELION_DATA_DIR}/${NOVELION_APP_ID}.metainfo.xml)

# English in man6, Japanese in the ja tree, where man finds it for a
# Japanese locale.
set(NOVELION_MANUALS)
foreach(language IN ITEMS en ja)
  if(language STREQUAL "en")
    set(subdir man6)
  else()
    set(subdir ${language}/man6)
  endif()
  set(template ${NOVELION_DATA_DIR}/man/novelion.${language}.6.in)
  set(page ${CMAKE_BINARY_DIR}/man/${subdir}/novelion.6)
  add_custom_command(OUTPUT ${page} ${page}.gz
    COMMAND ${CMAKE_COMMAND} -DTOOL=$<TARGET_FILE:novelion-manual-keys>
            -DEMULATOR=$<TARGET_PROPERTY:novelion-manual-keys,CROSSCOMPILING_EMULATOR> -DLANGUAGE=${language}
            -DTEMPLATE=${template} -DOUTPUT=${page} -DVERSION=${PROJECT_VERSION}
            -DDATE=${NOVELION_RELEASE_DATE} -DGZIP=${NOVELION_GZIP}
            -P ${PROJECT_SOURCE_DIR}/cmake/AssembleManual.cmake
    DEPENDS novelion-manual-keys ${template} ${PROJECT_SOURCE_DIR}/cmake/AssembleManual.cmake
    COMMENT "Writing the ${language} manual page"
    VERBATIM)
  list(APPEND NOVELION_MANUALS ${page}.gz)
  install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/${subdir})
endforeach()
add_custom_target(novelion-manuals ALL DEPENDS ${NOVELION_MANUALS})
