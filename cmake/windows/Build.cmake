# How every target is built for Windows (MinGW-w64): one program that needs
# no DLL beside it, and no bigger than it must be.
#
# - MinGW's own runtime (libstdc++, libgcc, winpthreads, libssp) is linked
#   in statically, so the .exe imports only Windows' own DLLs.
# - Each function and datum in a section of its own, and the linker drops
#   every section nothing reaches. Release and MinSizeRel builds are
#   stripped as they link.
# - GCC reads the sources as UTF-8 and writes narrow literals as UTF-8
#   (-finput-charset and -fexec-charset default to it); said here, so a
#   toolchain with another default cannot turn the window's texts into
#   mojibake.
if(MSVC)
  # The same with Microsoft's compiler (untested): UTF-8 sources and
  # literals, and unreferenced functions and data dropped.
  add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:/utf-8;/Gy;/Gw>")
  add_link_options(/OPT:REF /OPT:ICF)
  return()
endif()
add_compile_options(-ffunction-sections -fdata-sections -finput-charset=UTF-8 -fexec-charset=UTF-8)
add_link_options(-static LINKER:--gc-sections "$<$<CONFIG:Release,MinSizeRel>:-s>")
