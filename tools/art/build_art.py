#!/usr/bin/env python3
"""Paints every sprite of sprites.txt as SVG and rasterises it with rsvg-convert.

    build_art.py --out <content dir> --cache <work dir> [--jobs N] [--stamp FILE]

Resource path "GoldIcon/001" becomes <content dir>/GoldIcon/001.png at its listed native size.
The SVG of every sprite is kept in the work dir; a sprite whose SVG did not change is not
rasterised again, so a rebuild after a small edit takes a moment.
"""
import argparse
import concurrent.futures
import hashlib
import os
import shutil
import subprocess
import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from painters import EDITIONS, paint  # noqa: E402
from style import here  # noqa: E402


def read_sprite_sections(list_path=None):
    """[(section title, [(resource path, width, height)])]; each {L} line is expanded over the
    editions. A section starts at a comment line that follows a blank line."""
    sections = [("", [])]
    blank = False
    with open(list_path or here("sprites.txt"), encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.strip()
            if not line:
                blank = True
                continue
            if line.startswith("#"):
                if blank:
                    sections.append((line.lstrip("# "), []))
                blank = False
                continue
            blank = False
            try:
                resource, w, h = line.rsplit(" ", 2)
                w, h = int(w), int(h)
            except ValueError:
                raise SystemExit(f"sprites.txt:{number}: expected '<path> <width> <height>', got {line!r}")
            for edition in (EDITIONS if "{L}" in resource else [None]):
                sections[-1][1].append((resource.replace("{L}", edition) if edition else resource, w, h))
    return [s for s in sections if s[1]]


def read_sprite_list(list_path=None):
    """[(resource path, width, height)] of every sprite, in list order."""
    return [sprite for _, sprites in read_sprite_sections(list_path) for sprite in sprites]


def rasterise(svg_path, png_path, w, h):
    tmp = png_path + ".tmp"
    subprocess.run(["rsvg-convert", "-w", str(w), "-h", str(h), "-f", "png", "-o", tmp, svg_path], check=True)
    os.replace(tmp, png_path)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--out", required=True)
    ap.add_argument("--cache", required=True)
    ap.add_argument("--jobs", type=int, default=min(4, os.cpu_count() or 2))
    ap.add_argument("--stamp")
    args = ap.parse_args()

    sprites = read_sprite_list()
    seen = set()
    jobs = []       # (svg, png, w, h) to rasterise
    copies = []     # (source png, target png): identical pictures painted once
    by_digest = {}
    for resource, w, h in sprites:
        if resource in seen:
            raise SystemExit(f"sprites.txt lists {resource} twice")
        seen.add(resource)
        text = paint(resource, w, h)
        digest = hashlib.sha1(f"{w}x{h}\n{text}".encode()).hexdigest()
        svg_path = os.path.join(args.cache, resource + ".svg")
        png_path = os.path.join(args.out, resource + ".png")
        os.makedirs(os.path.dirname(svg_path), exist_ok=True)
        os.makedirs(os.path.dirname(png_path), exist_ok=True)
        old = None
        if os.path.exists(svg_path):
            with open(svg_path, encoding="utf-8") as f:
                old = f.read()
        if old != text:
            with open(svg_path, "w", encoding="utf-8") as f:
                f.write(text)
        if old == text and os.path.exists(png_path):
            by_digest.setdefault(digest, png_path)
            continue
        if digest in by_digest:
            copies.append((by_digest[digest], png_path))
            continue
        by_digest[digest] = png_path
        jobs.append((svg_path, png_path, w, h))

    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        for fut in [pool.submit(rasterise, *job) for job in jobs]:
            fut.result()
    for source, target in copies:
        shutil.copyfile(source, target)
    print(f"art: {len(sprites)} sprites, {len(jobs)} rasterised, {len(copies)} shared")
    if args.stamp:
        with open(args.stamp, "w") as f:
            f.write(f"{len(sprites)}\n")


if __name__ == "__main__":
    main()
