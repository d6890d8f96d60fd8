# SPDX-License-Identifier: GPL-3.0-or-later
# Installing the program as a desktop application, and the Debian package made from that install.
#   cmake --install <build> --prefix <dir>     the program, its menu entry, icons, metadata, manual
#   cpack -G DEB  (in the build folder)        orvanta_<version>_<arch>.deb
# The files beside the program are kept as source in dist/, those that name the release as
# templates that cmake/Release.cmake fills in; the manual page and the changelog are compressed
# here, without a name or a time in the header, so that two builds give the same bytes. The source
# release is `make dist`'s tarball of the committed files.
include(GNUInstallDirs)
# The package's architecture, from dpkg-dev (cmake/DebianArch.cmake), which cpack's dpkg-shlibdeps
# needs as well; a plain build and install need neither.
include(${CMAKE_CURRENT_LIST_DIR}/DebianArch.cmake)

set(dist ${PROJECT_SOURCE_DIR}/dist)
set(docdir ${CMAKE_INSTALL_DATADIR}/doc/orvanta)

set(compressed)
foreach(file orvanta.1 changelog)
    set(out ${ORVANTA_GENERATED}/${file}.gz)
    add_custom_command(OUTPUT ${out}
        COMMAND gzip -9nc ${ORVANTA_GENERATED}/${file} > ${out}
        DEPENDS ${ORVANTA_GENERATED}/${file}
        COMMENT "Compressing ${file}")
    list(APPEND compressed ${out})
endforeach()
add_custom_target(orvanta_package_files ALL DEPENDS ${compressed})

install(TARGETS orvanta RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${dist}/${ORVANTA_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${ORVANTA_GENERATED}/${ORVANTA_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 32 48 64 128 256)
    install(FILES ${PROJECT_SOURCE_DIR}/assets/orvanta-${size}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
        RENAME orvanta.png)
endforeach()
install(FILES ${ORVANTA_GENERATED}/orvanta.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${dist}/copyright ${ORVANTA_GENERATED}/changelog.gz DESTINATION ${docdir})

set(CPACK_PACKAGE_NAME orvanta)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Orvanta team")
set(CPACK_PACKAGE_CONTACT ${ORVANTA_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "diagram of the sun's path across the sky on any day of the year")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Orvanta draws the sun's path across the sky dome for any day of the year\n"
    "and any latitude between 65 N and 65 S: sunrise, every whole hour of\n"
    "daylight and sunset, a year view of 27 weekly paths, the shadow of a\n"
    "vertical stick, and a table of solar hour, azimuth and altitude. The\n"
    "picture and the coordinates copy to the clipboard.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://www.example.org/orvanta")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT) # orvanta_<version>_amd64.deb, orvanta_<version>_arm64.deb
# The architecture the program is built for: a cross build's package is for its target.
if(ORVANTA_DEB_HOST_ARCH)
    set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${ORVANTA_DEB_HOST_ARCH})
endif()
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${ORVANTA_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The shared libraries give most dependencies (dpkg-shlibdeps); the font and Qt's platform plugins
# are loaded at run time, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, qt6-qpa-plugins")
# On a Wayland desktop the program opens a window of its own through Qt's Wayland platform, sharp at
# the desktop's scale; without it, it runs through the desktop's X11 server. Up to Qt 6.9 that
# platform is the package qt6-wayland, which Debian 13's Qt recommends and Debian 12's does not;
# from Qt 6.10 on it is part of qt6-qpa-plugins.
if(Qt6_VERSION VERSION_LESS 6.10)
    set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
endif()

include(CPack)
# CPack's source package would take whatever lies in the source folder, the build folders too, under
# the binary package's prefix: the source release is make dist's instead, so it offers none.
file(REMOVE ${CMAKE_BINARY_DIR}/CPackSourceConfig.cmake)
