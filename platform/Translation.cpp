// SPDX-License-Identifier: GPL-3.0-or-later
#include "Translation.h"

#include <clocale>
#include <cstdlib>
#include <libintl.h>
#include <memory>

namespace platform {

namespace {

constexpr const char *kDomain = "viselitsa";

} // namespace

std::string canonicalPath(const char *path)
{
    std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path, nullptr), &std::free);
    return resolved ? std::string(resolved.get()) : std::string();
}

std::string programFolder()
{
    const std::string self = canonicalPath("/proc/self/exe");
    return self.empty() ? self : self.substr(0, self.rfind('/'));
}

void startTranslation(const char *buildDir, const char *localeFromBinDir)
{
    std::setlocale(LC_ALL, "");
    // A program that cannot tell where it is speaks English.
    const std::string here = programFolder();
    if (here.empty())
        return;
    const std::string catalogues
        = here == canonicalPath(buildDir) ? here + "/locale" : here + "/" + localeFromBinDir;
    ::bindtextdomain(kDomain, catalogues.c_str());
}

const char *tr(const char *english)
{
    return ::dgettext(kDomain, english);
}

std::string fill(const char *pattern, std::initializer_list<std::string> values)
{
    std::string out;
    auto next = values.begin();
    for (const char *p = pattern; *p; ++p) {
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
