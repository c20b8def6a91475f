#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Lintian, Debian's own check of a package, finds neither an error nor a warning in the
# package that `make package` builds.
set -eu
set -- "$1"/enshukaku_*.deb
[ "$#" -eq 1 ] && [ -f "$1" ] || { echo "FAIL: not exactly one package: $*" >&2; exit 1; }

report=$(mktemp)
trap 'rm -f "$report"' EXIT
status=0
lintian --fail-on error,warning "$1" >"$report" || status=$?
cat "$report"
if [ "$status" -ne 0 ] || grep -q '^[EW]: ' "$report"; then
    echo "FAIL: lintian ended with status $status" >&2
    exit 1
fi
echo "lintian: ok"
