#!/usr/bin/env bash
# What `cmake --install` lays out plays from any folder, and its desktop entry is valid. Run from the build folder;
# any arguments are a command that runs the programs, such as an emulator for a cross build.
set -euo pipefail
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
unset DISPLAY WAYLAND_DISPLAY

cmake --install . --prefix "$prefix" >/dev/null
for file in bin/bonko bin/bonko-playtest share/bonko/assets/settings.json share/icons/hicolor/scalable/apps/bonko.svg; do
    [[ -e $prefix/$file ]] || { echo "$file was not installed"; exit 1; }
done
entry=$prefix/share/applications/bonko.desktop
desktop-file-validate "$entry"
grep -qx "Exec=$prefix/bin/bonko" "$entry" || { echo "The desktop entry does not start $prefix/bin/bonko"; exit 1; }

# Far from the build tree, the assets can only come from the prefix.
cd /
"$@" "$prefix/bin/bonko-playtest" - <<'PLAY'
until tappable buttonAccept
tap buttonAccept
until scene "Talking Mode"
expect tappable buttonPlay
PLAY
