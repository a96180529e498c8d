#!/usr/bin/env bash
# Bad input gives one clear line and the right status. Run from the build folder; any arguments are a command that
# runs the programs, such as an emulator for a cross build.
set -u
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
export XDG_RUNTIME_DIR=$work
failures=0
game=("$@" ./bonko)
playtest=("$@" ./bonko-playtest)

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

check 0 "Bonko " "${game[@]}" --version
check 2 "--frobnicate" "${game[@]}" --frobnicate
check 2 "--size" "${game[@]}" --size 540
check 2 "Unknown scene" "${game[@]}" --scene Nowhere
check 2 "ads.fill: expected true or false" "${game[@]}" --settings "$work/wrong-type.json"
check 2 "adverts: unknown setting" "${game[@]}" --settings "$work/unknown-key.json"
check 2 "absent.json" "${game[@]}" --settings "$work/absent.json"
check 2 "save.keyTemplate: " "${game[@]}" --settings "$work/empty-key.json"
check 1 "Cannot write to the data folder" "${game[@]}" --data-dir /dev/null/bonko
check 1 "No usable graphics" "${game[@]}"
check 1 "Another copy" flock "$work/bonko/lock" "${game[@]}"

check 0 "" "${playtest[@]}" - <<<"wait 0.1"
check 1 "stdin:2: expect visible ghost" "${playtest[@]}" - <<<$'wait 0.1\nexpect visible ghost'
check 2 "unknown command" "${playtest[@]}" - <<<"dance"
exit $failures
