#!/usr/bin/env bash
# What scripts rely on: the exit codes, the closing line and the data folder's files.
set -uo pipefail
programs=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch" || exit

# expect CODE TEXT PROGRAM ARGUMENTS...: it ends with CODE, having printed TEXT. A PROGRAM without
# a folder is one of those built.
expect() {
    local program=$3
    [[ $program == */* ]] || program=$programs/$program
    "$program" "${@:4}" >output 2>&1
    local code=$?
    ((code == $1)) && grep -qF -- "$2" output && return
    echo "${*:3}: wanted exit code $1 and '$2', got $code and:" && tail output
    exit 1
}

echo '{"max": ' >broken.json
echo '{"onlin": false, "offline": [[5, 2]]}' >misspelt.json
for program in office-day playtest; do
    expect 2 --frobnicate "$program" --frobnicate
    expect 2 --size "$program" --size 12x
    expect 2 broken.json "$program" --services broken.json
    expect 2 '"offline[0]" must be' "$program" --services misspelt.json
done
expect 2 --claim playtest --claim triple
expect 2 --local-time playtest --local-time 2026-02-30T09:00:00
expect 2 --seed playtest --seed -1
expect 2 --seed playtest --seed 18446744073709551616
touch plain-file
expect 2 --screenshots playtest --screenshots plain-file/pictures

# A game that cannot start still ends with its closing line.
mkdir damaged && cp "$programs/playtest" damaged/ && cp -rL "$programs/assets" damaged/
head -c 1000 "$programs/assets/models/office.glb" >damaged/assets/models/office.glb
expect 1 '{"finished":false,"reason":"cannot load' damaged/playtest

expect 0 '{"finished":true,"days":1,"objectives":20,"tasks":44,"coins":600,' playtest --data-dir data
[[ $(sqlite3 data/prefs.sqlite "SELECT value FROM prefs WHERE key = 'Coins'") == 600 ]] || exit 1
expect 0 '"days":0,"objectives":0,"tasks":0,"coins":600,' playtest --data-dir data --until menu
grep -q MainMenu data/journal.jsonl && ! grep -q Gameplay data/journal.jsonl
