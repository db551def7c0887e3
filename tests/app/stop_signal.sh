#!/bin/sh
# A headless run sent SIGTERM or SIGINT ($2) quits through the normal path: it prints its summary,
# exits 0 well before its frames run out, and leaves its data folder unlocked for the next launch.
wayside="$1"
signal="$2"
dir=$(mktemp -d) || exit 1
trap 'rm -rf "$dir"' EXIT
"$wayside" --headless --frames 100000000 --data-dir "$dir" >"$dir/out" 2>"$dir/err" &
pid=$!
# Wait (at most 10 s) for the run to claim its folder, so the signal meets a running game.
tries=0
while [ ! -e "$dir/wayside.db" ] && [ $tries -lt 100 ]; do sleep 0.1; tries=$((tries + 1)); done
sleep 0.2
kill -s "$signal" "$pid"
wait "$pid"
rc=$?
cat "$dir/out"
[ $rc -eq 0 ] || { echo "exit code $rc"; cat "$dir/err"; exit 1; }
grep -q "^scene=.* frames=[0-9]* money=" "$dir/out" || { echo "no summary line"; exit 1; }
flock -n "$dir/wayside.lock" true || { echo "the folder is still locked"; exit 1; }
