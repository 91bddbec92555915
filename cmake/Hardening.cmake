# Windows programs have hardening of their own: PE, not ELF.
if(WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/windows/Hardening.cmake)
  return()
endif()

# The hardening that Debian builds its packages with (what dpkg-buildflags
# gives with hardening=+all): position-independent executables, the strong
# stack protector, glibc's checked string and memory functions, and a
# relocation table made read-only once every symbol is bound at start-up.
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

# A format string that is not a literal is an error, as in Debian's builds.
add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
add_link_options(LINKER:-z,relro LINKER:-z,now)

# Undefined first: a compiler that defines its own level by default would
# otherwise warn about the redefinition.
if(NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize" AND NOT NOVELION_FUZZ)
  add_compile_options("$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
endif()
