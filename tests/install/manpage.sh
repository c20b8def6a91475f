#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The manual page renders without a warning, names the program's version, and lists every
# option and key that `enshukaku --help` lists under a locale of the page's language, with the
# same words. Arguments: the page, the program, the locale.
set -eu
page=$1
program=$2
lang=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

status=0
MANWIDTH=80 MANPAGER=cat man --warnings -E UTF-8 -l "$page" >"$work/page.txt" \
    2>"$work/warnings.txt" || status=$?
[ "$status" -eq 0 ] || fail "man ended with status $status"
[ ! -s "$work/warnings.txt" ] || fail "man warns: $(cat "$work/warnings.txt")"

# The page's text with every run of blanks made one space, for comparing words.
tr -s ' \t' '  ' <"$work/page.txt" >"$work/words.txt"
case "$lang" in
ja*) sections="名前 書式 説明 オプション キー 環境変数 ファイル 著作権" ;;
*) sections="NAME SYNOPSIS DESCRIPTION OPTIONS KEYS ENVIRONMENT FILES COPYRIGHT" ;;
esac
for section in $sections; do
    grep -q "^$section\$" "$work/words.txt" || fail "no section $section"
done
for named in QT_SCALE_FACTOR QT_QPA_PLATFORM LANGUAGE GPL-3.0-or-later; do
    grep -q -- "$named" "$work/words.txt" || fail "$named is not mentioned"
done
version=$(env -u DISPLAY "$program" --version)
grep -q "^$version [0-9-]* ENSHUKAKU(1)$" "$work/words.txt" || fail "the footer does not name $version"

# Each listed line of the help: "  -h, --help  Show ..." or "  F11  full screen on and off".
env -u DISPLAY -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG="$lang" "$program" --help | grep '^  ' | sed 's/^  //; s/   */\t/' >"$work/help.txt"
[ -s "$work/help.txt" ] || fail "the help lists nothing"
while IFS="$(printf '\t')" read -r listed meaning; do
    case "$listed" in
    -*) grep -q -- "^ $listed\$" "$work/words.txt" || fail "option $listed is missing" ;;
    *) grep -q -- "^ $listed $meaning\$" "$work/words.txt" || fail "key $listed: $meaning is missing" ;;
    esac
done <"$work/help.txt"
echo "manual page: ok"
