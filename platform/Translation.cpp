// SPDX-License-Identifier: GPL-3.0-or-later
#include "Translation.h"

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <libintl.h>
#include <memory>
#include <utility>

namespace platform {

namespace {

constexpr const char *kDomain = "viselitsa";

// Where the catalogues are, while the translation waits for its first message.
const char *g_pendingBuildDir = nullptr;
const char *g_pendingLocaleFromBinDir = nullptr;

// A non-null g_pendingBuildDir means the setup is still due. It is cleared before the call, so
// later messages return at once.
void startPending()
{
    if (!g_pendingBuildDir)
        return;
    const char *buildDir = std::exchange(g_pendingBuildDir, nullptr);
    // The caller may be about to describe its errno: reading the locale must not change it.
    const int saved = errno;
    startTranslation(buildDir, g_pendingLocaleFromBinDir);
    errno = saved;
}

} // namespace

std::string canonicalPath(const char *path)
{
    // Given a null buffer, realpath() allocates its result with malloc(), so it must go back
    // through free().
    std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path, nullptr), &std::free);
    return resolved ? std::string(resolved.get()) : std::string();
}

std::string programFolder()
{
    static const std::string folder = [] {
        const std::string self = canonicalPath("/proc/self/exe");
        return self.empty() ? self : self.substr(0, self.rfind('/'));
    }();
    return folder;
}

void startTranslation(const char *buildDir, const char *localeFromBinDir)
{
    // Comes before the folder check because strerror() in systemReason() depends on the locale
    // too, even where no catalogue is bound.
    std::setlocale(LC_ALL, "");
    // A program that cannot tell where it is speaks English.
    const std::string here = programFolder();
    if (here.empty())
        return;
    // Both sides are resolved paths, so a build folder reached through a symlink still matches.
    // One that does not resolve gives "", which never equals the non-empty `here`.
    const std::string catalogues
        = here == canonicalPath(buildDir) ? here + "/locale" : here + "/" + localeFromBinDir;
    ::bindtextdomain(kDomain, catalogues.c_str());
}

void startTranslationOnDemand(const char *buildDir, const char *localeFromBinDir)
{
    g_pendingBuildDir = buildDir;
    g_pendingLocaleFromBinDir = localeFromBinDir;
}

const char *tr(const char *english)
{
    startPending();
    return ::dgettext(kDomain, english);
}

const char *licenceNotice()
{
    // The joined literals are one catalogue key: changing a single character here loses the
    // translation until the catalogue has the same text.
    return tr("Licence GPL-3.0-or-later: GNU GPL version 3 or later\n"
              "<https://gnu.org/licenses/gpl.html>.\n"
              "This is free software: you are free to change and redistribute it.\n"
              "There is NO WARRANTY, to the extent permitted by law.\n");
}

std::string systemReason(int err)
{
    startPending();
    return std::strerror(err);
}

std::string fill(const char *pattern, std::initializer_list<std::string> values)
{
    std::string out;
    auto next = values.begin();
    for (const char *p = pattern; *p; ++p) {
        // Inserted values are not scanned again, so a "%s" inside a name stays as it is. When the
        // values run out, the rest is copied literally: "%s: %s" with only "a" gives "a: %s".
        if (p[0] == '%' && p[1] == 's' && next != values.end()) {
            out += *next++;
            ++p;
        } else {
            out += *p;
        }
    }
    return out;
}

} // namespace platform
