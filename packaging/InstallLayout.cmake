# SPDX-License-Identifier: GPL-3.0-or-later
# Where `cmake --install` puts the game, relative to the prefix: Debian's places for games, so
# that the package and a plain install from the sources agree. The launcher is built with the
# paths from its own folder to the game and the data, so any prefix or DESTDIR works. Read by
# the top-level CMakeLists.txt, so that packaging/, launcher/ and tools/ share these paths.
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

# Run from the build tree (scripts/run.sh), the commands find the game beside them, the source
# tree's lists and the build's catalogues. A package turns that off: those paths would make
# its binaries differ with the folder they were built in (empty paths match no folder).
option(VISELITSA_BUILD_TREE_PATHS "The commands know the build tree they were built in" ON)
if(VISELITSA_BUILD_TREE_PATHS)
    set(build_dir "${CMAKE_BINARY_DIR}")
    set(source_data_dir "${PROJECT_SOURCE_DIR}/data")
    set(build_game "$<TARGET_FILE_DIR:viselitsa-launcher>/viselitsa")
else()
    set(build_dir "")
    set(source_data_dir "")
    set(build_game "")
endif()

viselitsa_path_from_gamesdir(locale_from_bindir ${CMAKE_INSTALL_LOCALEDIR})
# Both commands are built into the build root and installed into the commands' folder.
set(translated_programs_where
    VISELITSA_BUILD_DIR="${build_dir}"
    VISELITSA_LOCALE_FROM_BINDIR="${locale_from_bindir}")
