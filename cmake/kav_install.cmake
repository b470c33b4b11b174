# Installation of the suite: every program into bin, beside the others (they find each other
# there), with its manual page man/<program>.1.in, in Spanish, into share/man/man1.
include(GNUInstallDirs)

# The pieces that several manual pages share, man/shared/<name>.man, are read once into
# KAV_MAN_<NAME> (upper case, '-' as '_') for the pages to insert as @KAV_MAN_<NAME>@.
file(GLOB kav_man_pieces CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/man/shared/*.man)
foreach(piece ${kav_man_pieces})
  get_filename_component(name ${piece} NAME_WE)
  string(TOUPPER "${name}" name)
  string(REPLACE "-" "_" name "${name}")
  file(READ ${piece} KAV_MAN_${name})
  string(STRIP "${KAV_MAN_${name}}" KAV_MAN_${name})
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${piece})
endforeach()

# Where the manual pages are made in the build tree (man/man1/<program>.1).
set(KAV_MAN_BUILD_DIR ${PROJECT_BINARY_DIR}/man)

function(kav_install_program program)
  install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  set(page ${PROJECT_SOURCE_DIR}/man/${program}.1.in)
  if(EXISTS ${page})
    configure_file(${page} ${KAV_MAN_BUILD_DIR}/man1/${program}.1 @ONLY)
    install(FILES ${KAV_MAN_BUILD_DIR}/man1/${program}.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  else()
    message(WARNING "${program} has no manual page: write man/${program}.1.in")
  endif()
endfunction()

# Debian packages that the suite's package needs beyond the shared libraries its programs
# link (those are found by dpkg-shlibdeps): data such as fonts, which no linker sees.
function(kav_package_depends)
  set_property(GLOBAL APPEND PROPERTY KAV_PACKAGE_DEPENDS ${ARGN})
endfunction()
