#!/bin/bash
# The Debian package as a maintainer checks it: cpack -G DEB, then lintian
# (no error, no warning), appstreamcli and desktop-file-validate on what it
# installs, and the menu launcher, which starts the program in the user's
# settings folder.
#
# usage: debian_package_test.sh BUILD_FOLDER CONFIGURATION
# Exit status 77 (skipped) when a tool is not installed.
set -u
build=$1
configuration=$2

for tool in cpack dpkg-deb lintian appstreamcli desktop-file-validate; do
  if ! command -v "$tool" >/dev/null; then
    echo "skipped: $tool is not installed"
    exit 77
  fi
done

source "$(dirname "${BASH_SOURCE[0]}")/../support/checks.sh"

cpack -G DEB -C "$configuration" --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; echo "FAIL: cpack"; exit 1; }
package=$(ls "$work"/undracalc_*.deb)
echo "package: $(basename "$package")"

echo "== lintian"
lintian --fail-on error,warning "$package" 2>&1 | grep -v 'running with root privileges'
[[ ${PIPESTATUS[0]} -eq 0 ]] || fail "lintian reports errors or warnings"

dpkg-deb -x "$package" "$work/root"
echo "== appstreamcli validate --no-net"
appstreamcli validate --no-net "$work/root/usr/share/metainfo/org.example.undracalc.metainfo.xml" ||
  fail "appstreamcli"
echo "== desktop-file-validate"
entry="$work/root/usr/share/applications/undracalc.desktop"
report=$(desktop-file-validate "$entry" 2>&1) && [[ -z "$report" ]] || fail "desktop-file-validate: $report"

dpkg-deb -f "$package" Depends | grep -q 'qt6-translations-l10n' || fail "Depends lacks qt6-translations-l10n"
grep -q 'Copyright (c) 2026 undracalc authors' "$work/root/usr/share/doc/undracalc/copyright" ||
  fail "the copyright file lacks the licence"

# The menu entry's launcher, with a stand-in program that prints where it runs.
launcher=$(sed -n 's/^Exec=//p' "$entry")
[[ "$launcher" == /usr/libexec/undracalc/menu-start ]] || fail "the menu runs '$launcher'"
printf '#!/bin/sh\npwd\n' >"$work/program"
chmod +x "$work/program"
sed "s|/usr/bin/undracalc|$work/program|" "$work/root$launcher" >"$work/menu-start"
home=$work/home
mkdir "$home"
ran_in=$(env -u XDG_CONFIG_HOME HOME="$home" sh "$work/menu-start")
[[ "$ran_in" == "$home/.config/undracalc" ]] || fail "without XDG_CONFIG_HOME it ran in '$ran_in'"
ran_in=$(HOME="$home" XDG_CONFIG_HOME="$work/config" sh "$work/menu-start")
[[ "$ran_in" == "$work/config/undracalc" ]] || fail "with XDG_CONFIG_HOME it ran in '$ran_in'"

end_checks
