#!/usr/bin/env bash
# The game's warm-up copy draws the first scene into the rasteriser's cache, on a data folder of its own that it
# removes. Run from the build folder; any arguments are a command that runs the game, such as an emulator.
set -u
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work/data TMPDIR=$work/tmp MESA_SHADER_CACHE_DIR=$work/shaders XDG_RUNTIME_DIR=$work
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
mkdir -p "$TMPDIR"
game=("$@" ./bonko)
fail() {
    echo "$1"
    exit 1
}

timeout 600 "${game[@]}" --warm-up || fail "the warm-up ended with status $?"
# The renderer's own programs alone make a few entries; each kind of draw of the home's opening makes more.
entries=$(find "$MESA_SHADER_CACHE_DIR" -type f | wc -l)
((entries >= 20)) || fail "the warm-up left $entries entries in the rasteriser's cache"
[[ -z $(ls -A "$TMPDIR") ]] || fail "the warm-up left its data folder behind"
[[ ! -e $XDG_DATA_HOME/bonko ]] || fail "the warm-up touched the player's data folder"

# Stopped as the game stops it, the copy still removes its data folder.
"${game[@]}" --warm-up &
copy=$!
for _ in $(seq 600); do
    [[ -n $(ls -A "$TMPDIR") ]] && break
    sleep 0.1
done
[[ -n $(ls -A "$TMPDIR") ]] || fail "the warm-up made no data folder"
kill -TERM $copy
wait $copy
[[ -z $(ls -A "$TMPDIR") ]] || fail "a stopped warm-up left its data folder behind"
