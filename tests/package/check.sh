#!/usr/bin/env bash
# The Debian package, checked as a packager would: made by CPack from the install rules,
# lintian with no errors or warnings, its AppStream metadata and desktop entry valid, its
# dependencies found, and the game unpacked into a scratch root running headless on the
# data it brought, which also makes the screenshots the metadata names.
#   tests/package/check.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
source=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "package check: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" > "$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; fail "cpack failed"; }
deb=$(ls "$work"/out/*.deb)

# Warnings fail too: one accepted would be suppressed here by its tag and explained in README.
lintian --fail-on error,warning --no-tag-display-limit "$deb" > "$work/lintian.log" 2>&1 ||
    { cat "$work/lintian.log" >&2; fail "lintian found errors or warnings"; }

depends=$(dpkg-deb -f "$deb" Depends)
for needed in libc6 libsdl2-2.0-0 libsdl2-mixer-2.0-0; do
    [[ ", $depends," == *", $needed"[\ ,]* ]] || fail "Depends lacks $needed: $depends"
done

root=$work/root
dpkg -x "$deb" "$root"
# The soundfont the program synthesises songs with comes from a package it depends on.
for font in $(strings -a "$root/usr/games/taltrix" | grep -o '/usr/share/[^"]*\.sf[23]' | sort -u); do
    owner=$(dpkg-query -S "$font" | cut -d: -f1)
    [[ ", $depends," == *", $owner"[\ ,]* ]] || fail "Depends lacks $owner, the package of $font"
done
metainfo=$root/usr/share/metainfo/io.github.taltrix.Taltrix.metainfo.xml
appstreamcli validate --no-net "$metainfo" || fail "the AppStream metadata is not valid"
desktop-file-validate "$root/usr/share/applications/io.github.taltrix.Taltrix.desktop" ||
    fail "the desktop entry is not valid"

# The game, from where the package put it, finds the data the package brought.
game=$root/usr/games/taltrix
"$game" --headless --user-dir "$work/user" --start-game --until-ms 3000 --stats "$work/stats.json" > "$work/game.log" 2>&1 ||
    { cat "$work/game.log" >&2; fail "the packaged game did not run"; }
grep -Eq '"gameFrames": [1-9]' "$work/stats.json" || { cat "$work/game.log" >&2; fail "the packaged game played no frame"; }

# The screenshots the metadata names are the ones the screenshot script makes, 640 x 480.
"$source/packaging/screenshots.sh" "$game" "$work/shots"
named=$(sed -n 's|.*<image[^>]*>.*/\([^/<]*\)</image>.*|\1|p' "$metainfo" | sort)
made=$(cd "$work/shots" && ls | sort)
[ "$named" == "$made" ] || fail "the metadata names [$named] but the screenshot script makes [$made]"
for png in "$work"/shots/*.png; do
    size=$(od -An -tu1 -j16 -N8 "$png" | tr -s ' ')
    [ "$size" == " 0 0 2 128 0 0 1 224" ] || fail "$(basename "$png") is not 640 x 480"
done
echo "package check: $(basename "$deb") is clean"
