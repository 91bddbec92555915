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
