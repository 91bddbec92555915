# The Windows packages, made beside novelion.exe in the build tree by the
# target novelion-packages (part of the default build):
#   novelion-<version>-windows-x64.zip  the program, to unpack and run;
#   novelion-setup.exe                  the installer (NSIS's makensis):
#     Start-menu entry, uninstaller, and an entry in Programs and Features.
# Both carry the game's licence, the notices of MinGW-w64's runtime, which is
# linked in (the program links nothing else but Windows' own DLLs), and a
# short readme in Japanese and English.

# What the packages are made with and of: NSIS and Debian's copy of
# MinGW-w64's notices. A build elsewhere (natively on Windows) has the
# program alone.
find_program(MAKENSIS makensis)
set(licence_texts /usr/share/doc/mingw-w64-common/copyright)
foreach(text IN LISTS licence_texts)
  if(NOT EXISTS ${text})
    set(MAKENSIS MAKENSIS-NOTFOUND)
  endif()
endforeach()
if(NOT MAKENSIS OR NOT NOVELION_ICO)
  message(STATUS "No zip or installer: they need makensis (nsis), the Windows icon, and MinGW-w64's notices "
                 "(mingw-w64-common): scripts/deps.sh windows installs them")
  return()
endif()

set(stage ${CMAKE_CURRENT_BINARY_DIR}/windows/novelion-${PROJECT_VERSION}-windows-x64)
set(zip ${CMAKE_CURRENT_BINARY_DIR}/novelion-${PROJECT_VERSION}-windows-x64.zip)
set(setup ${CMAKE_CURRENT_BINARY_DIR}/novelion-setup.exe)
set(win_data ${PROJECT_SOURCE_DIR}/data/windows)

# Windows' editors want CRLF; the texts are UTF-8.
configure_file(${win_data}/README.txt ${stage}/README.txt @ONLY NEWLINE_STYLE CRLF)
configure_file(${PROJECT_SOURCE_DIR}/LICENSE ${stage}/LICENSE.txt NEWLINE_STYLE CRLF)
configure_file(/usr/share/doc/mingw-w64-common/copyright ${stage}/licenses/MinGW-w64-runtime.txt
               NEWLINE_STYLE CRLF)
set(texts README.txt LICENSE.txt licenses/MinGW-w64-runtime.txt)

set(NOVELION_PUBLISHER "Novelion developers")
configure_file(${win_data}/installer.nsi.in ${CMAKE_CURRENT_BINARY_DIR}/windows/installer.nsi @ONLY)

# The file times in the zip are the commit's (SOURCE_DATE_EPOCH) where the
# builder gives one, so two builds of one commit give one zip.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(mtime --mtime=@$ENV{SOURCE_DATE_EPOCH})
endif()
add_custom_command(OUTPUT ${zip}
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:novelion> ${stage}/novelion.exe
  COMMAND ${CMAKE_COMMAND} -E rm -f ${zip}
  COMMAND ${CMAKE_COMMAND} -E chdir ${stage}/.. ${CMAKE_COMMAND} -E tar cf ${zip} --format=zip ${mtime}
          novelion-${PROJECT_VERSION}-windows-x64
  DEPENDS novelion ${stage}/README.txt
  COMMENT "Packing novelion-${PROJECT_VERSION}-windows-x64.zip"
  VERBATIM)
# The installer takes the folder the zip was packed from, program and all:
# copying the program in for each of them, side by side, raced.
add_custom_command(OUTPUT ${setup}
  COMMAND ${MAKENSIS} -V2 -NOCD ${CMAKE_CURRENT_BINARY_DIR}/windows/installer.nsi
  WORKING_DIRECTORY ${stage}
  DEPENDS ${zip} ${CMAKE_CURRENT_BINARY_DIR}/windows/installer.nsi ${NOVELION_ICO}
  COMMENT "Making novelion-setup.exe"
  VERBATIM)
add_custom_target(novelion-packages ALL DEPENDS ${zip} ${setup})
