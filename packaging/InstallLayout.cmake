# SPDX-License-Identifier: GPL-3.0-or-later
# Where `cmake --install` puts the game, relative to the prefix: Debian's places for games, so
# that the package and a plain install from the sources agree. The launcher is built with the
# paths from its own folder to the game and the data, so any prefix or DESTDIR works.
include_guard(GLOBAL)

set(VISELITSA_INSTALL_GAMESDIR games
    CACHE STRING "Folder of the commands `viselitsa` and `viselitsa-words`")
set(VISELITSA_INSTALL_GAMEDIR ${CMAKE_INSTALL_LIBEXECDIR}/viselitsa
    CACHE STRING "Folder of the game binary, which only the launcher starts")
set(VISELITSA_INSTALL_GAMEDATADIR ${CMAKE_INSTALL_DATADIR}/games/viselitsa
    CACHE STRING "Folder of the shipped word lists and score files")

# The relative path from the commands' folder to `dir` (relative to the prefix or absolute).
function(viselitsa_path_from_gamesdir out dir)
    cmake_path(ABSOLUTE_PATH dir BASE_DIRECTORY ${CMAKE_INSTALL_PREFIX} NORMALIZE)
    set(from ${VISELITSA_INSTALL_GAMESDIR})
    cmake_path(ABSOLUTE_PATH from BASE_DIRECTORY ${CMAKE_INSTALL_PREFIX} NORMALIZE)
    file(RELATIVE_PATH relative ${from} ${dir})
    set(${out} ${relative} PARENT_SCOPE)
endfunction()
