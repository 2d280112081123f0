// SPDX-License-Identifier: GPL-3.0-or-later
#include "InstallLayout.h"

#include "GameFolder.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace launcher {

namespace {

// The canonical form of `path`, or empty when it does not resolve.
std::string canonical(const char *path)
{
    // Given a null buffer, realpath allocates the result with malloc, so the deleter has to be
    // free.
    std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path, nullptr), &std::free);
    return resolved ? std::string(resolved.get()) : std::string();
}

} // namespace

// Starts from the running executable's resolved path, so a start through a symbolic link still
// finds the real installation.
InstallLayout findInstallLayout()
{
    const std::string self = canonical("/proc/self/exe");
    if (self.empty())
        throw LaunchError(
            std::string("Не удалось определить, где установлена игра: ") + std::strerror(errno));
    // "/usr/bin/viselitsa" gives "/usr/bin"; for a program directly under the root this is empty,
    // and the "/" added below still makes an absolute path.
    const std::string dir = self.substr(0, self.rfind('/'));
#ifdef VISELITSA_BUILD_DIR
    if (dir == canonical(VISELITSA_BUILD_DIR))
        return { VISELITSA_BUILD_GAME, VISELITSA_SOURCE_DATA_DIR };
#endif
    return { dir + "/" VISELITSA_GAME_FROM_BINDIR, dir + "/" VISELITSA_DATA_FROM_BINDIR };
}

} // namespace launcher
