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
# Japanese), so a Japanese gothic is compiled in: VL PGothic, one of the
# design font's substitutes (window/FontBook.cpp), from Debian's
# fonts-vlgothic, cut down to the characters the window's sources hold
# (about 55 kB of its 4 MB). main.cpp adds it before the form is built.
set(NOVELION_WEB_FONT /usr/share/fonts/truetype/vlgothic/VL-PGothic-Regular.ttf
    CACHE FILEPATH "The Japanese font compiled into the browser build")
find_package(Python3 REQUIRED COMPONENTS Interpreter)
file(GLOB_RECURSE font_text_sources CONFIGURE_DEPENDS
     ${PROJECT_SOURCE_DIR}/window/*.cpp ${PROJECT_SOURCE_DIR}/window/*.h)
set(web_font ${CMAKE_CURRENT_BINARY_DIR}/fonts/novelion-gothic.ttf)
add_custom_command(OUTPUT ${web_font}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/fonts
  COMMAND Python3::Interpreter ${CMAKE_CURRENT_LIST_DIR}/subset-font.py ${NOVELION_WEB_FONT} ${web_font}
          ${font_text_sources}
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/subset-font.py ${NOVELION_WEB_FONT} ${font_text_sources}
  VERBATIM)
qt_add_resources(novelion webfont PREFIX /fonts BASE ${CMAKE_CURRENT_BINARY_DIR}/fonts FILES ${web_font})

# What the site must carry for what is linked into it: Qt's licence with
# where its source comes from (NOVELION_QT_SOURCE, which scripts/web.sh
# gives), and the notices of the fonts it draws with, from Debian's packages
# of them.
set(NOVELION_QT_SOURCE "Qt ${Qt6_VERSION}, from the source this build's Qt was built from" CACHE STRING
    "Where the statically linked Qt comes from, as told in the site's licenses")
set(licenses ${CMAKE_CURRENT_BINARY_DIR}/licenses)
configure_file(${PROJECT_SOURCE_DIR}/LICENSE ${licenses}/LICENSE.txt COPYONLY)
configure_file(${PROJECT_SOURCE_DIR}/data/web/QT-SOURCE.txt.in ${licenses}/Qt-SOURCE.txt @ONLY)
foreach(pair IN ITEMS "common-licenses/LGPL-3|Qt-LGPL-3.0.txt" "common-licenses/GPL-3|Qt-GPL-3.0.txt"
                      "doc/fonts-vlgothic/copyright|VLGothic.txt" "doc/fonts-dejavu-core/copyright|DejaVu.txt")
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 from)
  list(GET pair 1 to)
  configure_file(/usr/share/${from} ${licenses}/${to} COPYONLY)
endforeach()
