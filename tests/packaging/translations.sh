#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The catalogues of the command-line programs: every message the sources mark (tr(...), and
# the word checker's text(...)) has its translation, with the same placeholders, and no
# translation is left over for a message that is gone. Usage: translations.sh SOURCE_DIR
set -euo pipefail
source=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
command -v xgettext >/dev/null || { echo "SKIP: no xgettext (Debian package gettext)"; exit 77; }
cd "$source"
mapfile -t files < <(find launcher packaging tools platform -name '*.cpp' | LC_ALL=C sort)
LC_ALL=C.UTF-8 xgettext --from-code=UTF-8 --language=C++ --keyword=tr --keyword=text \
    --no-location -o "$work/marked.pot" "${files[@]}" 2>"$work/xgettext.err" \
    || { cat "$work/xgettext.err"; exit 1; }
failures=0
for po in packaging/po/*.po; do
    msgfmt --check -o /dev/null "$po" || { echo "FAIL: $po does not compile"; failures=1; }
    msgcmp "$po" "$work/marked.pot" || { echo "FAIL: $po lacks messages"; failures=1; }
    # The messages of one file only, the header counted among them when there are any.
    entries=$(msgcomm --less-than=2 --no-location -u "$po" "$work/marked.pot" 2>/dev/null \
        | msgattrib --translated --no-obsolete 2>/dev/null | grep -c '^msgid ' || true)
    leftover=$((entries > 0 ? entries - 1 : 0))
    [ "$leftover" = 0 ] || { echo "FAIL: $po: $leftover translated message(s) no source has"; failures=1; }
done
[ "$failures" = 0 ] || exit 1
echo "PASS: $(($(grep -c "^msgid " "$work/marked.pot") - 1)) messages, each translated"
