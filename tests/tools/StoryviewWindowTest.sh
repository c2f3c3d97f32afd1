#!/usr/bin/env bash
# storyview in a window on a virtual display: Escape skips the story to its end, even while a line is
# typed, and R plays it again.
#   StoryviewWindowTest.sh STORYVIEW CONTENT WORK
set -u
storyview=$1 content=$2 work=$3
log="$work/storyview-window.log"
mkdir -p "$work"

exec 3<> <(:)
Xvfb -displayfd 3 -screen 0 1024x768x24 >/dev/null 2>&1 &
xvfb=$!
read -r -t 10 display <&3 || { echo "no virtual display"; kill "$xvfb"; exit 1; }
export DISPLAY=":$display" SDL_AUDIODRIVER=dummy
"$storyview" --content "$content" opening --verbose >"$log" 2>&1 &
viewer=$!
finish() { kill "$viewer" 2>/dev/null; wait "$viewer" 2>/dev/null; kill "$xvfb"; wait "$xvfb" 2>/dev/null; }

# Waits up to ten seconds for the log to hold a line $2 times.
await() {
    for _ in $(seq 100); do
        [ "$(grep -c -- "$1" "$log")" -ge "$2" ] && return 0
        sleep 0.1
    done
    echo "the log never held '$1' $2 times:"; grep -v "^debug" "$log" | head -20
    finish; exit 1
}

await "prepareAndCheckScript: opening" 1
window=$(timeout 10 xdotool search --sync --name "storyview: opening" | head -1)
[ -n "$window" ] || { echo "no window"; finish; exit 1; }
# While the first line is typed, where the opening lets a key complete the line: Escape still skips.
await "text1 " 1
grep -q "opening is complete" "$log" && { echo "the story ended by itself"; finish; exit 1; }
xdotool key --window "$window" Escape
await "opening is complete" 1
xdotool key --window "$window" r
await "prepareAndCheckScript: opening" 2
finish
