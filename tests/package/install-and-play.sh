#!/usr/bin/env bash
# Builds the Debian package of a build tree with cpack, installs it with dpkg into a throwaway root
# and checks what it installed: the game plays a scenario and finds its own fonts, the menu entry
# and the AppStream metadata validate, the icons are there, and removing the package leaves nothing.
#   install-and-play.sh BUILD SOURCE WORK APP_ID
#
# The root is fresh for each run, with its own dpkg database that starts as a copy of the host's
# list of installed packages: dpkg checks the package's dependencies against the host's packages,
# whose libraries the installed binary then runs with. So no second system is installed (that takes
# minutes) and the host's own dpkg database and /usr are never touched.
set -euo pipefail
build=$1 source=$2 work=$3 id=$4
if [ "$(id -u)" -ne 0 ]; then
  echo "skipped: installing a package takes root"
  exit 77
fi
for tool in cpack dpkg dpkg-shlibdeps desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: scripts/deps test installs it"; exit 1; }
done
fail() { echo "FAILED: $*"; exit 1; }

rm -rf "$work"
root=$work/root admin=$work/root/var/lib/dpkg
mkdir -p "$admin/info" "$admin/updates" "$admin/triggers" "$work/out"
cp /var/lib/dpkg/status "$admin/status"
touch "$admin/available"
# Empty file lists for the host's packages, so dpkg takes them as installed without their files.
dpkg-query --admindir="$admin" -W -f='${db:Status-Abbrev} ${binary:Package}\n' |
  awk '$1 ~ /^.i/ { print $2 }' | while read -r package; do : >"$admin/info/$package.list"; done

echo "== cpack -G DEB"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack"; }
deb=$(find "$work/out" -maxdepth 1 -name '*.deb')
[ -n "$deb" ] || fail "cpack made no .deb"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
# dpkg-shlibdeps's list: the libraries the game links, each by its Debian package.
names=$(sed 's/ ([^)]*)//g; s/, */\n/g' <<<"$depends")
for package in libc6 libstdc++6 libpng16-16 libsdl2-2.0-0 libsdl2-mixer-2.0-0; do
  grep -qxF "$package" <<<"$names" || fail "Depends lacks $package"
done

echo "== dpkg -i into $root"
dpkg --root="$root" --no-triggers -i "$deb" || fail "dpkg -i"
bin=$root/usr/bin/tapforge
[ -x "$bin" ] || fail "no usr/bin/tapforge"
for size in 16 22 24 32 48 64 128 256 512; do
  icon=$root/usr/share/icons/hicolor/${size}x${size}/apps/tapforge.png
  [ -s "$icon" ] || fail "no $size px icon"
  [ "$(od -An -tx1 -j16 -N8 "$icon" | tr -d ' \n')" = "$(printf '%08x%08x' "$size" "$size")" ] ||
    fail "the $size px icon has another size"
done

echo "== desktop-file-validate, appstreamcli validate"
desktop=$root/usr/share/applications/$id.desktop
metainfo=$root/usr/share/metainfo/$id.metainfo.xml
desktop-file-validate "$desktop" || fail "desktop-file-validate"
# No network here: the screenshots' addresses are checked for form, not fetched.
appstreamcli validate --no-net --explain "$metainfo" || fail "appstreamcli validate"
# The metadata against what the root holds: its launchable's menu entry and the icons.
appstreamcli validate-tree --no-net "$root" || fail "appstreamcli validate-tree"
grep -q "<image>.*/$(awk -F'\t' '!/^#/ { print $1; exit }' "$source/packaging/screenshots.tsv").png</image>" "$metainfo" ||
  fail "the metadata lacks the README's screenshots"

echo "== the installed game plays a scenario"
cmake -DBINARY="$bin" -DSCRIPT="$source/tests/scenarios/economy_shop.script" -DWORK="$work/scenario" \
      -P "$source/tests/RunScenario.cmake" || fail "the scenario's output differs"

echo "== the installed game draws its texts with its own fonts where the machine has none"
mkdir -p "$work/home" "$work/nofonts"
HOME=$work/home XDG_DATA_HOME=$work/nofonts XDG_DATA_DIRS=$work/nofonts \
  "$bin" --screenshot "$work/shot.png" --data-dir "$work/data" --seed 1 --clock 12:00 \
  --script "$source/tests/screens/midgame.script" >"$work/shot.log" 2>&1 || { cat "$work/shot.log"; fail "--screenshot"; }
if grep -qi "font" "$work/shot.log" "$work/data/tapforge.log" 2>/dev/null; then
  cat "$work/shot.log" "$work/data/tapforge.log"
  fail "the installed binary did not find its fonts"
fi

echo "== dpkg -r leaves nothing behind"
dpkg --root="$root" --no-triggers -r tapforge || fail "dpkg -r"
left=$(find "$root/usr" -type f 2>/dev/null | head -5 || true)
[ -z "$left" ] || fail "left after removal: $left"
echo "the package installs, plays, validates and goes"
