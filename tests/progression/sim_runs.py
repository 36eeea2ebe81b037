"""Runs of the headless driver for the whole-process tests of the player's data:
a run of commands that all must succeed, and a game left running that is asked
one command at a time."""

import json
import os
import subprocess
import sys


def fail(what):
    sys.exit("failed: " + what)


def run(sim, data_dir, commands, seed=1):
    """Sends `commands` to one run of the driver; every answer must be ok. Returns the answers."""
    done = subprocess.run([sim, "--data-dir", data_dir, "--seed", str(seed)],
                          input="".join(json.dumps(c) + "\n" for c in commands),
                          capture_output=True, text=True, timeout=60, check=False)
    answers = [json.loads(line) for line in done.stdout.splitlines()]
    if done.returncode != 0 or len(answers) != len(commands) or not all(a.get("ok") for a in answers):
        fail(f"driver run ({done.returncode}):\n{done.stdout}\n{done.stderr}")
    return answers


class Game:
    """The driver left running; `popen` passes on to subprocess.Popen (preexec_fn, ...)."""

    def __init__(self, sim, data_dir, seed, **popen):
        self.process = subprocess.Popen([sim, "--data-dir", data_dir, "--seed", str(seed)], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, **popen)

    @property
    def pid(self):
        return self.process.pid

    def ask(self, command):
        """One command; its answer must be ok."""
        self.process.stdin.write(json.dumps(command) + "\n")
        self.process.stdin.flush()
        answer = json.loads(self.process.stdout.readline())
        if not answer.get("ok"):
            fail(f"{command} answered {answer}")
        return answer

    def finish(self):
        """Ends the game as standard input closes; it must end cleanly. Returns its log."""
        self.process.stdin.close()
        log = self.process.stderr.read()
        if self.process.wait(timeout=60) != 0:
            fail("the game did not end cleanly")
        return log


# Values that move on their own after a restart: NowLevel follows the unlocked
# level at every start; the bonus counts are the tests' own to check.
RECOUNTED = ("NowLevel", "bonusCount", "bonusWordsCredited")


def store_kept(sim, data_dir, log, saved, trouble):
    """After a run that met `trouble` on its settings store: the log told of it,
    the store was not moved aside, and every value in `saved` (the store before)
    is still there. Returns the store as the next start reads it."""
    if "settings.db" not in log:
        fail(f"the log tells of {trouble}:\n{log}")
    if any(name.startswith("settings.db.corrupt") for name in os.listdir(data_dir)):
        fail(f"a store met by {trouble} is not moved aside")
    after = run(sim, data_dir, [{"op": "store"}])[0]["store"]
    changed = {key: value for key, value in saved.items() if key not in RECOUNTED and after.get(key) != value}
    if changed:
        fail(f"values saved before {trouble} changed: {changed}\nnow: {after}")
    return after
