#!/usr/bin/env python3
"""Plays levels through the headless driver the way a player does: looks at the
board, finds a theme word still to find lying straight along a column or a row
(forwards or backwards, never through a hidden tile), swipes it from its first
letter to its last (after pressing Play on the home screen, as a player starts), waits for the tiles to rest, and goes on until the level is
won or no word can be swiped any more (stuck).

    level_bot.py SIM [--edition NAME ...] [--levels 1-20,57] [--sample N] [--seed S]

Without --levels it plays every level of each edition (its TotalLevel, read
from the driver's level op until a level has no words); --sample N plays the
first three levels, the last and N - 4 picked by the seed in between. One
driver process per edition plays its levels in order, so the levels after 30
are played as the newest level, with their question marks. Prints one line per
edition with the counts, names every level that was not won, and exits 1 if one was not.
"""
import argparse
import json
import random
import subprocess
import sys
import tempfile

EDITIONS = ["English", "German", "French", "Spanish", "Bible"]
FRAMES_PER_WAIT = 6
MAX_WAIT_FRAMES = 60 * 30  # a board that has not come to rest in 30 seconds of game time is stuck
MAX_IDLE_TRIES = 20  # waits for hidden letters to open or a dead board to be laid anew
PLAY_BUTTON = "HomeCanvas/HomePage/PlayButton"
PLAY_WAIT_SECONDS = 20  # the first start's loading bar waits up to eight seconds


class Driver:
    def __init__(self, sim, language_type, data_dir, seed):
        self.process = subprocess.Popen(
            [sim, "--data-dir", data_dir, "--language-type", str(language_type), "--seed", str(seed)],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, bufsize=1)

    def send(self, command):
        self.process.stdin.write(json.dumps(command) + "\n")
        self.process.stdin.flush()
        line = self.process.stdout.readline()
        if not line:
            raise RuntimeError(f"the driver stopped on {command}")
        answer = json.loads(line)
        if not answer.get("ok"):
            raise RuntimeError(f"{command}: {answer.get('error')}")
        return answer

    def press_play(self):
        """As a player does first: waits for the home screen's Play button and presses it,
        so the home screen no longer lies over the level screen."""
        for _ in range(PLAY_WAIT_SECONDS):
            self.send({"op": "advance", "seconds": 1})
            self.process.stdin.write(json.dumps({"op": "tap", "path": PLAY_BUTTON}) + "\n")
            self.process.stdin.flush()
            if json.loads(self.process.stdout.readline()).get("ok"):
                self.send({"op": "advance", "seconds": 1})
                return
        raise RuntimeError(f"{PLAY_BUTTON} never shows")

    def state(self):
        return self.send({"op": "state"})["state"]

    def rest(self):
        """Advances until the board is still; its state then."""
        waited = 0
        while True:
            state = self.state()
            if not state["board"]["moving"]:
                return state
            if waited >= MAX_WAIT_FRAMES:
                raise RuntimeError("the board does not come to rest")
            self.send({"op": "advance", "frames": FRAMES_PER_WAIT})
            waited += FRAMES_PER_WAIT

    def close(self):
        try:
            self.send({"op": "quit"})
        except (RuntimeError, BrokenPipeError, json.JSONDecodeError):
            pass
        self.process.wait(timeout=30)


def straight_runs(columns):
    """Every maximal straight line of the board as (cells, letters): each column
    bottom to top, each row left to right over neighbouring columns that reach it."""
    runs = []
    for x, column in enumerate(columns):
        runs.append(([(x, y) for y in range(len(column))], column))
    height = max((len(c) for c in columns), default=0)
    for y in range(height):
        cells = []
        for x, column in enumerate(columns + [[]]):
            if y < len(column):
                cells.append((x, y))
            elif cells:
                runs.append((cells, [columns[cx][cy] for cx, cy in cells]))
                cells = []
    return runs


