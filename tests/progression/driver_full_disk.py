#!/usr/bin/env python3
"""The game started on a full disk (no file may grow): it starts anyway and
tells the log, a bonus word it cannot record does not count, and once there
is room again every value saved before is still there and what was earned
since is kept.

usage: driver_full_disk.py SIM"""

import json
import os
import resource
import signal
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
    return answers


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

        game = subprocess.Popen([sim, "--data-dir", data_dir, "--seed", "2"], stdin=subprocess.PIPE,
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, preexec_fn=no_room)

        def ask(command):
            game.stdin.write(json.dumps(command) + "\n")
            game.stdin.flush()
            answer = json.loads(game.stdout.readline())
            if not answer.get("ok"):
                fail(f"{command} answered {answer}")
            return answer

        ask({"op": "store"})
        if ask({"op": "words", "word": "garden", "claim": True}).get("newBonus"):
            fail("a bonus word that cannot be recorded does not count")
        limit = resource.prlimit(game.pid, resource.RLIMIT_FSIZE)
        resource.prlimit(game.pid, resource.RLIMIT_FSIZE, (limit[1], limit[1]))
        if not ask({"op": "words", "word": "meadow", "claim": True}).get("newBonus"):
            fail("with room again a bonus word counts")
        game.stdin.close()
        log = game.stderr.read()
        if game.wait(timeout=60) != 0:
            fail("the game did not end cleanly")
        if "settings.db" not in log:
            fail(f"the log tells of the full disk:\n{log}")
        if any(name.startswith("settings.db.corrupt") for name in os.listdir(data_dir)):
            fail("a store on a full disk is not moved aside")

        after = run(sim, data_dir, [{"op": "store"}])[0]["store"]
        # NowLevel follows the unlocked level at every start; the bonus count is checked below.
        changed = {key: value for key, value in saved.items()
                   if key not in ("NowLevel", "bonusCount", "bonusWordsCredited") and after.get(key) != value}
        if changed:
            fail(f"values saved before the disk filled changed: {changed}\nnow: {after}")
        earned = earned_words(data_dir)
        if earned != words + ["meadow"]:
            fail(f"the earned words are the six and meadow: {earned}")
        if after.get("bonusCount") != len(earned) or after.get("bonusWordsCredited") != len(earned):
            fail(f"every earned word is counted once: {after}")
    print("ok")


if __name__ == "__main__":
    main()
