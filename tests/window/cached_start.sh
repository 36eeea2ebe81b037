#!/usr/bin/env bash
# A later start draws its first frame from the picture cache (the pictures kept
# shrunk for the window) exactly as a start that decodes the PNGs afresh: same
# pixels, same colours, the same covered layers left out.
#   cached_start.sh WORDGAME_BINARY OUT_DIR
set -euo pipefail
binary=$1
out=$2
rm -rf "$out"
mkdir -p "$out"
# The graphics drivers SDL loads and unloads at run time leave allocations the
# leak checker cannot name; our own code's leaks are checked by the unit tests.
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
first_frame() {
  "$binary" --data-dir "$out/data" --size 540x960 --no-sound --screenshot "$out/$1.png" --after 0
}
first_frame installed # a first start: the store and the cache are made
first_frame cached    # a later start: the home screen's pictures come from the cache
entries=("$out"/data/cache/pictures/*.px)
[ -f "${entries[0]}" ] || { echo "no picture was kept in the cache" >&2; exit 1; }
rm -rf "$out/data/cache"
first_frame decoded # the same later start, decoding the PNGs
cmp "$out/cached.png" "$out/decoded.png" || { echo "the cached start draws another first frame" >&2; exit 1; }
