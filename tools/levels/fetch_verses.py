#!/usr/bin/env python3
"""Takes the King James text of every verse the Bible edition chose.

Reads the references (first field of each "Reference|Caption|WORDS" line of
content/Bible/Verses.txt), asks Debian's bible-kjv program for each verse and
writes "Reference|text" lines, in the choice's order, to --out. Fails on a
reference the program does not know (it answers another verse for a verse
number past the chapter's end, so the answer's own reference is compared).
"""
import argparse
import os
import re
import subprocess
import sys

ANSWER = re.compile(r"^(\S*?)(\d+):(\d+) (.*)$", re.S)


def references(choice_text):
    refs = []
    for line in choice_text.splitlines():
        line = line.strip()
        if not line or line.startswith("#") or "|" not in line:
            continue
        refs.append(line.split("|", 1)[0].strip())
    return refs


REFERENCE = re.compile(r"^[1-3]? ?[A-Za-z][A-Za-z ]* \d+:\d+$")


def program_form(ref):
    """"1 John 4:8" -> "1John 4:8", "Song of Solomon 2:12" -> "SSol 2:12": the program reads
    a spaced book number as a verse of its own."""
    book, number = ref.rsplit(" ", 1)
    book = re.sub(r"^([1-3]) ", r"\1", book)
    return ("SSol" if book == "Song of Solomon" else book) + " " + number


def is_abbreviation(short, book):
    """The program answers an unknown book with another one; its abbreviation of
    the book it answered must be drawn from the book asked for, in order."""
    letters = iter(book.replace(" ", "").lower())
    return all(c in letters for c in short.lower())


def fetch(ref):
    if not REFERENCE.match(ref):
        raise ValueError(f"{ref!r} is not a reference like 'John 3:16'")
    # The reference goes to the program as one argument, never through a shell.
    done = subprocess.run(["bible", "-f", "-l1000000", program_form(ref)], capture_output=True, text=True,
                          check=False, env=dict(os.environ, COLUMNS="1000000"))
    lines = [line for line in done.stdout.splitlines() if line.strip()]
    match = ANSWER.match(" ".join(done.stdout.split()))
    wanted = re.search(r"(\d+):(\d+)$", ref)
    if (done.returncode != 0 or done.stderr.strip() or len(lines) != 1 or not match or not wanted
            or match.group(2, 3) != wanted.group(1, 2) or not is_abbreviation(match.group(1), ref.rsplit(" ", 1)[0])):
        raise ValueError(f"the KJV has no verse {ref!r} ({(done.stderr or done.stdout).strip()[:80]})")
    return match.group(4).strip()


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--choice", required=True)
    parser.add_argument("--out", required=True)
    args = parser.parse_args()
    with open(args.choice, encoding="utf-8") as f:
        refs = references(f.read())
    lines = []
    failed = False
    for ref in refs:
        try:
            lines.append(f"{ref}|{fetch(ref)}\n")
        except ValueError as error:
            print(f"fetch_verses: {error}", file=sys.stderr)
            failed = True
    if failed:
        return 1
    os.makedirs(os.path.dirname(os.path.abspath(args.out)), exist_ok=True)
    tmp = args.out + ".tmp"
    with open(tmp, "w", encoding="utf-8") as f:
        f.writelines(lines)
    os.replace(tmp, args.out)
    return 0


if __name__ == "__main__":
    sys.exit(main())
