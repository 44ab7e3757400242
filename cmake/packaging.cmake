# `cpack -G DEB` in the build folder makes a Debian package of the install.
set(CPACK_PACKAGE_NAME vemora)
set(CPACK_PACKAGE_VENDOR "Quenlow Software")
set(CPACK_PACKAGE_CONTACT "Quenlow Software <support@vemora.quenlow.example>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://vemora.quenlow.example/")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "cycle and family-health organizer with a weekly planner")
set(CPACK_PACKAGE_DESCRIPTION
    "Vemora is an ovulation calendar with trackers for basal temperature, weight, exercise,\n"
    "blood pressure, sleep, a baby's day, meals and to-do lists, and a day journal. Pellory,\n"
    "started from Vemora or on its own, is a weekly planner with projects and notebooks.\n"
    "Both keep their data as plain files in the user's data folder.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries come from dpkg-shlibdeps (package dpkg-dev); the SQLite driver is a plug-in Qt
# loads at run time, which no library names.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS libqt6sql6-sqlite)
include(CPack)
