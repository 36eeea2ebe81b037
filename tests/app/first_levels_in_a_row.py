#!/usr/bin/env python3
# A new player's first twelve levels in a row, through Play and the map, in every edition: once
# level 1's lesson is over nothing of it is left over the board (also on the win panels); the theme
# and the count of words found are on screen at the start and after every word; no tile is covered
# or out of place.
#   first_levels_in_a_row.py WORDGAME_SIM [WIDTHxHEIGHT]
import json, subprocess, sys, tempfile
sim = sys.argv[1]
size = sys.argv[2] if len(sys.argv) > 2 else "1080x1920"
OVERLAY = ("InGameCanvas/GamePanel/LetterPanel/NewGuidPanel", "InGameCanvas/GamePanel/LetterPanel/NewHandPanel",
           "InGameCanvas/GamePanel/RemindPanelSwipe")
failures = 0
for edition in range(5):
    d = tempfile.mkdtemp()
    p = subprocess.Popen([sim, "--data-dir", d, "--seed", "1", "--language-type", str(edition), "--size", size],
                         stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    def send(c):
        p.stdin.write(json.dumps(c) + "\n"); p.stdin.flush()
        a = json.loads(p.stdout.readline())
        if not a.get("ok"): raise RuntimeError(f"{c}: {a}")
        return a
    problems = []
    def check(tag, lesson_over=True):
        s = send({"op": "state"})["state"]
        sh = s["shell"] or {}
        total = len(s["remainingWords"]) + len(s["foundWords"])
        if not sh.get("themeCaption"):
            problems.append(f"{tag}: no theme caption")
        if sh.get("wordCount") != f"{len(s['foundWords'])} / {total}":
            problems.append(f"{tag}: count {sh.get('wordCount')!r}, found {len(s['foundWords'])} of {total}")
        if lesson_over and any(n in OVERLAY for n in s["nodes"]):
            problems.append(f"{tag}: lesson overlay left")
        if s["board"]["misplaced"]:
            problems.append(f"{tag}: misplaced {s['board']['misplaced']}")
        return s
    send({"op": "advance", "seconds": 9})
    send({"op": "tap", "path": "HomeCanvas/HomePage/PlayButton"})
    send({"op": "advance", "seconds": 1})
    for level in range(1, 13):
        s = send({"op": "state"})["state"]
        if s["screen"] == "map":
            for attempt in range(6):
                try:
                    send({"op": "tap-level", "level": level}); break
                except RuntimeError:
                    if attempt == 5: raise
                    send({"op": "advance", "seconds": 3})
        send({"op": "advance", "seconds": 3})
        s = check(f"L{level} start", lesson_over=level > 1)
        while s["remainingWords"] and len(s["remainingWords"]) > 1:
            send({"op": "solve-word"})
            send({"op": "advance", "seconds": 2.5})
            s = check(f"L{level} after {s['remainingWords'][0]}")
        send({"op": "solve-word", "all": True})
        send({"op": "advance", "seconds": 8})
        s = send({"op": "state"})["state"]
        if any(n in OVERLAY for n in s["nodes"]):
            problems.append(f"L{level} win: lesson overlay left")
        send({"op": "next"})
        send({"op": "advance", "seconds": 2})
    print(f"edition {edition} at {size}: {'clean' if not problems else problems}")
    failures += bool(problems)
    send({"op": "quit"})
sys.exit(1 if failures else 0)
