# SPDX-License-Identifier: GPL-3.0-or-later
# Read by ctest before it runs any test: every test runs in the one UTF-8 locale every Debian
# has, whatever the caller's LANG or LC_* (a minimal system has none, which is the C locale,
# where xdotool cannot type Cyrillic).
set(ENV{LC_ALL} C.UTF-8)
unset(ENV{LANGUAGE})
