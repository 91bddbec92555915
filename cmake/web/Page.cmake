# The game as a web page (Qt for WebAssembly, built by scripts/web.sh): the
# program's novelion.js and novelion.wasm, Qt's loader (qtloader.js), the
# page that starts them, index.html, and its icon, novelion.png (the
# desktop icon's 64-pixel size; the tab shows it, as a page has no window
# icon), all in the build folder, which is the site to serve as it is.
#
# Qt sets a browser program up as it finalises the target: the link options
# its loader expects (a module factory named novelion_entry, the runtime
# methods it calls, the memory it needs) and the loader beside it. A plain
# add_executable is not finalised by itself, so it is done here.
# main.cpp tells Qt's browser platform that accessibility is active, which
# only its private interface can.
target_link_libraries(novelion PRIVATE Qt6::GuiPrivate)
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
