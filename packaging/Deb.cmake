# SPDX-License-Identifier: GPL-3.0-or-later
# CPack settings for the Debian package: `cpack -G DEB` in the build folder (README).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME viselitsa)
set(CPACK_PACKAGE_VENDOR "Viselitsa developers")
set(CPACK_PACKAGE_CONTACT "Viselitsa developers <viselitsa@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "hangman-style word game with a Russian interface")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Guess the hidden word letter by letter before the figure on the gallows is complete. "
    "Six categories of words, a single game and an until-loss game, two score tables; "
    "the word lists are plain text files the player may edit and check with viselitsa-words.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The Qt and C++ libraries come from dpkg-shlibdeps (needs dpkg-dev); Qt loads its platform
# plugin and the window's font at run time, which no linker sees.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-dejavu-core")
include(CPack)