def find_word(columns, words):
    """The first remaining word that lies straight on the board, with the cells
    of its first and last letter; None when no word does."""
    runs = straight_runs(columns)
    for word in words:
        letters = list(word)
        n = len(letters)
        for cells, line in runs:
            for start in range(len(line) - n + 1):
                part = line[start:start + n]
                if part == letters:
                    return word, cells[start], cells[start + n - 1]
                if part[::-1] == letters:
                    return word, cells[start + n - 1], cells[start]
    return None


def play_level(driver, level):
    """'won', or 'stuck: why'."""
    started = driver.send({"op": "start-level", "level": level})
    if not started.get("words"):
        return "stuck: the level has no words"
    idle = 0
    swipes = 0
    while True:
        state = driver.rest()
        remaining = state["remainingWords"]
        if not remaining or state["board"].get("won"):
            return "won"
        found = find_word(state["board"]["columns"], remaining)
        if found is None:
            idle += 1
            if idle > MAX_IDLE_TRIES:
                return f"stuck: none of {' '.join(remaining)} lies straight on the board {state['board']['columns']}"
            driver.send({"op": "advance", "seconds": 0.5})
            continue
        idle = 0
        word, first, last = found
        answer = driver.send({"op": "swipe", "from": list(first), "to": list(last)})
        swipes += 1
        # The game answers in its own upper case (ß stays ß; Python would make it SS).
        if answer.get("verdict") != "theme word" or answer.get("text") != word:
            return f"stuck: swiping {word} from {first} to {last} read {answer.get('text')!r} ({answer.get('verdict')})"
        if swipes > 100:
            return "stuck: more swipes than the level has words"


def level_count(driver):
    """The edition's levels: the driver's level op answers the record of each."""
    low, high = 1, 1
    while driver.send({"op": "level", "level": high})["record"].get("themeWordList"):
        low, high = high, high * 2
    while high - low > 1:
        middle = (low + high) // 2
        if driver.send({"op": "level", "level": middle})["record"].get("themeWordList"):
            low = middle
        else:
            high = middle
    return low


def parse_levels(text):
    levels = set()
    for part in text.split(","):
        if "-" in part:
            a, b = part.split("-", 1)
            levels.update(range(int(a), int(b) + 1))
        elif part:
            levels.add(int(part))
    return sorted(levels)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("sim")
    parser.add_argument("--edition", action="append", choices=EDITIONS)
    parser.add_argument("--levels")
    parser.add_argument("--sample", type=int)
    parser.add_argument("--seed", type=int, default=1)
    args = parser.parse_args()
    editions = args.edition or EDITIONS
    failed = []
    totals = {"won": 0, "stuck": 0}
    for edition in editions:
        with tempfile.TemporaryDirectory() as data_dir:
            driver = Driver(args.sim, EDITIONS.index(edition), data_dir, args.seed)
            try:
                driver.press_play()
                count = level_count(driver)
                if args.levels:
                    levels = [n for n in parse_levels(args.levels) if n <= count]
                elif args.sample:
                    middle = list(range(4, count))
                    picked = random.Random(f"{args.seed}-{edition}").sample(middle, min(len(middle), max(0, args.sample - 4)))
                    levels = sorted(set([1, 2, 3, count] + picked))
                else:
                    levels = list(range(1, count + 1))
                won = 0
                for level in levels:
                    try:
                        outcome = play_level(driver, level)
                    except RuntimeError as error:
                        outcome = f"stuck: {error}"
                    if outcome == "won":
                        won += 1
                    else:
                        failed.append(f"{edition} level {level}: {outcome}")
                        print(failed[-1], flush=True)
            finally:
                driver.close()
        stuck = len(levels) - won
        totals["won"] += won
        totals["stuck"] += stuck
        print(f"{edition}: {len(levels)} of {count} levels played, {won} won, {stuck} stuck", flush=True)
    print(f"all editions: {totals['won'] + totals['stuck']} levels played, {totals['won']} won, {totals['stuck']} stuck")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
