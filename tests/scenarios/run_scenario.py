#!/usr/bin/env python3
"""Plays one scenario file against wordgame-sim and checks its answers.

A scenario is a file of JSON lines; lines starting with # are comments.

The first line may set up the run: {"args": [...], "files": {...}} gives the
driver's arguments (edition, seed, --demo, ...; --seed 1 unless it names a
seed) and the files the fresh private folder starts with (name -> text).
With "dataHome": true the driver names no private folder: the fresh folder is
its XDG_DATA_HOME and working folder, so it chooses its own (or a relative
--data-dir names one inside), and file names start from there.

Every other line is one step:
  {"send": COMMAND, "expect": OBJECT}  the answer must contain OBJECT: every key
      with an equal value, nested objects compared the same way, lists exactly,
      except {"$has": [ITEM, ...]} (each item is contained in some element of
      the list) and {"$lacks": [ITEM, ...]} (no element contains any item); in a
      text's place {"$contains": [PART, ...], "$omits": [PART, ...]} asks for a
      text holding every PART of the first list and none of the second.
      Without "expect" the answer must be {"ok": true}.
  {"send": COMMAND, "expectError": true | "TEXT"}  the answer must be an error
      (whose text contains TEXT).
  {"restart": true}  ends the driver (with quit) and starts it again on the
      same private folder; "args" and "files" may come along, replacing the
      arguments and adding files before the new start. {"kill": true} ends it
      with SIGKILL instead.
  {"expectFile": {NAME: TEXT | null}}  a file of the private folder holds
      exactly TEXT (null: it does not exist).
Every scenario gets a fresh private folder.

usage: run_scenario.py SIM SCENARIO [extra driver arguments...]
"""
import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile


def contains(actual, expected, path="answer"):
    if isinstance(expected, dict) and set(expected) <= {"$contains", "$omits"} and expected:
        if not isinstance(actual, str):
            return f"{path} is {json.dumps(actual)}, not a text"
        for part in expected.get("$contains", []):
            if part not in actual:
                return f"{path} does not hold {json.dumps(part)}"
        for part in expected.get("$omits", []):
            if part in actual:
                return f"{path} holds {json.dumps(part)}"
        return None
    if isinstance(expected, dict) and set(expected) <= {"$has", "$lacks"} and expected:
        if not isinstance(actual, list):
            return f"{path} is {json.dumps(actual)}, not a list"
        for item in expected.get("$has", []):
            if all(contains(element, item) for element in actual):
                return f"{path} has no element like {json.dumps(item)}"
        for item in expected.get("$lacks", []):
            if any(contains(element, item) is None for element in actual):
                return f"{path} has an element like {json.dumps(item)}"
        return None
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


def write_files(data_dir, files):
    for name, text in files.items():
        path = os.path.join(data_dir, name)
        if os.path.commonpath([data_dir, os.path.abspath(path)]) != data_dir:
            raise ValueError(f"file {name!r} leaves the private folder")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8", newline="") as out:
            out.write(text)


class Driver:
    def __init__(self, sim, data_dir, args, data_home=False):
        seed = [] if "--seed" in args else ["--seed", "1"]
        env = dict(os.environ, XDG_DATA_HOME=data_dir) if data_home else None
        folder = [] if data_home else ["--data-dir", data_dir]
        self.process = subprocess.Popen(
            [sim, *folder, *seed, *args],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, encoding="utf-8", env=env,
            cwd=data_dir if data_home else None)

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


def read_steps(scenario):
    with open(scenario, encoding="utf-8") as lines:
        for number, raw in enumerate(lines, 1):
            raw = raw.strip()
            if raw and not raw.startswith("#"):
                yield number, json.loads(raw)


def check_step(step, answer):
    expected_error = step.get("expectError")
    if expected_error:
        if answer.get("ok") is not False:
            return f"expected an error, got {json.dumps(answer)}"
        if isinstance(expected_error, str) and expected_error not in answer.get("error", ""):
            return f"the error {answer.get('error')!r} does not say {expected_error!r}"
        return None
    return contains(answer, step.get("expect", {"ok": True}))


def check_files(data_dir, files):
    for name, text in files.items():
        path = os.path.join(data_dir, name)
        if text is None:
            if os.path.exists(path):
                return f"{name} exists"
            continue
        if not os.path.exists(path):
            return f"{name} does not exist"
        with open(path, encoding="utf-8", newline="") as actual:
            content = actual.read()
        if content != text:
            return f"{name} holds {json.dumps(content)}, expected {json.dumps(text)}"
    return None


def main():
    if len(sys.argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    sim, scenario, extra = os.path.abspath(sys.argv[1]), sys.argv[2], sys.argv[3:]
    steps = list(read_steps(scenario))
    args = []
    if steps and "send" not in steps[0][1] and set(steps[0][1]) <= {"args", "files", "dataHome"}:
        setup = steps.pop(0)[1]
        args = setup.get("args", [])
    else:
        setup = {}
    data_dir = os.path.realpath(tempfile.mkdtemp(prefix="wordgame-scenario-"))
    failures = 0
    driver = None
    try:
        write_files(data_dir, setup.get("files", {}))
        data_home = setup.get("dataHome", False)
        driver = Driver(sim, data_dir, args + extra, data_home)
        for number, step in steps:
            if step.get("restart") or step.get("kill"):
                driver.quit() if step.get("restart") else driver.kill()
                args = step.get("args", args)
                write_files(data_dir, step.get("files", {}))
                driver = Driver(sim, data_dir, args + extra, data_home)
                continue
            if "expectFile" in step:
                problem = check_files(data_dir, step["expectFile"])
            else:
                problem = check_step(step, driver.send(step["send"]))
            if problem:
                failures += 1
                print(f"{scenario}:{number}: {problem}")
        driver.quit()
    finally:
        if driver is not None and driver.process.poll() is None:
            driver.kill()
        shutil.rmtree(data_dir, ignore_errors=True)
    print(f"{len(steps) - failures} passed, {failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
