#!/usr/bin/env bash
# Bad input gives one clear line and the right status. Run from the build folder.
set -u
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
export XDG_RUNTIME_DIR=$work
failures=0

check() { # STATUS TEXT COMMAND...
    local output status
    output=$(timeout 120 "${@:3}" 2>&1)
    status=$?
    if [[ $status != "$1" || $output != *"$2"* || $output == *$'\n'* ]]; then
        echo "${*:3}: wanted status $1 and one line with '$2'; got status $status and: $output"
        failures=1
    fi
}

echo '{"ads": {"fill": "yes"}}' >"$work/wrong-type.json"
echo '{"adverts": {}}' >"$work/unknown-key.json"
echo '{"save": {"keyTemplate": ""}}' >"$work/empty-key.json"

check 0 "Bonko " ./bonko --version
check 2 "--frobnicate" ./bonko --frobnicate
check 2 "--size" ./bonko --size 540
check 2 "Unknown scene" ./bonko --scene Nowhere
check 2 "ads.fill: expected true or false" ./bonko --settings "$work/wrong-type.json"
check 2 "adverts: unknown setting" ./bonko --settings "$work/unknown-key.json"
check 2 "absent.json" ./bonko --settings "$work/absent.json"
check 2 "save.keyTemplate: " ./bonko --settings "$work/empty-key.json"
check 1 "Cannot write to the data folder" ./bonko --data-dir /dev/null/bonko
check 1 "No usable graphics" ./bonko
check 1 "Another copy" flock "$work/bonko/lock" ./bonko

check 0 "" ./bonko-playtest - <<<"wait 0.1"
check 1 "stdin:2: expect visible ghost" ./bonko-playtest - <<<$'wait 0.1\nexpect visible ghost'
check 2 "unknown command" ./bonko-playtest - <<<"dance"
exit $failures
