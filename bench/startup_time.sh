#!/usr/bin/env bash
# Start-up cost: the time from launch to the first presented frame of the home
# screen (the game exits right after it), beside a bare SDL2 program that opens
# the same window, presents one frame and exits; both built with the same
# flags, run in turns, offscreen and under Xvfb. Prints the medians and the
# game's ratio to the bare program (target: within 1.5 times), for the wall
# time and, steadier on a busy machine, the CPU time of each process.
#   bench/startup_time.sh [BUILD_DIR] [RUNS]   (default build/play, 15)
set -euo pipefail
build=${1:-build/play}
runs=${2:-15}
game="$build/src/app/wordgame"
bare="$build/bench/bare_sdl_window"
for binary in "$game" "$bare"; do
  [ -x "$binary" ] || { echo "no $binary: build first" >&2; exit 1; }
done
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
# A player's later start: the store and the A/B group exist already.
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$game" --data-dir "$data" --screenshot "$data/first.png" --after 9 2>/dev/null

measure() { # label, then the environment prefix for both programs
  local label=$1
  shift
  python3 - "$label" "$runs" "$game" "$bare" "$data" "$@" <<'PY'
import os, statistics, subprocess, sys, time
label, runs, game, bare, data = sys.argv[1], int(sys.argv[2]), *sys.argv[3:6]
env = dict(os.environ)
for setting in sys.argv[6:]:
    key, value = setting.split("=", 1)
    env[key] = value
commands = {
    "game": [game, "--data-dir", data, "--quit-after-first-frame"],
    "bare": [bare, "--one-frame"],
}
times = {name: [] for name in commands}
cpu = {name: [] for name in commands}
for _ in range(runs):
    for name, command in commands.items():
        start = time.perf_counter()
        child = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        _, status, usage = os.wait4(child.pid, 0)
        times[name].append(time.perf_counter() - start)
        cpu[name].append(usage.ru_utime + usage.ru_stime)
        if status != 0:
            sys.exit(f"{command[0]} failed ({status})")
ms = {name: 1000 * statistics.median(values) for name, values in times.items()}
cpu_ms = {name: 1000 * statistics.median(values) for name, values in cpu.items()}
print(f"{label}: wall game {ms['game']:.1f} ms, bare SDL2 window {ms['bare']:.1f} ms, ratio {ms['game'] / ms['bare']:.2f}; "
      f"CPU game {cpu_ms['game']:.1f} ms, bare {cpu_ms['bare']:.1f} ms, ratio {cpu_ms['game'] / cpu_ms['bare']:.2f} "
      f"(medians of {runs})")
PY
}
measure "offscreen" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
# Under Xvfb the sound device is the machine's own (none here: SDL's fallback).
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c "$(declare -f measure); runs=$runs game=$game bare=$bare data=$data measure xvfb"
