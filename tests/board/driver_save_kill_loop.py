#!/usr/bin/env python3
"""SIGKILL at random moments of a loop that keeps saving an unfinished level 1
(pauses of the app, leaving to the map, words found in between): after every
restart the save is one of the whole saves the level has had, never a broken
one, and the level restores from it.

usage: driver_save_kill_loop.py SIM [ROUNDS]"""

import json
import os
import random
import subprocess
import sys
import tempfile
import time

SAVE = "UnlockSave.json"
# Theme words of level 1 on its laid-out board, in the order they are found.
SWIPES = [{"from": [0, 0], "to": [3, 0]}, {"from": [2, 0], "to": [4, 0]}]
KILL_WITHIN_SECONDS = 0.3


def fail(what):
    sys.exit("failed: " + what)


def run(sim, data_dir, commands, seed=1):
    """Runs the driver to the end of `commands`; the answers."""
    done = subprocess.run([sim, "--data-dir", data_dir, "--seed", str(seed)], capture_output=True, text=True,
                          input="".join(json.dumps(c) + "\n" for c in commands + [{"op": "quit"}]), timeout=120)
    answers = [json.loads(line) for line in done.stdout.splitlines()]
    if done.returncode != 0 or not all(a.get("ok") for a in answers):
        fail(f"driver run failed: {done.returncode} {answers}")
    return answers, done.stderr


def read_save(data_dir):
    path = os.path.join(data_dir, SAVE)
    if not os.path.exists(path):
        return None
    with open(path, "rb") as save:
        return save.read()


START = [{"op": "start-level", "level": 1}, {"op": "advance", "seconds": 3}]
SAVE_LOOP = [{"op": "pause"}, {"op": "resume"}, {"op": "advance", "frames": 2}] * 60


def main():
    sim = sys.argv[1]
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 50
    rng = random.Random(20261224)

    # The whole saves the level can have: with none, one and two words found.
    whole = set()
    with tempfile.TemporaryDirectory() as data_dir:
        run(sim, data_dir, [])
        for found in range(len(SWIPES) + 1):
            steps = list(START)
            for swipe in SWIPES[:found]:
                steps += [dict(op="swipe", **swipe), {"op": "advance", "seconds": 2}]
            steps.append({"op": "pause"})
            previous = os.path.join(data_dir, SAVE)
            if os.path.exists(previous):
                os.remove(previous)
            run(sim, data_dir, steps)
            whole.add(read_save(data_dir))
    if len(whole) != len(SWIPES) + 1 or None in whole:
        fail(f"the level's saves are not {len(SWIPES) + 1} distinct files: {whole}")

    kills_with_save = 0
    with tempfile.TemporaryDirectory() as data_dir:
        run(sim, data_dir, [])
        for round_number in range(rounds):
            before = read_save(data_dir)
            found = 0 if before is None else sorted(whole, key=len, reverse=True).index(before)
            work = START + SAVE_LOOP
            if found < len(SWIPES):
                work += [dict(op="swipe", **SWIPES[found]), {"op": "advance", "seconds": 2}] + SAVE_LOOP
            else:
                # Both words found: start again from a fresh board, by way of the map.
                work += [{"op": "leave"}, {"op": "advance", "seconds": 3}] + SAVE_LOOP
            process = subprocess.Popen([sim, "--data-dir", data_dir, "--seed", str(round_number)],
                                       stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
            process.stdin.write("".join(json.dumps(c) + "\n" for c in work).encode())
            process.stdin.flush()
            # Killed somewhere in the saving, however slow the build: once the level has started.
            for _ in START:
                process.stdout.readline()
            time.sleep(rng.uniform(0.0, KILL_WITHIN_SECONDS))
            process.kill()
            process.wait()
            after = read_save(data_dir)
            if after is None:
                continue
            kills_with_save += 1
            if after not in whole:
                fail(f"after kill {round_number} the save is broken: {after!r}")
            # The game restores what the file holds, and reads it without complaint.
            answers, log = run(sim, data_dir, START + [{"op": "state"}], seed=round_number)
            if "damaged" in log:
                fail(f"after kill {round_number} the game found the save damaged")
            restored = answers[-2]["state"]["foundWords"]
            expected = json.loads(after.decode())[1]["wordIndex"]
            if restored != expected:
                fail(f"after kill {round_number} the level restored {restored}, the save holds {expected}")
            # That run left the level in play: put back the save the kill left.
            with open(os.path.join(data_dir, SAVE), "wb") as save:
                save.write(after)
    if kills_with_save < rounds // 2:
        fail(f"only {kills_with_save} of {rounds} kills fell after a save")
    print(f"ok: {rounds} kills, {kills_with_save} with a save, every save whole")


if __name__ == "__main__":
    main()
