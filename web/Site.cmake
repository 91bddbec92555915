# The site, NOVELION_SITE (scripts/web.sh: build-web/): index.html, the
# program (novelion.js, its WebAssembly inside, cmake/web/program.py), its style sheet, its font
# and icons, its manifest and service worker, and licenses/. Everything the
# page loads is in this one folder.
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
set_target_properties(novelion-page PROPERTIES OUTPUT_NAME novelion-runtime SUFFIX .js)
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
# emscripten writes the runtime and the WebAssembly apart; program.py puts
# the bytes into the script, where the runtime takes them as its
# wasmBinary (base64, emscripten's own way in, packs a quarter worse).
target_link_options(novelion-page PRIVATE
  --js-library=${CMAKE_CURRENT_SOURCE_DIR}/library.js
  -sENVIRONMENT=web -sFILESYSTEM=0 -sMALLOC=emmalloc -sTEXTDECODER=2
  -sDYNAMIC_EXECUTION=0 -sSTRICT=1 -sINCOMING_MODULE_JS_API=[wasmBinary]
  -sINITIAL_MEMORY=1048576 -s${stack}=65536 -sALLOW_MEMORY_GROWTH=1
  -sEXPORTED_FUNCTIONS=_main -sWASM_ASYNC_COMPILATION=0)
set_property(TARGET novelion-page APPEND PROPERTY LINK_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/library.js)
# The site is written by Debian's own python, for which fontTools is
# Debian's too; found before its first use, or a fresh build runs the
# scripts by themselves.
find_program(NOVELION_PYTHON3 python3 PATHS /usr/bin NO_DEFAULT_PATH)
find_program(NOVELION_PYTHON3 python3 REQUIRED)
add_custom_command(OUTPUT ${NOVELION_SITE}/novelion.js
  COMMAND ${NOVELION_PYTHON3} ${PROJECT_SOURCE_DIR}/cmake/web/program.py $<TARGET_FILE:novelion-page>
          $<TARGET_FILE_DIR:novelion-page>/novelion-runtime.wasm ${NOVELION_SITE}/novelion.js
  DEPENDS ${PROJECT_SOURCE_DIR}/cmake/web/program.py $<TARGET_FILE:novelion-page>
  VERBATIM)
add_custom_target(novelion-page-script ALL DEPENDS ${NOVELION_SITE}/novelion.js)

# The font: IPA P Gothic cut down to the characters the form can draw and
# renamed, as its licence asks of a derived font, as WOFF2; or, with
# NOVELION_WEB_FONT_WHOLE, the original file as it is.
set(NOVELION_WEB_FONT /usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf
    CACHE FILEPATH "The Japanese font the page draws with, cut down to the form's characters")
set(NOVELION_WEB_FONT_FAMILY "Novelion PGothic")
option(NOVELION_WEB_FONT_WHOLE "Serve the Japanese font whole and unchanged, not cut down" OFF)
cmake_path(GET NOVELION_WEB_FONT FILENAME NOVELION_WEB_FONT_FILE)
# The full-width forms that only typing draws have a face of their own
# (NOVELION_TYPED_FONT_FILE, for the code points in typed-range.txt),
# which the whole font serves too.
set(typed_range ${CMAKE_CURRENT_BINARY_DIR}/typed-range.txt)
if(NOVELION_WEB_FONT_WHOLE)
  set(NOVELION_FONT_FILE ${NOVELION_WEB_FONT_FILE})
  set(NOVELION_TYPED_FONT_FILE ${NOVELION_WEB_FONT_FILE})
  set(NOVELION_FONT_FORMAT truetype)
  set(NOVELION_FONT_TYPE font/ttf)
  configure_file(${NOVELION_WEB_FONT} ${NOVELION_SITE}/${NOVELION_FONT_FILE} COPYONLY)
  file(WRITE ${typed_range} "U+FF01-FF5E\n")
  set(fonts ${NOVELION_FONT_FILE})
else()
  set(NOVELION_FONT_FILE novelion-gothic.woff2)
  set(NOVELION_TYPED_FONT_FILE novelion-gothic-typed.woff2)
  set(NOVELION_FONT_FORMAT woff2)
  set(NOVELION_FONT_TYPE font/woff2)
  add_custom_command(OUTPUT ${NOVELION_SITE}/${NOVELION_FONT_FILE} ${NOVELION_SITE}/${NOVELION_TYPED_FONT_FILE} ${typed_range}
    COMMAND ${NOVELION_PYTHON3} ${PROJECT_SOURCE_DIR}/cmake/web/subset-font.py ${NOVELION_WEB_FONT}
            ${NOVELION_SITE}/${NOVELION_FONT_FILE} ${NOVELION_SITE}/${NOVELION_TYPED_FONT_FILE} ${typed_range}
            ${NOVELION_WEB_FONT_FAMILY} ${NOVELION_CHARACTERS}
    DEPENDS ${PROJECT_SOURCE_DIR}/cmake/web/subset-font.py ${NOVELION_WEB_FONT} ${NOVELION_CHARACTERS}
    VERBATIM)
  add_custom_target(novelion-page-font ALL DEPENDS ${NOVELION_SITE}/${NOVELION_FONT_FILE})
  set(fonts ${NOVELION_FONT_FILE} ${NOVELION_TYPED_FONT_FILE})
