#!/usr/bin/env python3
"""Plays shipped levels of every edition through the headless driver, twice
with the same seed, and checks that both runs give the same states: it starts
each level, waits until the board rests, swipes a remaining theme word it can
see in a straight line (hidden tiles read "?"), and goes on until no theme word
remains. (tools/levels/level_bot.py plays every level once.)

usage: same_seed_same_states.py SIM CONTENT_DIR [LEVELS]   LEVELS like 1-3,30-34 (default: all)"""

import json
import os
import re
import subprocess
import sys
import tempfile

EDITIONS = {"English": 0, "German": 1, "French": 2, "Spanish": 3, "Bible": 4}


class Driver:
    def __init__(self, sim, data_dir, language):
        self.process = subprocess.Popen([sim, "--data-dir", data_dir, "--seed", "5", "--language-type", str(language)],
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                        text=True)

    def send(self, command):
        self.process.stdin.write(json.dumps(command) + "\n")
        self.process.stdin.flush()
        answer = json.loads(self.process.stdout.readline())
        if not answer.get("ok"):
            raise RuntimeError(f"{command} -> {answer}")
        return answer

    def close(self):
        self.process.stdin.write('{"op":"quit"}\n')
        self.process.stdin.close()
        self.process.wait(timeout=30)


def find_word(columns, words):
    """The first remaining word that reads straight on the board: (word, from, to)."""
    for word in words:
        letters = list(word)
        n = len(letters)
        for x, column in enumerate(columns):
            for y in range(len(column)):
                for dx, dy in ((0, 1), (0, -1), (1, 0), (-1, 0)):
                    cells = [(x + dx * k, y + dy * k) for k in range(n)]
                    if all(0 <= cx < len(columns) and 0 <= cy < len(columns[cx]) for cx, cy in cells) and \
                            [columns[cx][cy] for cx, cy in cells] == letters:
                        return word, list(cells[0]), list(cells[-1])
    return None


def settle(driver, level, seconds):
    for _ in range(40):
        driver.send({"op": "advance", "seconds": seconds})
        seconds = 0.5
        state = driver.send({"op": "state"})["state"]
        if not state["board"]["moving"]:
            return state
    raise RuntimeError(f"level {level}: the board never came to rest")


def play_edition(sim, levels, language):
    trace = []
    with tempfile.TemporaryDirectory(prefix="wordgame-bot-") as data_dir:
        driver = Driver(sim, data_dir, language)
        try:
            for level in levels:
                driver.send({"op": "start-level", "level": level})
                state = settle(driver, level, 2.5)
                while state["remainingWords"]:
                    found = find_word(state["board"]["columns"], state["remainingWords"])
                    if found is None:
                        raise RuntimeError(f"level {level}: no remaining word in a line on {state['board']['columns']}"
                                           f" (remaining {state['remainingWords']})")
                    word, start, end = found
                    answer = driver.send({"op": "swipe", "from": start, "to": end})
                    if answer["verdict"] != "theme word" or answer["text"] != word:
                        raise RuntimeError(f"level {level}: swiping {word} gave {answer}")
                    state = settle(driver, level, 1.2)
                    trace.append((level, word, state["board"]["columns"], state["tiles"]))
                if not state["board"]["won"]:
                    raise RuntimeError(f"level {level}: every word found but the level is not won")
        finally:
            driver.close()
    return trace


def main():
    if len(sys.argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    sim, content = sys.argv[1], sys.argv[2]
    wanted = None
    if len(sys.argv) > 3:
        wanted = set()
        for part in sys.argv[3].split(","):
            low, _, high = part.partition("-")
            wanted.update(range(int(low), int(high or low) + 1))
    failures = 0
    for edition in EDITIONS:
        folder = os.path.join(content, edition, "_LevelData")
        levels = sorted(int(m.group(1)) for name in os.listdir(folder)
                        if (m := re.fullmatch(r"level(\d+)_Default\.json", name)))
        levels = [level for level in levels if wanted is None or level in wanted]
        try:
            first = play_edition(sim, levels, EDITIONS[edition])
            second = play_edition(sim, levels, EDITIONS[edition])
            if first != second:
                raise RuntimeError("two runs with the same seed differ")
            print(f"{edition}: {len(levels)} levels cleared, {len(first)} words, the same on both runs")
        except RuntimeError as problem:
            failures += 1
            print(f"{edition}: {problem}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
