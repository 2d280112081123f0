// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <initializer_list>
#include <string>

namespace platform {

// The command-line programs (the launcher, the word checker) speak the player's language, as
// Debian's own commands do: their messages are written in English and translated through
// gettext's catalogue "viselitsa". The window keeps its Russian texts and never calls this.
//
// Takes the locale from the environment and finds the catalogues beside the running program:
// `buildDir`/locale when it runs from the build tree `buildDir`, otherwise
// <its folder>/`localeFromBinDir`, so that a moved install (DESTDIR, another prefix) keeps its
// translations.
void startTranslation(const char *buildDir, const char *localeFromBinDir);

// The same, put off until the first message is built (by tr() or systemReason()): a start
// with nothing to say reads no locale files and no catalogue. The strings must outlive it.
void startTranslationOnDemand(const char *buildDir, const char *localeFromBinDir);

// The translation of `english`, or `english` itself.
const char *tr(const char *english);

// The licence lines that the programs' --version prints after their name and version, translated.
const char *licenceNotice();

// The system's description of the errno value `err`, in the player's language.
std::string systemReason(int err);

// `pattern` with each "%s" replaced by the next of `values`, in order, so that a translation
// may quote a name as its language does.
std::string fill(const char *pattern, std::initializer_list<std::string> values);

// The canonical form of `path`, or empty when it does not resolve.
std::string canonicalPath(const char *path);

// The folder of the running program, resolved (once); empty when /proc does not tell.
std::string programFolder();

} // namespace platform
