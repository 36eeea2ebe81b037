#!/usr/bin/env python3
"""Checks the interface texts: every text key the game declares appears once
in DisplayWord.json with five non-empty texts (English, German, French,
Spanish, Bible), and every text carries the same placeholders as its English one.

usage: check_display_words.py CONTENT_DIR LANGUAGE_UI_SETTING_HEADER
Exits 1 and names each fault when there is one."""
import json
import re
import sys

EDITIONS = ["English", "German", "French", "Spanish", "Bible"]
PLACEHOLDERS = ["%d", "%s"]


def declared_keys(header_text):
    block = header_text.split("// ---- Text keys", 1)[1].split("AllTextKeys", 1)[0]
    return re.findall(r'static constexpr const char\* (\w+) = "(\w+)";', block)


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    content_dir, header = sys.argv[1], sys.argv[2]
    faults = []
    with open(header, encoding="utf-8") as f:
        keys = declared_keys(f.read())
    for field, value in keys:
        if field != value:
            faults.append(f"the field {field} holds \"{value}\", not its own name")
    try:
        with open(f"{content_dir}/DisplayWord.json", encoding="utf-8") as f:
            document = json.load(f)
    except (OSError, ValueError) as error:
        print(f"DisplayWord.json cannot be read: {error}")
        return 1
    if not isinstance(document, list):
        print("DisplayWord.json must be a JSON array")
        return 1
    seen = {}
    for index, element in enumerate(document):
        if not isinstance(element, dict) or len(element) != 1:
            faults.append(f"element {index} must be an object with exactly one text key")
            continue
        (key, texts), = element.items()
        if key in seen:
            faults.append(f"{key} appears twice (elements {seen[key]} and {index})")
            continue
        seen[key] = index
        if not isinstance(texts, list) or len(texts) != len(EDITIONS):
            faults.append(f"{key} must have {len(EDITIONS)} texts")
            continue
        for edition, text in zip(EDITIONS, texts):
            if not isinstance(text, str) or not text.strip():
                faults.append(f"{key} has no {edition} text")
            elif text != text.strip():
                faults.append(f"{key} has spaces around its {edition} text")
        if all(isinstance(text, str) for text in texts):
            for mark in PLACEHOLDERS:
                counts = [text.count(mark) for text in texts]
                if len(set(counts)) != 1:
                    faults.append(f"{key}: the texts differ in how often they hold {mark}: {counts}")
    declared = [value for _, value in keys]
    for key in declared:
        if key not in seen:
            faults.append(f"{key} is declared by the game but has no texts")
    for key in seen:
        if key not in declared:
            faults.append(f"{key} has texts but the game does not declare it")
    for fault in faults:
        print(fault)
    if faults:
        return 1
    print(f"{len(seen)} text keys, each with {len(EDITIONS)} texts")
    return 0


if __name__ == "__main__":
    sys.exit(main())
