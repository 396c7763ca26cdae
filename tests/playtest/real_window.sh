#!/usr/bin/env bash
# Plays the game in a window, by mouse and keyboard, from the splash through the name card.
set -euo pipefail
data=$(mktemp -d)
env -u SDL_VIDEODRIVER "$1/office-day" --data-dir "$data" --size 1280x720 2>"$data/log" &
game=$!
trap 'kill -KILL $game 2>/dev/null || true; rm -rf "$data"' EXIT

fail() {
    echo "$1" && tail "$data/log"
    exit 1
}

# repeat MOVE GOAL...: the game runs on the real clock, so a move is made until it has worked.
repeat() {
    local deadline=$((SECONDS + 120))
    until "${@:2}"; do
        ((SECONDS < deadline)) && kill -0 $game || fail "Never reached: ${*:2}"
        $1
        sleep 0.3
    done
}

has_loaded() { grep -qs "sceneLoaded.*$1" "$data/journal.jsonl"; }
has_name() { [[ $(sqlite3 "$data/prefs.sqlite" "SELECT value FROM prefs WHERE key = 'PlayerName'") == *J* ]]; }

press_play() { xdotool key Return; }
sign_in() {
    xdotool key Return keydown Up sleep 0.4 keyup Up
    xdotool mousemove 1133 560 click 1 sleep 0.8 # The action button.
    xdotool type J
    xdotool key Return
}

repeat true has_loaded MainMenu
timeout 60 xdotool search --sync --onlyvisible --name 'Office Day' windowmove 0 0 windowfocus --sync \
    || fail "The window never showed"
repeat press_play has_loaded Gameplay
repeat sign_in has_name

kill -TERM $game # Arrives as the window's quit event.
wait $game || fail "The game did not close cleanly."
! grep -i '^error' "$data/log"
