#!/usr/bin/env python3
"""Both programs answer --help (every option, one line each) and --version, and
refuse an unknown option or a bad value with the help text and exit status 2.

    command_line.py PROGRAM...
"""
import subprocess
import sys

COMMON = ["--data-dir", "--content-dir", "--seed", "--demo", "--help", "--version"]
WINDOW = ["--size", "--screenshot", "--after", "--no-sound", "--quit-after-first-frame"]


def run(program, *arguments):
    return subprocess.run([program, *arguments], capture_output=True, text=True, timeout=30, stdin=subprocess.DEVNULL)


def check(program):
    problems = []
    name = program.rsplit("/", 1)[-1]
    helped = run(program, "--help")
    if helped.returncode != 0:
        problems.append(f"--help exits {helped.returncode}")
    lines = [line.strip() for line in helped.stdout.splitlines() if line.strip().startswith("--")]
    wanted = COMMON + (WINDOW if name == "wordgame" else [])
    for option in wanted:
        if sum(line.split()[0] == option for line in lines) != 1:
            problems.append(f"--help has no single line for {option}")
    version = run(program, "--version")
    if version.returncode != 0 or not version.stdout.startswith(name + " "):
        problems.append(f"--version answers {version.returncode} {version.stdout!r}")
    for bad in (["--bogus"], ["--seed", "many"], ["--language-type", "7"]):
        answer = run(program, *bad)
        if answer.returncode != 2 or "--data-dir" not in answer.stderr:
            problems.append(f"{' '.join(bad)}: exit {answer.returncode}, help on stderr: {'--data-dir' in answer.stderr}")
    return [f"{name}: {problem}" for problem in problems]


def main():
    problems = [problem for program in sys.argv[1:] for problem in check(program)]
    for problem in problems:
        print(problem)
    print("command line ok" if not problems else f"{len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