endif()

# The tab's icon is the game's own SVG icon as it is: a tenth of the bytes
# of its 64-pixel PNG, and sharp at any size.
set(icon ${PROJECT_SOURCE_DIR}/data/icons/hicolor/scalable/apps/jp.example.novelion.svg)
configure_file(${icon} ${NOVELION_SITE}/novelion.svg COPYONLY)
# The icons a phone's home screen shows, as its manifest lists them, drawn
# from the same icon at the two sizes a browser asks for.
find_program(NOVELION_RSVG_CONVERT rsvg-convert)
if(NOT NOVELION_RSVG_CONVERT)
  message(FATAL_ERROR "The page's icons are drawn from the game's SVG icon by rsvg-convert: "
                      "install the Debian package librsvg2-bin (scripts/deps.sh web installs it).")
endif()
set(icons)
foreach(size 192 512)
  add_custom_command(OUTPUT ${NOVELION_SITE}/novelion-${size}.png
    COMMAND ${NOVELION_RSVG_CONVERT} -w ${size} -h ${size} -o ${NOVELION_SITE}/novelion-${size}.png ${icon}
    DEPENDS ${icon} VERBATIM)
  list(APPEND icons ${NOVELION_SITE}/novelion-${size}.png)
endforeach()

# The page, its style sheet, manifest and service worker, written last:
# each names the files it loads by the site's version, a digest of them all
# (cmake/web/site.py), and the service worker keeps exactly those files.
set(templates ${CMAKE_CURRENT_LIST_DIR}/index.html ${CMAKE_CURRENT_LIST_DIR}/novelion.css.in
              ${CMAKE_CURRENT_LIST_DIR}/novelion.webmanifest.in ${CMAKE_CURRENT_LIST_DIR}/novelion-sw.js.in)
set(texts index.html novelion.css novelion.webmanifest novelion-sw.js)
list(TRANSFORM texts PREPEND ${NOVELION_SITE}/)
set(loaded novelion.js ${fonts} novelion.svg novelion-192.png novelion-512.png)
set(site_arguments)
foreach(template IN LISTS templates)
  list(APPEND site_arguments --template ${template})
endforeach()
foreach(file IN LISTS loaded)
  list(APPEND site_arguments --file ${file})
endforeach()
add_custom_command(OUTPUT ${texts}
  COMMAND ${NOVELION_PYTHON3} ${PROJECT_SOURCE_DIR}/cmake/web/site.py ${NOVELION_SITE}
          --set NOVELION_WEB_FONT_FAMILY=${NOVELION_WEB_FONT_FAMILY} --set NOVELION_FONT_FILE=${NOVELION_FONT_FILE}
          --set NOVELION_FONT_FORMAT=${NOVELION_FONT_FORMAT} --set NOVELION_FONT_TYPE=${NOVELION_FONT_TYPE}
          --set NOVELION_TYPED_FONT_FILE=${NOVELION_TYPED_FONT_FILE} --set-file NOVELION_TYPED_RANGE=${typed_range}
          ${site_arguments}
  DEPENDS ${PROJECT_SOURCE_DIR}/cmake/web/site.py ${templates} ${NOVELION_SITE}/novelion.js
          ${NOVELION_SITE}/${NOVELION_FONT_FILE} ${typed_range} ${NOVELION_SITE}/novelion.svg ${icons}
  VERBATIM)
add_custom_target(novelion-site ALL DEPENDS ${texts})
# The program and the font are made by their own targets, once: a file that
# two targets make side by side is made twice at once.
add_dependencies(novelion-site novelion-page-script)
if(TARGET novelion-page-font)
  add_dependencies(novelion-site novelion-page-font)
endif()

# What the site carries for what is in it: the game's licence, and the
# font's with how it was made.
set(licenses ${NOVELION_SITE}/licenses)
configure_file(${PROJECT_SOURCE_DIR}/LICENSE ${licenses}/LICENSE.txt COPYONLY)
configure_file(${PROJECT_SOURCE_DIR}/data/web/FONT.txt.in ${licenses}/FONT.txt @ONLY)
configure_file(/usr/share/doc/fonts-ipafont-gothic/copyright ${licenses}/Novelion-PGothic-font.txt COPYONLY)
