#!/usr/bin/env python3
"""Screenshots of the level screen part-way through a level.

Plays a level in the headless driver, finds the first theme words that lie
straight on the board and swipes them, writes those driver commands to a
script, then starts the window on the same script and saves its picture.

usage: level_screenshot.py BUILD_DIR OUT.png [--edition N] [--level L]
                           [--words K] [--size WxH] [--tips T] [--prop-hints P]

--tips and --prop-hints then press the tip and the prop-hint buttons that many
times (the prop-hint button is offered as after its tutorial).
"""
import argparse
import json
import os
import subprocess
import sys
import tempfile


class Sim:
    def __init__(self, sim, data_dir, edition, size):
        self.process = subprocess.Popen(
            [sim, "--data-dir", data_dir, "--seed", "1", "--language-type", str(edition), "--size", size],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, encoding="utf-8")
        self.sent = []

    def send(self, command, keep=True):
        self.process.stdin.write(json.dumps(command) + "\n")
        self.process.stdin.flush()
        answer = json.loads(self.process.stdout.readline())
        if not answer.get("ok"):
            raise RuntimeError(f"{command}: {answer}")
        if keep:
            self.sent.append(command)
        return answer

    def quit(self):
        self.send({"op": "quit"}, keep=False)
        self.process.wait(timeout=30)


def straight_cells(columns, word):
    """The first and last cell of `word` read straight on the board, or None."""
    letters = list(word)
    height = max((len(c) for c in columns), default=0)

    def at(c, r):
        if 0 <= c < len(columns) and 0 <= r < len(columns[c]):
            return columns[c][r]
        return None

    for c in range(len(columns)):
        for r in range(height):
            for dc, dr in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                if all(at(c + dc * i, r + dr * i) == letters[i] for i in range(len(letters))):
                    end = len(letters) - 1
                    return [c, r], [c + dc * end, r + dr * end]
    return None


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("out")
    parser.add_argument("--edition", type=int, default=0)
    parser.add_argument("--level", type=int, default=1)
    parser.add_argument("--words", type=int, default=2)
    parser.add_argument("--size", default="1080x1920")
    parser.add_argument("--tips", type=int, default=0)
    parser.add_argument("--prop-hints", type=int, default=0)
    args = parser.parse_args()

    sim_path = os.path.join(args.build, "src/app/wordgame-sim")
    window_path = os.path.join(args.build, "src/app/wordgame")
    with tempfile.TemporaryDirectory(prefix="wordgame-shot-") as folder:
        sim = Sim(sim_path, os.path.join(folder, "sim"), args.edition, args.size)
        sim.send({"op": "advance", "seconds": 9})
        if args.prop_hints:
            sim.send({"op": "store", "set": {"propHintNewGuide": 1}})
        sim.send({"op": "start-level", "level": args.level})
        sim.send({"op": "advance", "seconds": 3})
        for _ in range(args.words):
            state = sim.send({"op": "state"}, keep=False)["state"]
            found = None
            for word in state.get("remainingWords", []):
                found = straight_cells(state["board"]["columns"], word)
                if found:
                    break
            if not found:
                break
            sim.send({"op": "swipe", "from": found[0], "to": found[1]})
            sim.send({"op": "advance", "seconds": 2.5})
        buttons = "InGameCanvas/GamePanel/DownPanel/HintButtons/"
        for name, presses in (("TipsButton", args.tips), ("PropHintButton", args.prop_hints)):
            for _ in range(presses):
                sim.send({"op": "tap", "path": buttons + name})
                sim.send({"op": "advance", "seconds": 0.5})
        sim.quit()
        script = os.path.join(folder, "script.jsonl")
        with open(script, "w", encoding="utf-8") as out:
            for command in sim.sent:
                out.write(json.dumps(command) + "\n")
        environment = dict(os.environ)
        environment.setdefault("SDL_VIDEODRIVER", "offscreen")
        result = subprocess.run(
            [window_path, "--data-dir", os.path.join(folder, "window"), "--seed", "1", "--language-type",
             str(args.edition), "--size", args.size, "--no-sound", "--script", script, "--screenshot", args.out,
             "--after", "0"], env=environment)
        return result.returncode


if __name__ == "__main__":
    sys.exit(main())
