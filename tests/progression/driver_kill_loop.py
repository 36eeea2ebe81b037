#!/usr/bin/env python3
"""SIGKILL at several moments of a first start, and at random moments of sessions that earn bonus words and collect
bonus rewards (the first start included): after every restart the coins, the
bonus count and the earned words agree, the first-start defaults are whole,
and nothing the driver acknowledged is lost.

usage: driver_kill_loop.py SIM DICTIONARY GAME_DATA_SETTING [ROUNDS]"""

import json
import os
import random
import subprocess
import sys
import tempfile
import threading
import time

COMMANDS_PER_ROUND = 40
# Long enough to reach past the start and into the earning.
KILL_WITHIN_SECONDS = 0.12


def fail(what):
    sys.exit("failed: " + what)


def earned_words(data_dir):
    path = os.path.join(data_dir, "UsedExtraWord.txt")
    if not os.path.exists(path):
        return set()
    with open(path, "rb") as earned:
        return {line.rstrip(b"\r").decode() for line in earned.read().split(b"\n") if line.strip()}


class Session:
    """One run of the driver; answers are collected as they arrive."""

    def __init__(self, sim, data_dir, seed):
        self.process = subprocess.Popen([sim, "--data-dir", data_dir, "--seed", str(seed)],
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=subprocess.DEVNULL)
        self.answers = []
        self.arrived = threading.Condition()
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()

    def _read(self):
        for line in self.process.stdout:
            with self.arrived:
                self.answers.append(json.loads(line))
                self.arrived.notify_all()
        with self.arrived:
            self.arrived.notify_all()

    def send(self, commands):
        self.process.stdin.write("".join(json.dumps(c) + "\n" for c in commands).encode())
        self.process.stdin.flush()

    def wait_for(self, count):
        with self.arrived:
            self.arrived.wait_for(lambda: len(self.answers) >= count or self.process.poll() is not None, 30)
        return self.answers[:count] if len(self.answers) >= count else None

    def kill_after(self, seconds):
        time.sleep(seconds)
        self.process.kill()
        self.process.wait()
        self.reader.join()
        return self.answers


def main():
    sim, dictionary, setting_path = sys.argv[1:4]
    rounds = int(sys.argv[4]) if len(sys.argv) > 4 else 100
    with open(setting_path, encoding="utf-8") as setting_file:
        setting = json.load(setting_file)
    needed, rewards, initial = setting["BounsWordUnlock"], setting["BounsWordReward"], setting["InitialGold"]
    with open(dictionary, encoding="utf-8") as words_file:
        words = [w.strip() for w in words_file if w.strip().isalpha() and w.strip().islower()]
    rng = random.Random(20261224)
    rng.shuffle(words)
    fresh = iter(words)

    check = [{"op": "words", "word": "probe"}, {"op": "store"}]
    acked_words = set()
    acked_money = 0
    checks = 0

    def verify(store, earned, where):
        step_count = store.get("bonusWordUnlockCount", 0)
        spent = sum(needed[min(i, 2)] for i in range(step_count))
        paid = sum(rewards[min(i, 2)] for i in range(step_count))
        facts = {
            "earned words = bonus count + words spent": len(earned) == store.get("bonusCount", 0) + spent,
            "coins = first coins + rewards paid": store.get("money") == initial + paid,
            "every earned word is counted": store.get("bonusWordsCredited") == len(earned),
            "acknowledged words are kept": acked_words <= earned,
            "acknowledged coins are kept": store.get("money", 0) >= acked_money,
            "the first-start defaults are whole": all(store.get(k) == v for k, v in (
                ("FirstLogFlag", "True"), ("tipsToolCount", 2), ("music", 1), ("sound", 1), ("unlockLevel", 1))),
        }
        broken = [name for name, holds in facts.items() if not holds]
        if broken:
            fail(f"{where}: {', '.join(broken)}\nstore: {json.dumps(store)}\nearned: {len(earned)}")

    # A first start killed at several moments runs again as a first start.
    for moment in (0.0, 0.005, 0.01, 0.02, 0.03, 0.05, 0.1, 0.3):
        with tempfile.TemporaryDirectory() as data_dir:
            Session(sim, data_dir, 1).kill_after(moment)
            again = Session(sim, data_dir, 2)
            again.send(check)
            checked = again.wait_for(len(check))
            again.kill_after(0)
            if checked is None:
                fail(f"no answer after a first start killed at {moment} s")
            verify(checked[1]["store"], earned_words(data_dir), f"a first start killed at {moment} s")

    with tempfile.TemporaryDirectory() as data_dir:
        for round_number in range(rounds):
            work = []
            for _ in range(COMMANDS_PER_ROUND):
                if rng.random() < 0.25:
                    work.append({"op": "collect-bonus"})
                else:
                    work.append({"op": "words", "word": next(fresh), "claim": True})
            session = Session(sim, data_dir, round_number)
            if rng.random() < 0.25:
                # Killed at start: while the store opens, the defaults are written, the words load.
                session.send(check + work)
                answers = session.kill_after(rng.uniform(0.0, KILL_WITHIN_SECONDS / 2))
            else:
                session.send(check)
                checked = session.wait_for(len(check))
                if checked is None:
                    fail(f"no answer after kill {round_number - 1}")
                checks += 1
                earned = earned_words(data_dir)
                if checked[0]["earnedCount"] != len(earned):
                    fail(f"after kill {round_number - 1}: {checked[0]['earnedCount']} words loaded, "
                         f"{len(earned)} in the file")
                verify(checked[1]["store"], earned, f"after kill {round_number - 1}")
                session.send(work)
                answers = session.kill_after(rng.uniform(0.0, KILL_WITHIN_SECONDS))
            for command, answer in zip(check + work, answers):
                if answer.get("newBonus"):
                    acked_words.add(command["word"])
                if "paid" in answer:
                    acked_money = max(acked_money, answer["money"])
        last = Session(sim, data_dir, rounds)
        last.send(check)
        checked = last.wait_for(len(check))
        last.kill_after(0)
        verify(checked[1]["store"], earned_words(data_dir), "after the last kill")
        if checks < rounds // 2 or not acked_words or acked_money <= initial:
            fail(f"the kills fell too early: {checks} checks, {len(acked_words)} words, {acked_money} coins")
    print(f"ok: {rounds} kills, {checks} checked restarts, {len(acked_words)} words and "
          f"{acked_money - initial} coins acknowledged")


if __name__ == "__main__":
    main()
