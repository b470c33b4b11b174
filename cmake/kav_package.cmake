# The Debian package of the suite (cpack -G DEB in a build tree): the programs, their manual
# pages and the README, under /usr. The shared libraries the programs link are declared by
# dpkg-shlibdeps; what no linker sees is declared with kav_package_depends().
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(KAV_PACKAGE_MAINTAINER "Suite KAV <kav-suite@example.org>"
    CACHE STRING "The maintainer named in the Debian package (Name <address>)")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "distribuciones de probabilidad para cursos de estadística (suite KAV)")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Programas de consola en español: el menú KAV, la calculadora inversa INVKAV,\n\
el graficador de densidades GRAFKAV, las tablas de funciones TABKAV, las\n\
probabilidades con su gráfica PROBKAV y numlib-eval, que evalúa la biblioteca\n\
numérica desde la línea de órdenes.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${KAV_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
get_property(kav_package_depends GLOBAL PROPERTY KAV_PACKAGE_DEPENDS)
list(REMOVE_DUPLICATES kav_package_depends)
list(JOIN kav_package_depends ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
include(CPack)
