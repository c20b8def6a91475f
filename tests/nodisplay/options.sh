#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The program's own options answer without any display and end with status 0, but
# --full-screen, which asks for the window; every other argument, the toolkit's own options
# among them, is refused on one line of stderr that names it and points to --help, with
# status 2. They speak the locale's language: English under the C locale and an English one,
# Japanese under a Japanese one.
set -eu
program=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
out="$work/stdout.txt"
err="$work/stderr.txt"
failures=0

# Runs the program with the given arguments and no display under the locale $lang; sets status.
lang=C.UTF-8
run() {
    status=0
    env -u DISPLAY -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY -u LANGUAGE -u LC_ALL -u LC_MESSAGES \
        LANG="$lang" timeout 20 "$program" "$@" </dev/null >"$out" 2>"$err" || status=$?
}

fail() {
    echo "FAIL: LANG=$lang enshukaku $arguments: $*" >&2
    echo "stdout was:" >&2; cat "$out" >&2
    echo "stderr was:" >&2; cat "$err" >&2
    failures=$((failures + 1))
}

for arguments in --version -v; do
    run $arguments
    [ "$status" -eq 0 ] || fail "status $status, not 0"
    [ "$(cat "$out")" = "enshukaku $version" ] || fail "does not print 'enshukaku $version'"
    [ ! -s "$err" ] || fail "stderr is not empty"
done

for arguments in --help -h; do
    run $arguments
    [ "$status" -eq 0 ] || fail "status $status, not 0"
    [ "$(head -n 1 "$out")" = "Usage: enshukaku [options]" ] || fail "no usage line first"
    for listed in "-h, --help" "-v, --version" --full-screen F11 F1 Ctrl+C Ctrl+S Ctrl+P Ctrl+Shift+P Ctrl+Q; do
        grep -q -- "^  $listed  " "$out" || fail "'$listed' is not listed"
    done
    [ "$(awk 'length > 80' "$out")" = "" ] || fail "a line is wider than 80 columns"
    [ ! -s "$err" ] || fail "stderr is not empty"
done

# In Japanese: the same options and keys, within 80 columns of a terminal where each kana and
# kanji takes two; under an English locale the very help of the C locale.
arguments=--help
run --help
cp "$out" "$work/c-help.txt"
lang=ja_JP.UTF-8
run --help
[ "$status" -eq 0 ] || fail "status $status, not 0"
[ "$(head -n 1 "$out")" = "使い方: enshukaku [オプション]" ] || fail "no Japanese usage line first"
for listed in "-h, --help" "-v, --version" F11 F1 Ctrl+C Ctrl+S Ctrl+P Ctrl+Shift+P Ctrl+Q 矢印キー; do
    grep -q -- "^  $listed  " "$out" || fail "'$listed' is not listed"
done
for english in Usage Options: "Keys in the window" "Show the" "full screen" "the canvas"; do
    ! grep -qF -- "$english" "$out" || fail "the Japanese help says '$english'"
done
[ "$(LC_ALL=C.UTF-8 wc -L <"$out")" -le 80 ] || fail "a line is wider than 80 columns"
lang=en_US.UTF-8
run --help
cmp -s "$out" "$work/c-help.txt" || fail "the English help is not the C locale's"
lang=C.UTF-8

# What is refused, and the name the error gives it.
while read -r named arguments; do
    run $arguments
    [ "$status" -eq 2 ] || fail "status $status, not 2"
    [ "$(wc -l <"$err")" -eq 1 ] || fail "stderr holds $(wc -l <"$err") lines, not 1"
    grep -q -- "'$named'" "$err" || fail "the error does not name '$named'"
    grep -q -- "enshukaku --help" "$err" || fail "the error does not point to --help"
    [ ! -s "$out" ] || fail "stdout is not empty"
done <<'CASES'
bogus --bogus
x -x
reverse -reverse
style -style=fusion
style -style fusion
platform -platform offscreen
display -display :0
extra extra
-reverse -- -reverse
bogus --version --bogus
bogus --help --bogus
extra --full-screen extra
CASES

lang=ja_JP.UTF-8
for arguments in --bogus extra; do
    run $arguments
    [ "$status" -eq 2 ] || fail "status $status, not 2"
    grep -q -- "'${arguments#--}'.*詳しくは 'enshukaku --help'" "$err" || fail "no Japanese error"
done

# --full-screen asks for the window, which needs a display.
lang=C.UTF-8
arguments=--full-screen
run $arguments
[ "$status" -eq 2 ] || fail "status $status, not 2"
grep -q DISPLAY "$err" || fail "the error does not name DISPLAY"

[ "$failures" -eq 0 ] || exit 1
echo "options: ok"
