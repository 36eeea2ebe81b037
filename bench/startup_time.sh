#!/usr/bin/env bash
# Start-up cost: the time from launch to the first presented frame of the home
# screen, beside a bare SDL2 program that opens the same window, presents one
# frame and exits; both built with the same flags, run in turns, offscreen and
# under Xvfb. Each program says when its frame was up (monotonic clock); the
# game exits right after it. Prints the medians and the game's ratio to the
# bare program (target: within 1.5 times) for launch to first frame, and for
# the whole process's wall and CPU time (exit included).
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
import os, re, statistics, subprocess, sys, time
label, runs, game, bare, data = sys.argv[1], int(sys.argv[2]), *sys.argv[3:6]
env = dict(os.environ)
for setting in sys.argv[6:]:
    key, value = setting.split("=", 1)
    env[key] = value
commands = {
    "game": [game, "--data-dir", data, "--quit-after-first-frame"],
    "bare": [bare, "--one-frame"],
}
# Both print "first frame presented at N ns" on the monotonic clock, which is Python's too.
stamp = re.compile(rb"first frame presented at (\d+) ns")
first = {name: [] for name in commands}
whole = {name: [] for name in commands}
cpu = {name: [] for name in commands}
for _ in range(runs):
    for name, command in commands.items():
        launched = time.monotonic_ns()
        child = subprocess.Popen(command, env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        out = child.stdout.read()
        _, status, usage = os.wait4(child.pid, 0)
        whole[name].append((time.monotonic_ns() - launched) / 1e6)
        cpu[name].append(1000 * (usage.ru_utime + usage.ru_stime))
        found = stamp.search(out)
        if status != 0 or not found:
            sys.exit(f"{command[0]} failed ({status}) or did not say when its first frame was up")
        first[name].append((int(found.group(1)) - launched) / 1e6)
def line(what, values):
    game, bare = (statistics.median(values[name]) for name in ("game", "bare"))
    return f"{what} game {game:.1f} ms, bare SDL2 window {bare:.1f} ms, ratio {game / bare:.2f}"
print(f"{label}: launch to first frame: {line('', first).strip()}; "
      f"whole process: {line('', whole).strip()}; CPU: {line('', cpu).strip()} (medians of {runs})")
PY
}
measure "offscreen" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
# Under Xvfb the sound device is the machine's own (none here: SDL's fallback).
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c "$(declare -f measure); runs=$runs game=$game bare=$bare data=$data measure xvfb"
