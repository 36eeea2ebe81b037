#!/usr/bin/env python3
"""Plays one scenario file against wordgame-sim and checks its answers.

A scenario is a file of JSON lines. Each line is an object with "send" (a
driver command) and optionally "expect" (an object the answer must contain:
every key of "expect" must be in the answer with an equal value; nested
objects are compared the same way, lists must match exactly) or "expectError"
(true: the answer must be an error line). Lines starting with # are comments.
A line {"restart": true} ends the driver (with quit) and starts it again on
the same private folder; {"kill": true} ends it with SIGKILL instead.
Every scenario gets a fresh private folder.

usage: run_scenario.py SIM SCENARIO [extra driver arguments...]
"""
import json
import shutil
import signal
import subprocess
import sys
import tempfile


def contains(actual, expected, path="answer"):
    if isinstance(expected, dict):
        if not isinstance(actual, dict):
            return f"{path} is {json.dumps(actual)}, not an object"
        for key, value in expected.items():
            if key not in actual:
                return f"{path} has no {key!r}"
            problem = contains(actual[key], value, f"{path}.{key}")
            if problem:
                return problem
        return None
    if actual != expected:
        return f"{path} is {json.dumps(actual)}, expected {json.dumps(expected)}"
    return None


class Driver:
    def __init__(self, sim, data_dir, extra):
        self.process = subprocess.Popen(
            [sim, "--data-dir", data_dir, "--seed", "1", *extra],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, encoding="utf-8")

    def send(self, command):
        self.process.stdin.write(json.dumps(command) + "\n")
        self.process.stdin.flush()
        line = self.process.stdout.readline()
        if not line:
            raise RuntimeError("the driver ended without answering")
        return json.loads(line)

    def quit(self):
        if self.process.poll() is None:
            self.send({"op": "quit"})
        self.process.wait(timeout=30)

    def kill(self):
        self.process.send_signal(signal.SIGKILL)
        self.process.wait(timeout=30)


def main():
    if len(sys.argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    sim, scenario, extra = sys.argv[1], sys.argv[2], sys.argv[3:]
    data_dir = tempfile.mkdtemp(prefix="wordgame-scenario-")
    failures = 0
    steps = 0
    driver = Driver(sim, data_dir, extra)
    try:
        with open(scenario, encoding="utf-8") as lines:
            for number, raw in enumerate(lines, 1):
                raw = raw.strip()
                if not raw or raw.startswith("#"):
                    continue
                step = json.loads(raw)
                steps += 1
                if step.get("restart"):
                    driver.quit()
                    driver = Driver(sim, data_dir, extra)
                    continue
                if step.get("kill"):
                    driver.kill()
                    driver = Driver(sim, data_dir, extra)
                    continue
                answer = driver.send(step["send"])
                if step.get("expectError"):
                    problem = None if answer.get("ok") is False else f"expected an error, got {json.dumps(answer)}"
                else:
                    expected = step.get("expect", {"ok": True})
                    problem = contains(answer, expected)
                if problem:
                    failures += 1
                    print(f"{scenario}:{number}: {problem}")
        driver.quit()
    finally:
        if driver.process.poll() is None:
            driver.kill()
        shutil.rmtree(data_dir, ignore_errors=True)
    print(f"{steps - failures} passed, {failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
