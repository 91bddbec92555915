# What the tests need beyond the build, found or named: a missing piece
# stops the configure with the Debian package that brings it, instead of
# CMake's own message about a config file or a program it could not find.
# scripts/deps.sh installs every one of them.
#
#   novelion_require(PACKAGE <name> <debian-package> [find_package arguments...])
#   novelion_require(PROGRAM <name> <debian-package>)
#       sets <NAME>_PROGRAM (upper case, '-' as '_') to the program's path
function(novelion_require kind name debian_package)
  if(kind STREQUAL "PACKAGE")
    find_package(${name} ${ARGN} QUIET)
    if(${name}_FOUND)
      return()
    endif()
  elseif(kind STREQUAL "PROGRAM")
    string(TOUPPER "${name}" variable)
    string(REPLACE "-" "_" variable "${variable}")
    find_program(${variable}_PROGRAM ${name})
    if(${variable}_PROGRAM)
      return()
    endif()
  else()
    message(FATAL_ERROR "novelion_require: PACKAGE or PROGRAM, not ${kind}")
  endif()
  message(FATAL_ERROR "The tests need ${name}: install the Debian package ${debian_package} "
                      "(scripts/deps.sh test installs everything the tests need), "
                      "or configure with -DBUILD_TESTING=OFF to build the game alone.")
endfunction()
