#!/usr/bin/env bash
# Starts the window offscreen on the demo scene (or the game's home screen),
# saves a screenshot and checks that it has the requested size and is not blank.
#   window_smoke.sh WORDGAME_BINARY OUT_DIR WIDTHxHEIGHT [demo | home LANGUAGE_TYPE]
set -euo pipefail
binary=$1
out=$2
size=$3
scene=${4:-demo}
mkdir -p "$out"
if [ "$scene" = demo ]; then
  shot="$out/demo-$size.png"
  what=(--demo)
else
  # A first start: the home screen with its loading bar.
  shot="$out/home-$5-$size.png"
  what=(--language-type "$5")
  rm -rf "$out/data-$5"
fi
rm -f "$shot"
# The graphics drivers SDL loads and unloads at run time leave allocations the
# leak checker cannot name; our own code's leaks are checked by the unit tests.
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
  "$binary" "${what[@]}" --data-dir "$out/data${5:+-$5}" --size "$size" --screenshot "$shot" --after "${6:-1.5}"
python3 - "$shot" "$size" <<'PY'
import struct, sys, zlib
path, size = sys.argv[1], sys.argv[2]
want_w, want_h = (int(v) for v in size.split("x"))
data = open(path, "rb").read()
assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
at, idat, header = 8, b"", None
while at < len(data):
    length, kind = struct.unpack(">I4s", data[at:at + 8])
    body = data[at + 8:at + 8 + length]
    if kind == b"IHDR":
        header = struct.unpack(">IIBBBBB", body)
    elif kind == b"IDAT":
        idat += body
    at += 12 + length
width, height, depth, colour = header[:4]
assert (width, height) == (want_w, want_h), f"size {width}x{height}, wanted {size}"
assert depth == 8 and colour in (2, 6), f"unexpected PNG format {depth}/{colour}"
bpp = 4 if colour == 6 else 3
raw = zlib.decompress(idat)
stride = width * bpp
rows, prev, at = [], bytearray(stride), 0
for _ in range(height):
    kind, line = raw[at], bytearray(raw[at + 1:at + 1 + stride])
    at += 1 + stride
    for i in range(stride):
        left = line[i - bpp] if i >= bpp else 0
        up, corner = prev[i], prev[i - bpp] if i >= bpp else 0
        if kind == 1: line[i] = (line[i] + left) & 255
        elif kind == 2: line[i] = (line[i] + up) & 255
        elif kind == 3: line[i] = (line[i] + (left + up) // 2) & 255
        elif kind == 4:
            p = left + up - corner
            pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
            line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
    rows.append(bytes(line))
    prev = line
counts = {}
for y in range(0, height, 4):
    row = rows[y]
    for x in range(0, width, 4):
        pixel = row[x * bpp:x * bpp + 3]
        counts[pixel] = counts.get(pixel, 0) + 1
total = sum(counts.values())
common = max(counts.values())
assert len(counts) >= 16, f"only {len(counts)} colours: blank screen?"
assert total - common >= total * 0.05, "almost every pixel has the same colour: blank screen?"
print(f"{path}: {width}x{height}, {len(counts)} colours, {100 * (total - common) / total:.0f}% not background")
PY
