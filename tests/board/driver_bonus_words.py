#!/usr/bin/env python3
"""Through the headless driver: a shipped level loads, a new bonus word is
recorded once, is known again after a restart, and stays earned in another
edition.  Usage: driver_bonus_words.py path/to/wordgame-sim"""

import json
import os
import subprocess
import sys
import tempfile


def run(sim, data_dir, lines, *options):
    commands = "".join(json.dumps(line) + "\n" for line in lines)
    done = subprocess.run([sim, "--data-dir", data_dir, "--seed", "3", *options], input=commands,
                          capture_output=True, text=True, timeout=60, check=False)
    answers = [json.loads(line) for line in done.stdout.splitlines()]
    if done.returncode != 0 or len(answers) != len(lines) or not all(a.get("ok") for a in answers):
        sys.exit(f"driver run failed ({done.returncode}):\n{done.stdout}\n{done.stderr}")
    return answers


def expect(condition, what):
    if not condition:
        sys.exit("failed: " + what)


def main():
    sim = sys.argv[1]
    with tempfile.TemporaryDirectory() as data_dir:
        level, first, second = run(sim, data_dir, [
            {"op": "level", "level": 1},
            {"op": "words", "word": "tree", "claim": True},
            {"op": "words", "word": "Tree", "claim": True},
        ])
        words = [theme["word"] for theme in level["record"]["themeWordList"]]
        expect(level["record"]["theme"] and len(words) == 3, "English level 1 has a theme and three words")
        expect(level["remaining"] == words, "all three words remain")
        expect(first["loaded"] and first["inDictionary"] and first["newBonus"], "tree is a new bonus word")
        expect(second["earned"] and not second["newBonus"], "tree pays only once")

        (again,) = run(sim, data_dir, [{"op": "words", "word": "tree"}])
        expect(again["earned"] and again["earnedCount"] == 1, "tree is known after a restart")

        (spanish,) = run(sim, data_dir, [{"op": "words", "word": "tree", "claim": True}], "--language-type", "3")
        expect(spanish["earned"] and not spanish.get("newBonus"), "tree stays earned in the Spanish edition")

        with open(os.path.join(data_dir, "UsedExtraWord.txt"), encoding="utf-8") as earned:
            expect(earned.read() == "tree\n", "the earned-words file holds tree once")
    print("ok")


if __name__ == "__main__":
    main()
