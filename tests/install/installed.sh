# SPDX-License-Identifier: GPL-3.0-or-later
# Checks of an installed tree, shared by the install and package tests. Source it.

# The tree under ROOT holds exactly the files of files.txt, its PNG icons are of the sizes
# their folders name, and the menu entry and the metadata pass their validators there.
check_installed() { # ROOT
    expected="$(dirname "$0")/files.txt"
    actual=$(cd "$1" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort)
    if [ "$actual" != "$(LC_ALL=C sort "$expected")" ]; then
        echo "installed files differ from files.txt:" >&2
        echo "$actual" | diff "$expected" - >&2 || true
        return 1
    fi
    for png in "$1"/usr/share/icons/hicolor/*/apps/*.png; do
        folder=$(basename "$(dirname "$(dirname "$png")")")
        size=$(identify -format '%wx%h' "$png")
        [ "$size" = "$folder" ] || { echo "$png is $size" >&2; return 1; }
    done
    desktop-file-validate "$1"/usr/share/applications/*.desktop
    appstreamcli validate-tree --no-net "$1"
}
