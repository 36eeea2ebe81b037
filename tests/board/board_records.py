#!/usr/bin/env python3
"""Plays a fixed sequence on sampled levels of every edition through the headless
driver and compares the board after every move with the stored record in
tests/board/expected/<Edition>-L<level>-s<seed>.txt: the level start, each theme
word found in turn (the first that lies straight, as the level bot finds it), a
shuffle after each of the first three words (each layout starts from the order the
last one left), and whatever question marks open or dead boards are laid anew on
the way. On a difference the actual board is written beside the
record as <name>.actual.txt and the first differing line is shown.

usage: board_records.py SIM EXPECTED_DIR [--write]   (--write stores the boards as they are now)"""

import os
import sys
import tempfile

# The level bot's driver and its way of finding a straight word, so the records play as the bot does.
sys.dont_write_bytecode = True  # keep the source tree free of caches
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "levels"))
from level_bot import Driver, find_word  # noqa: E402

EDITIONS = {"English": 0, "German": 1, "French": 2, "Spanish": 3, "Bible": 4}
# The first levels, the first with question marks (after 30) and one long late level.
LEVELS = {edition: [1, 2, 3, 30, 31, 32, 33, late] for edition, late in
          (("English", 500), ("German", 200), ("French", 200), ("Spanish", 200), ("Bible", 200))}
SEED = 7
SHUFFLE_BUTTON = "InGameCanvas/GamePanel/DownPanel/HintButtons/ShuffleButton"
def board_lines(move, state):
    """The board as text: a line naming the move, the remaining and found words, then its rows
    from the top; a cell is its letter, then * when golden, ? when hidden, + when lit by a tip."""
    tiles = {(t["column"], t["row"]): t for t in state["tiles"]}
    columns = state["board"]["columns"]
    height = max((len(c) for c in columns), default=0)
    lines = [f"# {move}", "remaining: " + " ".join(state["remainingWords"]),
             "found: " + " ".join(state["foundWords"])]
    for y in reversed(range(height)):
        cells = []
        for x in range(len(columns)):
            tile = tiles.get((x, y))
            if tile is None:
                cells.append(".")
                continue
            cells.append(tile["face"] + ("*" if tile["golden"] else "") + ("?" if tile["hidden"] else "") +
                         ("+" if tile["hinted"] else ""))
        lines.append(" ".join(f"{c:<3}" for c in cells).rstrip())
    return lines


def play(driver, level):
    driver.send({"op": "store", "set": {"resetToolCount": 3}})
    driver.send({"op": "start-level", "level": level})
    state = driver.rest()
    lines = board_lines("start", state)
    shuffled = 0
    stalls = 0
    while state["remainingWords"] and not state["board"]["won"]:
        found = find_word(state["board"]["columns"], state["remainingWords"])
        if found is None:
            # Hidden letters open or a dead board is laid anew in a moment.
            stalls += 1
            if stalls > 20:
                raise RuntimeError(f"level {level}: no remaining word lies straight")
            driver.send({"op": "advance", "seconds": 0.5})
            state = driver.rest()
            lines += board_lines("wait", state)
            continue
        stalls = 0
        word, first, last = found
        answer = driver.send({"op": "swipe", "from": list(first), "to": list(last)})
        if answer["verdict"] != "theme word" or answer["text"] != word:
            raise RuntimeError(f"level {level}: swiping {word} gave {answer}")
        state = driver.rest()
        lines += board_lines(f"swipe {word} {first[0]},{first[1]} {last[0]},{last[1]}", state)
        if shuffled < 3 and state["remainingWords"]:
            shuffled += 1
            driver.send({"op": "tap", "path": SHUFFLE_BUTTON})
            driver.send({"op": "advance", "seconds": 1})
            state = driver.rest()
            lines += board_lines("shuffle", state)
    return lines


def main():
    args = [a for a in sys.argv[1:] if a != "--write"]
    if len(args) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    sim, expected_dir = args
    write = "--write" in sys.argv
    failures = 0
    for edition, language in EDITIONS.items():
        with tempfile.TemporaryDirectory(prefix="wordgame-boards-") as data_dir:
            driver = Driver(sim, language, data_dir, SEED)
            try:
                for level in LEVELS[edition]:
                    name = f"{edition}-L{level}-s{SEED}"
                    path = os.path.join(expected_dir, name + ".txt")
                    actual_path = os.path.join(expected_dir, name + ".actual.txt")
                    try:
                        lines = play(driver, level)
                    except RuntimeError as problem:
                        failures += 1
                        print(f"{name}: {problem}")
                        continue
                    text = "\n".join(lines) + "\n"
                    if write:
                        with open(path, "w", encoding="utf-8") as out:
                            out.write(text)
                        continue
                    expected = open(path, encoding="utf-8").read() if os.path.exists(path) else ""
                    if expected == text:
                        if os.path.exists(actual_path):
                            os.remove(actual_path)
                        continue
                    failures += 1
                    with open(actual_path, "w", encoding="utf-8") as out:
                        out.write(text)
                    want = expected.splitlines()
                    for n, line in enumerate(lines):
                        if n >= len(want) or want[n] != line:
                            print(f"{name}: line {n + 1} differs: expected {want[n] if n < len(want) else '(end)'!r},"
                                  f" got {line!r} (the whole board is in {actual_path})")
                            break
                    else:
                        print(f"{name}: the record goes on after line {len(lines)} (see {actual_path})")
            finally:
                driver.close()
    print("every board as recorded" if not failures else f"{failures} boards differ from their records")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
