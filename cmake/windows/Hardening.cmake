# The hardening of a Windows program built by MinGW-w64 (scripts/windows.sh), as close as PE
# gets to what Debian gives its ELF programs (cmake/Hardening.cmake):
# - the strong stack protector and _FORTIFY_SOURCE's checked string and
#   memory functions, whose runtime MinGW keeps in libssp (linked in
#   statically, with the rest of MinGW's runtime; cmake/windows/Build.cmake);
# - ASLR, with a relocation table (--dynamicbase) and the 64-bit address
#   space's full entropy (--high-entropy-va);
# - DEP (--nxcompat): no data is executable.
# No section is both writable and executable; tests/windows/pe-hardening.sh
# checks all of it on the finished .exe with binutils' objdump.
#
# The same exceptions as for Linux: no checked functions where nothing is
# optimised or sanitizers are on; -DNOVELION_HARDENING=OFF leaves all out.

option(NOVELION_HARDENING "Build with the hardening flags" ON)
# Microsoft's compiler and linker do all of it by default (/GS, /sdl's
# checks aside; /DYNAMICBASE, /HIGHENTROPYVA, /NXCOMPAT).
if(NOT NOVELION_HARDENING OR MSVC)
  return()
endif()

add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
if(NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize")
  add_compile_options("$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
endif()
add_link_options(LINKER:--dynamicbase LINKER:--high-entropy-va LINKER:--nxcompat)
# libssp last on every link line, after the static libraries whose objects
# call into it.
string(APPEND CMAKE_CXX_STANDARD_LIBRARIES " -lssp")
