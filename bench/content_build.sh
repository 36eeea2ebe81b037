#!/usr/bin/env bash
# Times a clean build of the art and sounds (targets wordgame_art, wordgame_sounds) in a
# scratch build folder, then a rebuild with nothing changed. Target: a clean build well
# under a minute on two cores (JOBS=2, the default here), a no-change rebuild under a second.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="${JOBS:-2}"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cmake -S . -B "$scratch" -G Ninja -DCMAKE_BUILD_TYPE=Release -DWORDGAME_BENCH=OFF -DWORDGAME_WERROR=ON >/dev/null
now() { date +%s.%N; }
t0=$(now)
cmake --build "$scratch" -j "$jobs" --target wordgame_art >/dev/null
t1=$(now)
cmake --build "$scratch" -j "$jobs" --target wordgame_sounds >/dev/null
t2=$(now)
cmake --build "$scratch" -j "$jobs" --target wordgame_art wordgame_sounds >/dev/null
t3=$(now)
awk -v a="$t0" -v b="$t1" -v c="$t2" -v d="$t3" -v j="$jobs" 'BEGIN {
  printf "content build (-j%s): art %.1f s, sounds (compile + synthesise) %.1f s, no-change rebuild %.2f s\n",
         j, b - a, c - b, d - c }'
