# The Debian package: `cpack -G DEB` in the build folder makes
# velmaro_VERSION_ARCH.deb, installed under /usr (the command in /usr/games).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velmaro)
set(CPACK_PACKAGE_VENDOR "Velmaro team")
set(CPACK_PACKAGE_CONTACT "Velmaro team <team@velmaro.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
    "A desktop game of noughts and crosses on a 3 x 3 board against the computer.
The player places crosses by clicking a cell; the computer answers at once.
Three variants: the classic game, where three in a row wins; giveaway, where
whoever completes a line of their own marks loses; and crosses giveaway, where
both sides place crosses and whoever completes any line loses. A pass button
lets the computer make the opening move.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://velmaro.invalid/")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps adds the libraries the program links; Qt loads its window
# system plug-ins (X11 among them) at run time, and its libraries only
# recommend them, so the package asks for them itself. With Qt's Wayland
# plug-in the game runs natively on a Wayland desktop.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-qpa-plugins)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)

include(CPack)
