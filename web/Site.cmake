# The site, NOVELION_SITE (scripts/web.sh: build-web/): index.html, the
# program (novelion.js, novelion.wasm), its style sheet, its font and icon,
# and licenses/. Everything the page loads is in this one folder.
set(NOVELION_SITE ${CMAKE_BINARY_DIR}/site CACHE PATH "Where the page is put together")
# The build machine's novelion-characters (form/tools), which the font is
# cut down to: a tool built with the host's compiler, not for the browser.
set(NOVELION_CHARACTERS "" CACHE FILEPATH "The build machine's novelion-characters")
if(NOT NOVELION_CHARACTERS)
  message(FATAL_ERROR "The page's font needs a host build's novelion-characters: -DNOVELION_CHARACTERS=PATH "
                      "(scripts/web.sh builds one)")
endif()

# The desktop's alert spacing is plain C++ and applies here too.
add_executable(novelion-page Main.cpp Page.cpp Page.h BrowserDom.cpp BrowserDom.h WebHost.cpp WebHost.h
               library.js)
target_include_directories(novelion-page PRIVATE ${PROJECT_SOURCE_DIR}/desktop)
target_link_libraries(novelion-page PRIVATE formview)
set_target_properties(novelion-page PROPERTIES OUTPUT_NAME novelion SUFFIX .js
                      RUNTIME_OUTPUT_DIRECTORY ${NOVELION_SITE})
# The stack's setting was renamed in emscripten 3.1.25.
if(EMSCRIPTEN_VERSION VERSION_LESS 3.1.25)
  set(stack TOTAL_STACK)
else()
  set(stack STACK_SIZE)
endif()
# Small first: a tiny runtime (no file system, the small allocator, text
# decoded by the browser), no code made at run time (the page's policy
# allows none), a megabyte of memory, which the game never outgrows. The
# WebAssembly travels inside the script and is compiled as the script runs
# (it is small): the form is built and the focus put in the problem number
# box before the document's load event, when a screen reader decides
# whether to start reading the page from its top. Compiled from a file of
# its own, the program would start after that event, at a pace of its own.
target_link_options(novelion-page PRIVATE
  --js-library=${CMAKE_CURRENT_SOURCE_DIR}/library.js
  -sENVIRONMENT=web -sFILESYSTEM=0 -sMALLOC=emmalloc -sTEXTDECODER=2
  -sDYNAMIC_EXECUTION=0 -sSTRICT=1 -sINCOMING_MODULE_JS_API=[]
  -sINITIAL_MEMORY=1048576 -s${stack}=65536 -sALLOW_MEMORY_GROWTH=1
  -sEXPORTED_FUNCTIONS=_main -sSINGLE_FILE=1 -sWASM_ASYNC_COMPILATION=0)
set_property(TARGET novelion-page APPEND PROPERTY LINK_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/library.js)

# The font: IPA P Gothic cut down to the characters the form can draw and
# renamed, as its licence asks of a derived font, as WOFF2; or, with
# NOVELION_WEB_FONT_WHOLE, the original file as it is.
set(NOVELION_WEB_FONT /usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf
    CACHE FILEPATH "The Japanese font the page draws with, cut down to the form's characters")
set(NOVELION_WEB_FONT_FAMILY "Novelion PGothic")
option(NOVELION_WEB_FONT_WHOLE "Serve the Japanese font whole and unchanged, not cut down" OFF)
cmake_path(GET NOVELION_WEB_FONT FILENAME NOVELION_WEB_FONT_FILE)
if(NOVELION_WEB_FONT_WHOLE)
  set(NOVELION_FONT_FILE ${NOVELION_WEB_FONT_FILE})
  set(NOVELION_FONT_FORMAT truetype)
  set(NOVELION_FONT_TYPE font/ttf)
  configure_file(${NOVELION_WEB_FONT} ${NOVELION_SITE}/${NOVELION_FONT_FILE} COPYONLY)
else()
  set(NOVELION_FONT_FILE novelion-gothic.woff2)
  set(NOVELION_FONT_FORMAT woff2)
  set(NOVELION_FONT_TYPE font/woff2)
  # fontTools is Debian's, for Debian's own python.
  find_program(NOVELION_PYTHON3 python3 PATHS /usr/bin NO_DEFAULT_PATH)
  find_program(NOVELION_PYTHON3 python3 REQUIRED)
  add_custom_command(OUTPUT ${NOVELION_SITE}/${NOVELION_FONT_FILE}
    COMMAND ${NOVELION_PYTHON3} ${PROJECT_SOURCE_DIR}/cmake/web/subset-font.py ${NOVELION_WEB_FONT}
            ${NOVELION_SITE}/${NOVELION_FONT_FILE} ${NOVELION_WEB_FONT_FAMILY} ${NOVELION_CHARACTERS}
    DEPENDS ${PROJECT_SOURCE_DIR}/cmake/web/subset-font.py ${NOVELION_WEB_FONT} ${NOVELION_CHARACTERS}
    VERBATIM)
  add_custom_target(novelion-page-font ALL DEPENDS ${NOVELION_SITE}/${NOVELION_FONT_FILE})
endif()

configure_file(${CMAKE_CURRENT_LIST_DIR}/index.html ${NOVELION_SITE}/index.html @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/novelion.css.in ${NOVELION_SITE}/novelion.css @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/data/icons/hicolor/64x64/apps/jp.example.novelion.png
               ${NOVELION_SITE}/novelion.png COPYONLY)

# What the site carries for what is in it: the game's licence, and the
# font's with how it was made.
set(licenses ${NOVELION_SITE}/licenses)
configure_file(${PROJECT_SOURCE_DIR}/LICENSE ${licenses}/LICENSE.txt COPYONLY)
configure_file(${PROJECT_SOURCE_DIR}/data/web/FONT.txt.in ${licenses}/FONT.txt @ONLY)
configure_file(/usr/share/doc/fonts-ipafont-gothic/copyright ${licenses}/Novelion-PGothic-font.txt COPYONLY)
