# Windows programs have hardening of their own: PE, not ELF.
if(WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/windows/Hardening.cmake)
  return()
endif()
# WebAssembly has none of it to give: no ELF relocations to make read-only,
# no addresses to randomise, and the return addresses live on a stack the
# program cannot write to, so there is nothing for a stack protector to
# guard (the browser build's C library has no runtime for one either, and
# it would not link).
if(EMSCRIPTEN)
  message(STATUS "Hardening: none for WebAssembly")
  return()
endif()

# The hardening that Debian builds its packages with: what dpkg-buildflags of
# the release being built on adds with hardening=+all. Each release picks its
# own set (Debian 12: position-independent executables, the strong stack
# protector, glibc's checked string and memory functions, and a relocation
# table made read-only once every symbol is bound at start-up; Debian 13 adds
# stack clash protection and control-flow protection), so the flags are asked
# of the release rather than written down for one of them. Where there is no
# dpkg-buildflags (not a Debian system, or dpkg-dev not installed), Debian 12's
# set stands in, written out below.
#
# It applies to every target, so that the tests run the code as the package
# ships it, with two exceptions for the checked functions:
# - where nothing is optimised (a Debug build), since glibc can only check
#   what the optimiser sizes, and warns, which fails a -Werror build;
# - where sanitizers are on (the AddressSanitizer build of scripts/test.sh,
#   which sets them in CMAKE_CXX_FLAGS, and the fuzzers): the checked copies
#   would bypass the sanitizer's own, more thorough checks of the same calls.
#
# -DNOVELION_HARDENING=OFF leaves all of it out.

option(NOVELION_HARDENING "Build with Debian's default hardening flags" ON)
if(NOT NOVELION_HARDENING)
  return()
endif()

include(CheckPIESupported)
check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

# The flags that hardening=+all gives beyond hardening=-all, for one of
# dpkg-buildflags' variables. Both are asked in the same directory and
# environment, so whatever does not belong to hardening (optimisation, debug
# information, the build path's prefix map, the user's own additions) is in
# both and drops out.
function(novelion_release_hardening variable out)
  foreach(setting IN ITEMS +all -all)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=${setting}
                            ${NOVELION_DPKG_BUILDFLAGS} --get ${variable}
                    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
                    RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "dpkg-buildflags --get ${variable} failed (${status})")
    endif()
    separate_arguments(flags_${setting} UNIX_COMMAND "${flags}")
  endforeach()
  list(REMOVE_ITEM flags_+all ${flags_-all})
  set(${out} ${flags_+all} PARENT_SCOPE)
endfunction()

find_program(NOVELION_DPKG_BUILDFLAGS dpkg-buildflags)
if(NOVELION_DPKG_BUILDFLAGS)
  novelion_release_hardening(CPPFLAGS preprocessor_flags)
  novelion_release_hardening(CXXFLAGS compiler_flags)
  novelion_release_hardening(LDFLAGS linker_flags)
  # The checked functions are set apart below; any other definition is
  # applied as it comes.
  set(fortify_flags ${preprocessor_flags})
  list(FILTER fortify_flags INCLUDE REGEX "^-D_FORTIFY_SOURCE")
  list(FILTER preprocessor_flags EXCLUDE REGEX "^-D_FORTIFY_SOURCE")
  list(APPEND compiler_flags ${preprocessor_flags})
else()
  # A format string that is not a literal is an error, as in Debian's builds.
  set(compiler_flags -fstack-protector-strong -Wformat -Werror=format-security)
  set(linker_flags -Wl,-z,relro -Wl,-z,now)
  set(fortify_flags -D_FORTIFY_SOURCE=2)
endif()
list(JOIN compiler_flags " " shown_compiler_flags)
list(JOIN linker_flags " " shown_linker_flags)
message(STATUS "Hardening: ${shown_compiler_flags}, checked functions: ${fortify_flags}, linker: ${shown_linker_flags}")

add_compile_options(${compiler_flags})
add_link_options(${linker_flags})

# Undefined first: a compiler that defines its own level by default would
# otherwise warn about the redefinition.
if(fortify_flags AND NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize" AND NOT NOVELION_FUZZ)
  list(PREPEND fortify_flags -U_FORTIFY_SOURCE)
  add_compile_options("$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:${fortify_flags}>")
endif()
