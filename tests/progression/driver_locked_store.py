#!/usr/bin/env python3
"""The settings store locked by another process when the game starts: the
game starts anyway and tells the log, and once the lock is gone every value
saved before is still there (a bonus word earned meanwhile is counted at the
next start).

usage: driver_locked_store.py SIM"""

import os
import sqlite3
import sys
import tempfile

from sim_runs import Game, fail, run, store_kept


def main():
    sim = sys.argv[1]
    with tempfile.TemporaryDirectory() as data_dir:
        store_file = os.path.join(data_dir, "settings.db")
        answers = run(sim, data_dir, [{"op": "words", "word": "tree", "claim": True},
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
        game = Game(sim, data_dir, 2)
        game.ask({"op": "store"})
        earned = game.ask({"op": "words", "word": "garden", "claim": True})
        if not earned.get("newBonus"):
            fail("a bonus word can be earned while the store is locked")
        locker.execute("ROLLBACK")
        locker.close()
        game.ask({"op": "collect-bonus"})
        after = store_kept(sim, data_dir, game.finish(), saved, "the lock")
        if after.get("bonusCount") != 3 or after.get("bonusWordsCredited") != 3 or "lockedBy" in after:
            fail(f"the word earned under the lock is counted once: {after}")
    print("ok")


if __name__ == "__main__":
    main()
