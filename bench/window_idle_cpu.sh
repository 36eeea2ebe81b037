#!/usr/bin/env bash
# Idle cost of the window: the home screen, the screen Play leads to (the
# map) and a level whose tiles have come to
# rest, each left alone, beside a bare SDL2 loop that waits for events with a
# 16 ms timeout, all under one Xvfb server in the same run. Prints each one's
# share of one core and the game's ratio to the bare loop (targets: under 1 %,
# within 1.5 times).
#   bench/window_idle_cpu.sh [BUILD_DIR]   (default build/play)
set -euo pipefail
build=${1:-build/play}
game="$build/src/app/wordgame"
bare="$build/bench/bare_sdl_window"
for binary in "$game" "$bare"; do
  [ -x "$binary" ] || { echo "no $binary: build first" >&2; exit 1; }
done
if [ -z "${WINDOW_IDLE_UNDER_XVFB:-}" ]; then
  export WINDOW_IDLE_UNDER_XVFB=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$@"
fi
export SDL_AUDIODRIVER=dummy
seconds=10
data=$(mktemp -d)
pids=()
trap 'kill "${pids[@]}" 2>/dev/null || true; rm -rf "$data"' EXIT
hz=$(getconf CLK_TCK)
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
# The share of one core process $1 uses over the next $seconds seconds, in percent.
share() {
  local before after
  before=$(ticks "$1")
  sleep "$seconds"
  after=$(ticks "$1")
  awk -v t=$((after - before)) -v hz="$hz" -v s="$seconds" 'BEGIN { printf "%.2f", 100 * t / hz / s }'
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }'; }

"$bare" --idle &
pids+=($!)
sleep 2
bareShare=$(share "${pids[0]}")
kill "${pids[0]}"

# A later start (the first one's loading bar has stored the A/B group): Play is up after 1.4 seconds.
SDL_VIDEODRIVER=offscreen "$game" --data-dir "$data" --screenshot "$data/first.png" --after 9 2>/dev/null
"$game" --data-dir "$data" 2>/dev/null &
pids+=($!)
gamePid=${pids[1]}
sleep 5
homeShare=$(share "$gamePid")
# Play sits at (540, 630) of the 1080 x 1920 canvas: (270, 645) in the 540 x 960 window.
window=$(xdotool search --sync --onlyvisible --pid "$gamePid" | head -1)
xdotool mousemove --window "$window" 270 645 click 1
sleep 4 # the map is built at the first Play
mapShare=$(share "$gamePid")
onMap=$(grep -c '"word_play_click"' "$data/events.jsonl" || true)
level=$(grep -o '"status":"start","level":"[0-9]*"' "$data/events.jsonl" | tail -1 | grep -o '[0-9]*' || true)

kill "$gamePid"
wait "$gamePid" 2>/dev/null || true

# A level standing still: level 2 (no swipe tutorial) opened at once, left alone once its tiles have dropped.
"$game" --data-dir "$data" --level 2 2>/dev/null &
pids+=($!)
levelPid=${pids[2]}
sleep 6
levelShare=$(share "$levelPid")

echo "bare SDL2 loop (16 ms event wait): $bareShare % of one core over $seconds s"
echo "home screen: $homeShare % of one core ($(ratio "$homeShare" "$bareShare") x the bare loop)"
if [ "${onMap:-0}" -ge 1 ]; then
  where="the map"
  if [ -n "$level" ]; then
    where="level $level on the level screen"
  fi
  echo "after Play ($where): $mapShare % of one core ($(ratio "$mapShare" "$bareShare") x the bare loop)"
else
  echo "after Play: the click on Play did not arrive; not measured" >&2
  exit 1
fi
echo "level 2 standing still: $levelShare % of one core ($(ratio "$levelShare" "$bareShare") x the bare loop)"
