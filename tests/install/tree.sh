#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# `cmake --install` into a scratch prefix installs the program, its menu entry, its icons and
# its metadata, and nothing else.
set -eu
. "$(dirname "$0")/installed.sh"
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
cmake --install "$1" --prefix "$root/usr" >/dev/null
check_installed "$root"
echo "install tree: ok"
