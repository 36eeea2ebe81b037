#!/usr/bin/env bash
# The idle window's CPU use: starts the demo under Xvfb, lets it settle, and
# reports the share of one core it used over the next 10 seconds.
#   bench/window_idle_cpu.sh [BUILD_DIR]   (default build/play)
set -euo pipefail
build=${1:-build/play}
binary="$build/src/app/wordgame"
[ -x "$binary" ] || { echo "no $binary: build first" >&2; exit 1; }
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x1024x24" "$binary" --demo --data-dir "$data" &
runner=$!
sleep 4   # start-up, the demo's opening tween
pid=$(pgrep -n -f "^$binary --demo --data-dir $data" || true)
[ -n "$pid" ] || { echo "the window did not start" >&2; kill "$runner" 2>/dev/null; exit 1; }
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
hz=$(getconf CLK_TCK)
before=$(ticks "$pid")
sleep 10
after=$(ticks "$pid")
kill "$pid"
wait "$runner" 2>/dev/null || true
awk -v t=$((after - before)) -v hz="$hz" 'BEGIN { printf "idle window: %.2f %% of one core over 10 s\n", 100 * t / hz / 10 }'
