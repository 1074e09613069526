# The Debian package, made by CPack from the installed files:
#
#   cmake --build build --target package      ->  build/korvo_<version>_amd64.deb
#
# One package holds the programs, the kit's libraries with their headers and CMake files, the
# browser driver with its locked library, the docs and the man pages. The libraries it needs are
# Debian's, found by dpkg-shlibdeps from the programs; Node runs the driver; the browsers are
# recommended, as --verify alone needs them.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME korvo)
set(CPACK_PACKAGE_VENDOR "The Korvo developers")
set(CPACK_PACKAGE_CONTACT "The Korvo developers <korvo@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "nodejs (>= 18), fontconfig, fonts-liberation2")
# The driver's library drives Firefox ESR 153 and later: 140, the release's own, lacks a
# WebDriver BiDi command it sends (the security updates bring 153).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "chromium, firefox-esr (>= 153), xdg-utils")
# A program built against the package needs the development files of what the kit links.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "libfreetype-dev, libfontconfig-dev, qt6-base-dev, cmake, pkg-config")
# One string: set() with several would make a list, whose semicolons CPack cannot write. Its
# lines are the control file's lines of the long description, which Debian keeps within 80
# columns.
string(CONCAT CPACK_DEBIAN_PACKAGE_DESCRIPTION
       "Korvo turns forms of absolutely placed controls, designed visually and stored\n"
       "in text form files, into static HTML pages of nested tables. The package holds\n"
       "korvo-publish (headless publisher, with --verify in real browsers),\n"
       "korvo-designer (Qt 6 form designer), korvo-demo, and the C++20 kit for\n"
       "programs of one's own (find_package(Korvo)).")
include(CPack)
