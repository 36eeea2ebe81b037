#!/usr/bin/env python3
"""The game started on a full disk (no file may grow): it starts anyway and
tells the log, a bonus word it cannot record does not count, and once there
is room again every value saved before is still there and what was earned
since is kept.

usage: driver_full_disk.py SIM"""

import os
import resource
import signal
import sys
import tempfile

from sim_runs import Game, fail, run, store_kept


def no_room():
    # As on a full disk: no file may grow (and growing one is an error, not a signal).
    signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
    resource.setrlimit(resource.RLIMIT_FSIZE, (0, resource.getrlimit(resource.RLIMIT_FSIZE)[1]))


def earned_words(data_dir):
    with open(os.path.join(data_dir, "UsedExtraWord.txt"), encoding="utf-8") as earned:
        return [line for line in earned.read().split("\n") if line]


def main():
    sim = sys.argv[1]
    with tempfile.TemporaryDirectory() as data_dir:
        words = ["tree", "house", "apple", "river", "stone", "cloud"]
        answers = run(sim, data_dir, [{"op": "words", "word": w, "claim": True} for w in words] + [{"op": "store"}])
        saved = answers[-1]["store"]

        game = Game(sim, data_dir, 2, preexec_fn=no_room)
        game.ask({"op": "store"})
        if game.ask({"op": "words", "word": "garden", "claim": True}).get("newBonus"):
            fail("a bonus word that cannot be recorded does not count")
        limit = resource.prlimit(game.pid, resource.RLIMIT_FSIZE)
        resource.prlimit(game.pid, resource.RLIMIT_FSIZE, (limit[1], limit[1]))
        if not game.ask({"op": "words", "word": "meadow", "claim": True}).get("newBonus"):
            fail("with room again a bonus word counts")
        after = store_kept(sim, data_dir, game.finish(), saved, "the full disk")
        earned = earned_words(data_dir)
        if earned != words + ["meadow"]:
            fail(f"the earned words are the six and meadow: {earned}")
        if after.get("bonusCount") != len(earned) or after.get("bonusWordsCredited") != len(earned):
            fail(f"every earned word is counted once: {after}")
    print("ok")


if __name__ == "__main__":
    main()
