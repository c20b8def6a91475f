# SPDX-License-Identifier: GPL-3.0-or-later
# `make package`: a Debian package of what cmake/Install.cmake installs, under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME enshukaku)
set(CPACK_PACKAGE_CONTACT "${ENSHUKAKU_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "classroom demonstration of the inscribed angle theorem")
# Each line of the description stays within the 80 columns of a terminal.
set(CPACK_PACKAGE_DESCRIPTION
    "One window shows a circle with centre O and three points on it, A, B and P.
Dragging the points paints the central angle AOB and the inscribed angle APB as
coloured wedges with their sizes in degrees: the inscribed angle always reads
half the central one. Traces, a memo pen, straight lines, a grid and printing
help to explain it in a lesson.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Whatever the umask of the one who builds it.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
# The libraries the program links come from the shared-library scan; Qt's X11 platform plugin,
# the print system's client library and the Japanese faces are loaded at run time, where no
# scan sees them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, libcups2, fonts-ipafont-gothic | fonts-noto-cjk, fonts-ipafont-mincho | fonts-noto-cjk")
# Qt's Wayland platform opens the window natively on a Wayland desktop; without it the window
# opens through XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, qt6-wayland")

include(CPack)
