#!/usr/bin/env python3
"""The settings store locked by another process when the game starts: the
game starts anyway and tells the log, and once the lock is gone every value
saved before is still there (a bonus word earned meanwhile is counted at the
next start).

usage: driver_locked_store.py SIM"""

import json
import os
import sqlite3
import subprocess
import sys
import tempfile


def fail(what):
    sys.exit("failed: " + what)


def run(sim, data_dir, commands):
    done = subprocess.run([sim, "--data-dir", data_dir, "--seed", "1"],
                          input="".join(json.dumps(c) + "\n" for c in commands),
                          capture_output=True, text=True, timeout=60, check=False)
    answers = [json.loads(line) for line in done.stdout.splitlines()]
    if done.returncode != 0 or len(answers) != len(commands) or not all(a.get("ok") for a in answers):
        fail(f"driver run ({done.returncode}):\n{done.stdout}\n{done.stderr}")
    return answers, done.stderr


def main():
    sim = sys.argv[1]
    with tempfile.TemporaryDirectory() as data_dir:
        store_file = os.path.join(data_dir, "settings.db")
        answers, _ = run(sim, data_dir, [{"op": "words", "word": "tree", "claim": True},
                                         {"op": "words", "word": "house", "claim": True},
                                         {"op": "store"}])
        saved = answers[-1]["store"]
        if saved.get("bonusCount") != 2:
            fail(f"two bonus words counted before the lock: {saved}")

        # Another process holds the store under an exclusive lock.
        locker = sqlite3.connect(store_file, isolation_level=None)
        locker.execute("PRAGMA locking_mode=EXCLUSIVE")
        locker.execute("BEGIN EXCLUSIVE")
        locker.execute("INSERT OR REPLACE INTO prefs VALUES('lockedBy', 0, 1)")
        game = subprocess.Popen([sim, "--data-dir", data_dir, "--seed", "2"], stdin=subprocess.PIPE,
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)

        def ask(command):
            game.stdin.write(json.dumps(command) + "\n")
            game.stdin.flush()
            answer = json.loads(game.stdout.readline())
            if not answer.get("ok"):
                fail(f"{command} answered {answer}")
            return answer

        ask({"op": "store"})
        earned = ask({"op": "words", "word": "garden", "claim": True})
        if not earned.get("newBonus"):
            fail("a bonus word can be earned while the store is locked")
        locker.execute("ROLLBACK")
        locker.close()
        ask({"op": "collect-bonus"})
        game.stdin.close()
        log = game.stderr.read()
        if game.wait(timeout=60) != 0:
            fail("the game did not end cleanly")
        if "settings.db" not in log:
            fail(f"the log tells of the locked store:\n{log}")
        if any(name.startswith("settings.db.corrupt") for name in os.listdir(data_dir)):
            fail("a locked store is not moved aside")

        answers, _ = run(sim, data_dir, [{"op": "store"}])
        after = answers[0]["store"]
        lost = {key: value for key, value in saved.items()
                # NowLevel follows the unlocked level at every start.
                if key not in ("bonusCount", "bonusWordsCredited", "NowLevel") and after.get(key) != value}
        if lost:
            fail(f"values saved before the lock changed: {lost}\nnow: {after}")
        if after.get("bonusCount") != 3 or after.get("bonusWordsCredited") != 3 or "lockedBy" in after:
            fail(f"the word earned under the lock is counted once: {after}")
    print("ok")


if __name__ == "__main__":
    main()
