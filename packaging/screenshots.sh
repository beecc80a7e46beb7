#!/usr/bin/env bash
# Makes the screenshots the AppStream metadata shows, with the game's own headless runs:
#   packaging/screenshots.sh TALTRIX OUTDIR [ARGS...]
# writes OUTDIR/level.png, menu.png and controls.png (640 x 480); ARGS go to every run (for
# example --data DIR). Publish them where the metadata's screenshot addresses point.
set -euo pipefail
game=$1
out=$2
shift 2
mkdir -p "$out"
user=$(mktemp -d)
trap 'rm -rf "$user"' EXIT

# shot NAME UNTIL_MS SCRIPT [ARGS...]: one run, its last frame kept.
shot() {
    local name=$1 until=$2 script=$3
    shift 3
    printf '%b' "$script" > "$user/$name.script"
    "$game" --headless --user-dir "$user/$name" --script "$user/$name.script" --until-ms "$until" \
        --screenshot "$out/$name.png" "$@" "${extra[@]}" > /dev/null
}

extra=("$@")
# The first level with the ball on its way, the autoplay at the pad.
shot level 9000 '' --start-game --autoplay
# The main menu with its box open.
shot menu 1600 '700 tap RETURN\n' --skip-intro
# The controls, opened from the options.
shot controls 3400 '700 tap RETURN\n1500 tap DOWN\n1700 tap DOWN\n1900 tap DOWN\n2100 tap RETURN\n3200 tap C\n' --skip-intro
