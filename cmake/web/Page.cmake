# The game as a web page (Qt for WebAssembly, built by scripts/web.sh): the
# program's novelion.js and novelion.wasm, Qt's loader (qtloader.js), the
# page that starts them, index.html, and its icon, novelion.png (the
# desktop icon's 64-pixel size; the tab shows it, as a page has no window
# icon), with licenses/ (the game's licence, Qt's, where Qt's source comes
# from, and the fonts' notices), all in the build folder, which is the site
# to serve as it is.

# main.cpp tells Qt's browser platform that accessibility is active, which
# only its private interface can.
target_link_libraries(novelion PRIVATE Qt6::GuiPrivate)
# Qt sets a browser program up as it finalises the target: the link options
# its loader expects (a module factory named novelion_entry, the runtime
# methods it calls, the memory it needs) and the loader beside it. A plain
# add_executable is not finalised by itself, so it is done here.
qt_finalize_target(novelion)
set(NOVELION_PAGE_PROGRAM novelion)
set(NOVELION_PAGE_ENTRY novelion_entry)
configure_file(${CMAKE_CURRENT_LIST_DIR}/index.html ${CMAKE_CURRENT_BINARY_DIR}/index.html @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/data/icons/hicolor/64x64/apps/jp.example.novelion.png
               ${CMAKE_CURRENT_BINARY_DIR}/novelion.png COPYONLY)

# The window's texts are Japanese, and a page gives Qt none of the system's
# fonts (Qt's browser platform brings only DejaVu Sans, which has no
# Japanese), so a Japanese gothic is compiled in: IPA P Gothic, the one the
# Linux window uses, so the page draws the same glyphs at the same widths
# and wraps its captions where the desktop does. It is cut down to the
# characters the window can draw (about 50 kB of its 6 MB), as
# novelion-characters reads them from the window's tables (run here
# through the cross build's emulator, node), and renamed, as its licence
# asks of a derived font (licenses/ beside the page carries the licence and
# how to put the original in its place). desktop/web adds it before the
# form is built.
set(NOVELION_WEB_FONT /usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf
    CACHE FILEPATH "The Japanese font compiled into the browser build, cut down to the window's characters")
set(NOVELION_WEB_FONT_FAMILY "Novelion PGothic")
option(NOVELION_WEB_FONT_WHOLE "Compile the Japanese font in whole and unchanged, not cut down" OFF)
cmake_path(GET NOVELION_WEB_FONT FILENAME NOVELION_WEB_FONT_FILE)
# The font goes into licenses/ beside the page as well, since its licence
# asks that a copy of it go with the program that carries it.
set(licenses ${CMAKE_CURRENT_BINARY_DIR}/licenses)
if(NOVELION_WEB_FONT_WHOLE)
  set(web_font ${licenses}/${NOVELION_WEB_FONT_FILE})
  configure_file(${NOVELION_WEB_FONT} ${web_font} COPYONLY)
else()
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  set(web_font ${licenses}/novelion-gothic.ttf)
  add_custom_command(OUTPUT ${web_font}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${licenses}
    COMMAND Python3::Interpreter ${CMAKE_CURRENT_LIST_DIR}/subset-font.py ${NOVELION_WEB_FONT} ${web_font}
            ${NOVELION_WEB_FONT_FAMILY} ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:novelion-characters>
    DEPENDS ${CMAKE_CURRENT_LIST_DIR}/subset-font.py ${NOVELION_WEB_FONT} novelion-characters
    VERBATIM)
endif()
set_source_files_properties(${web_font} PROPERTIES QT_RESOURCE_ALIAS novelion-gothic.ttf)
qt_add_resources(novelion webfont PREFIX /fonts FILES ${web_font})

# What the site must carry for what is linked into it: Qt's licence with
# where its source comes from (NOVELION_QT_SOURCE, which scripts/web.sh
# gives), and the notices of the fonts it draws with, from Debian's packages
# of them.
set(NOVELION_QT_SOURCE "Qt ${Qt6_VERSION}, from the source this build's Qt was built from" CACHE STRING
    "Where the statically linked Qt comes from, as told in the site's licenses")
configure_file(${PROJECT_SOURCE_DIR}/LICENSE ${licenses}/LICENSE.txt COPYONLY)
configure_file(${PROJECT_SOURCE_DIR}/data/web/QT-SOURCE.txt.in ${licenses}/Qt-SOURCE.txt @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/data/web/FONT.txt.in ${licenses}/FONT.txt @ONLY)
foreach(pair IN ITEMS "common-licenses/LGPL-3|Qt-LGPL-3.0.txt" "common-licenses/GPL-3|Qt-GPL-3.0.txt"
                      "doc/fonts-ipafont-gothic/copyright|Novelion-PGothic-font.txt" "doc/fonts-dejavu-core/copyright|DejaVu.txt")
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 from)
  list(GET pair 1 to)
  configure_file(/usr/share/${from} ${licenses}/${to} COPYONLY)
endforeach()
