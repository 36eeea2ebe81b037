#!/usr/bin/env python3
"""Builds the five dictionaries the game ships, from Debian's word lists.

Each output file holds one word per line, lower case, made only of the
letters of its edition's alphabet, three letters or longer, without
duplicates and without the words of the edition's block list (beside this
script, in blocklists/). Proper names and abbreviations are left out: in
German only words written with a capital first letter are kept (nouns), in
the other languages only words written in lower case.

    build_dictionaries.py --out DIR [--source-dir /usr/share/dict]
"""

import argparse
import os
import sys

ASCII = "abcdefghijklmnopqrstuvwxyz"

# output file -> (Debian list, alphabet, block list, nouns capitalised)
EDITIONS = {
    "English_Dic.txt": ("american-english", ASCII, "English.txt", False),
    "German_Dic.txt": ("ngerman", ASCII + "äöüß", "German.txt", True),
    "French_Dic.txt": ("french", ASCII + "àâæçéèêëîïôœùûüÿ", "French.txt", False),
    "Spanish_Dic.txt": ("spanish", ASCII + "áéíóúüñ", "Spanish.txt", False),
    "Bible_Dic.txt": ("american-english", ASCII, "English.txt", False),
}

MIN_LETTERS = 3


def read_block_list(path):
    words = set()
    with open(path, encoding="utf-8") as lines:
        for line in lines:
            line = line.strip()
            if line and not line.startswith("#"):
                words.add(line.lower())
    return words


def keep_spelling(raw, nouns_capitalised):
    """Whether an entry of the source list is an ordinary word as written."""
    if nouns_capitalised:
        return raw[1:] == raw[1:].lower()
    return raw == raw.lower()


def build(source, alphabet, blocked, nouns_capitalised):
    letters = set(alphabet)
    words = set()
    with open(source, encoding="utf-8") as lines:
        for line in lines:
            raw = line.rstrip("\r\n").strip()
            if not raw or not keep_spelling(raw, nouns_capitalised):
                continue
            word = raw.lower()
            if len(word) < MIN_LETTERS or not set(word) <= letters or word in blocked:
                continue
            words.add(word)
    return sorted(words)


def write_atomically(path, text):
    temporary = path + ".tmp"
    with open(temporary, "w", encoding="utf-8", newline="\n") as out:
        out.write(text)
    os.replace(temporary, path)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", required=True, help="folder to write the *_Dic.txt files into")
    parser.add_argument("--source-dir", default="/usr/share/dict", help="where Debian's word lists are")
    args = parser.parse_args()

    here = os.path.dirname(os.path.abspath(__file__))
    os.makedirs(args.out, exist_ok=True)
    for name, (source, alphabet, block_list, nouns_capitalised) in EDITIONS.items():
        source_path = os.path.join(args.source_dir, source)
        if not os.path.exists(source_path):
            print(f"build_dictionaries: {source_path} is missing (install it with scripts/deps)", file=sys.stderr)
            return 1
        blocked = read_block_list(os.path.join(here, "blocklists", block_list))
        words = build(source_path, alphabet, blocked, nouns_capitalised)
        write_atomically(os.path.join(args.out, name), "".join(word + "\n" for word in words))
        print(f"build_dictionaries: {name}: {len(words)} words")
    return 0


if __name__ == "__main__":
    sys.exit(main())
