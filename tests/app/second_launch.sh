#!/bin/sh
# A launch on a data folder another game holds says so and exits 1, leaving the folder alone.
wayside="$1"
dir=$(mktemp -d) || exit 1
trap 'rm -rf "$dir"' EXIT
# flock(1) holds the folder's lock, as a running game does, while the second launch starts.
flock "$dir/wayside.lock" "$wayside" --headless --frames 1 --data-dir "$dir" 2>"$dir/err"
rc=$?
cat "$dir/err"
[ $rc -eq 1 ] || { echo "exit code $rc"; exit 1; }
grep -q "another Wayside is already running on $dir" "$dir/err" || { echo "no clear line"; exit 1; }
[ ! -e "$dir/wayside.db" ] || { echo "it opened the database anyway"; exit 1; }
