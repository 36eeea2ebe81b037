#!/usr/bin/env python3
"""Writes the score table "score" every edition shares: one row per level of
the longest edition (the largest TotalLevel the level packs wrote), the total
score after winning that level and the share of players it beats.

The rule: a level of chapter c (levels 1-10 are chapter 0) is worth 20 + 2c
points, so scores rise faster as levels grow harder; the rank after level n is
99 - 94 * exp(-n / 100), to one decimal, rising from about 5 towards 99.

    make_score.py --content BUILD_CONTENT_DIR --out BUILD_CONTENT_DIR/score.json
"""
import argparse
import json
import math
import pathlib
import sys


def level_count(content: pathlib.Path) -> int:
    counts = []
    for tuning in sorted(content.glob("*/GameDataSetting.json")):
        total = json.loads(tuning.read_text(encoding="utf-8")).get("TotalLevel")
        if not isinstance(total, int) or total < 1:
            sys.exit(f"make_score: {tuning}: TotalLevel must be a positive integer")
        counts.append(total)
    if not counts:
        sys.exit(f"make_score: no <Edition>/GameDataSetting.json in {content}")
    return max(counts)


def score_rows(levels: int) -> list:
    rows, total = [], 0
    for level in range(1, levels + 1):
        total += 20 + 2 * ((level - 1) // 10)
        rank = round(99 - 94 * math.exp(-level / 100), 1)
        rows.append({"score": total, "rank": rank})
    return rows


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--content", required=True, type=pathlib.Path)
    parser.add_argument("--out", required=True, type=pathlib.Path)
    args = parser.parse_args()
    rows = score_rows(level_count(args.content))
    text = "[\n" + ",\n".join(json.dumps(row) for row in rows) + "\n]\n"
    temporary = args.out.with_suffix(".tmp")
    temporary.write_text(text, encoding="utf-8")
    temporary.replace(args.out)


if __name__ == "__main__":
    main()
