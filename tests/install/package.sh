#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package made by `make package`: section education, dependencies from the
# shared-library scan, the toolkit's translations and its Wayland platform recommended, one
# version throughout, and installed into a scratch root the program opens its window, in
# English too where the locale asks for it.
. "$(dirname "$0")/../e2e/lib.sh"
. "$(dirname "$0")/installed.sh"

version=$2
set -- "$1"/enshukaku_*.deb
[ "$#" -eq 1 ] && [ -f "$1" ] || fail "not exactly one package: $*"
deb=$1

[ "$(dpkg-deb --field "$deb" Section)" = "education" ] || fail "section is not education"
depends=$(dpkg-deb --field "$deb" Depends)
for needed in libc6 libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins fonts-ipafont-gothic; do
    echo "$depends" | grep -q "\\b$needed\\b" || fail "Depends lacks $needed: $depends"
done

recommends=$(dpkg-deb --field "$deb" Recommends)
for wanted in qt6-translations-l10n qt6-wayland; do
    echo "$recommends" | grep -q "\\b$wanted\\b" || fail "Recommends lacks $wanted: $recommends"
done

root="$E2E_TMP/root"
dpkg-deb --extract "$deb" "$root"
check_installed "$root" || fail "the package's files"

# The package, its changelog, its metadata and the program name the project's version.
zcat "$root/usr/share/doc/enshukaku/changelog.gz" >"$E2E_TMP/changelog"
newest_release=$(grep -o '<release version="[^"]*"' "$root"/usr/share/metainfo/*.xml | head -n 1)
for named in "package $(dpkg-deb --field "$deb" Version)" \
             "changelog $(dpkg-parsechangelog -l "$E2E_TMP/changelog" -S Version)" \
             "metadata $(echo "$newest_release" | cut -d '"' -f 2)" \
             "program $(env -u DISPLAY "$root/usr/bin/enshukaku" --version | cut -d ' ' -f 2)"; do
    [ "${named#* }" = "$version" ] || fail "the ${named% *} names version ${named#* }, not $version"
done

# Its translations are found where it is installed: the terminal's English of the C locale is
# one.
usage=$(env -u DISPLAY "$root/usr/bin/enshukaku" --help | head -n 1)
[ "$usage" = "Usage: enshukaku [options]" ] || fail "the installed program's help begins '$usage'"

e2e_start_display
E2E_CAPTION="Inscribed Angle Theorem"
e2e_start_app env LANG=en_US.UTF-8 "$root/usr/bin/enshukaku"
e2e_quit
E2E_CAPTION=円周角の定理
e2e_start_app "$root/usr/bin/enshukaku"
case "$(xdotool getwindowname "$WIN")" in
円周角の定理*) ;;
*) fail "the window's caption is $(xdotool getwindowname "$WIN")" ;;
esac
e2e_quit
echo "package: ok"
