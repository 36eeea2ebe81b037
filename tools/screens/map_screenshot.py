#!/usr/bin/env python3
"""Screenshots of the level map.

Writes driver commands that press Play, bring the player to an unlock level
(the level is started and left, so the map comes back to it), scroll the map
and open the chapter list if asked, then starts the window on that script and
saves its picture.

usage: map_screenshot.py BUILD_DIR OUT.png [--edition N] [--unlock L]
                         [--scroll DY] [--chapters] [--size WxH]
"""
import argparse
import json
import os
import subprocess
import sys
import tempfile


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("out")
    parser.add_argument("--edition", type=int, default=0)
    parser.add_argument("--unlock", type=int, default=1)
    parser.add_argument("--scroll", type=float, default=0)
    parser.add_argument("--chapters", action="store_true", help="open the chapter list")
    parser.add_argument("--size", default="1080x1920")
    args = parser.parse_args()

    commands = [{"op": "advance", "seconds": 9},
                {"op": "tap", "path": "HomeCanvas/HomePage/PlayButton"},
                {"op": "advance", "seconds": 1}]
    if args.unlock > 1:
        commands += [{"op": "start-level", "level": args.unlock}, {"op": "advance", "seconds": 3},
                     # The map comes back centred on the level played.
                     {"op": "leave"}, {"op": "advance", "seconds": 8}]
    if args.scroll:
        commands += [{"op": "scroll", "dy": args.scroll}, {"op": "advance", "seconds": 1}]
    if args.chapters:
        commands += [{"op": "tap", "path": "MapCanvas/LevelMap/LevelButtons/MapButton"},
                     {"op": "advance", "seconds": 1}]
    window = os.path.join(args.build, "src/app/wordgame")
    with tempfile.TemporaryDirectory(prefix="wordgame-map-shot-") as folder:
        script = os.path.join(folder, "script.jsonl")
        with open(script, "w", encoding="utf-8") as out:
            out.writelines(json.dumps(c) + "\n" for c in commands)
        env = dict(os.environ)
        env.setdefault("SDL_VIDEODRIVER", "offscreen")
        result = subprocess.run(
            [window, "--data-dir", os.path.join(folder, "data"), "--seed", "1", "--no-sound",
             "--language-type", str(args.edition), "--size", args.size, "--script", script,
             "--screenshot", args.out, "--after", "1"],
            env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, timeout=300)
        for line in result.stderr.splitlines():
            if '"ok":false' in line:
                print(line, file=sys.stderr)
        if result.returncode != 0:
            print(result.stderr[-2000:], file=sys.stderr)
            return result.returncode
    return 0


if __name__ == "__main__":
    sys.exit(main())
