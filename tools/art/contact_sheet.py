#!/usr/bin/env python3
"""Renders every built sprite on one PNG page, each captioned with its resource path.

    contact_sheet.py --content <content dir> --out sheet.png [--only PREFIX ...] [--columns N]

A sprite missing from the content folder shows as a red cell, so the sheet doubles as a
visual check of the build.
"""
import argparse
import base64
import os
import subprocess
import sys
import tempfile
from xml.sax.saxutils import escape

sys.dont_write_bytecode = True  # keep the source tree free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from build_art import read_sprite_sections  # noqa: E402

CELL_W, CELL_H, PICTURE_H, MARGIN = 240, 250, 196, 24
SAMPLE_H = 260
TITLE_H = 44


def embed(content, resource, x, y, w, h):
    file = os.path.join(content, resource + ".png")
    if not os.path.exists(file):
        return ""
    with open(file, "rb") as f:
        data = base64.b64encode(f.read()).decode()
    return (f'<image x="{x:.1f}" y="{y:.1f}" width="{w:.1f}" height="{h:.1f}" '
            f'xlink:href="data:image/png;base64,{data}"/>')


def board_sample(content, x0, y0):
    """A row of lettered tiles as the board draws them (tile sprite + Lato Black letter), at the
    reference canvas size and at half size, so a reviewer sees the letters and the tiles together."""
    parts = []
    tiles = [("W", "Board/tile"), ("O", "Board/tile_selected"), ("R", "Board/tile_selected"),
             ("D", "Board/tile_gold"), ("?", "Board/question"), ("Ä", "Board/tile"), ("Ñ", "Board/tile_hint"),
             ("É", "Board/tile")]
    for scale, ox in ((1.0, x0), (0.5, x0 + 8 * 176 + 60)):
        size = 168 * scale
        for i, (letter, sprite) in enumerate(tiles):
            x = ox + i * 176 * scale
            y = y0 + (SAMPLE_H - 40 - size) / 2
            parts.append(embed(content, sprite, x, y, size, size))
            if letter != "?":
                parts.append(f'<text x="{x + size / 2:.1f}" y="{y + size * 0.62:.1f}" font-family="Lato" '
                             f'font-weight="900" font-size="{size * 0.56:.1f}" text-anchor="middle" '
                             f'fill="#2b3a67">{escape(letter)}</text>')
            if sprite == "Board/tile_gold":
                parts.append(embed(content, "Board/gold_coin", x + size * 0.66, y - size * 0.06, 64 * scale,
                                   64 * scale))
    parts.append(f'<text x="{x0}" y="{y0 + SAMPLE_H - 8}" font-family="DejaVu Sans" font-size="16" fill="#6b7596">'
                 f'Board sample: tiles with Lato Black letters at 1080 x 1920 and at 540 x 960</text>')
    return "".join(parts)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--content", required=True)
    ap.add_argument("--out", required=True)
    ap.add_argument("--only", nargs="*", default=[])
    ap.add_argument("--columns", type=int, default=12)
    args = ap.parse_args()

    wanted = lambda resource: not args.only or any(resource.startswith(p) for p in args.only)
    sections = [(title, [s for s in sprites if wanted(s[0])]) for title, sprites in read_sprite_sections()]
    sections = [(title, sprites) for title, sprites in sections if sprites]
    count = sum(len(sprites) for _, sprites in sections)
    cols = max(1, min(args.columns, max(len(sprites) for _, sprites in sections)))
    width = MARGIN * 2 + cols * CELL_W
    sample = not args.only
    top = MARGIN + 70 + (SAMPLE_H if sample else 0)
    # Lay the sections out first: a title line, then rows of cells.
    cells, titles = [], []
    y = top
    for title, sprites in sections:
        titles.append((title, y + 30))
        y += TITLE_H
        for i, sprite in enumerate(sprites):
            cells.append((sprite, MARGIN + (i % cols) * CELL_W, y + (i // cols) * CELL_H))
        y += ((len(sprites) + cols - 1) // cols) * CELL_H + 12
    height = y + MARGIN
    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
             f'width="{width}" height="{height}" viewBox="0 0 {width} {height}">',
             f'<rect width="{width}" height="{height}" fill="#eef1f8"/>',
             f'<text x="{MARGIN}" y="{MARGIN + 40}" font-family="Comfortaa" font-weight="700" font-size="38" '
             f'fill="#2b3a67">Sprites: {count}</text>']
    for title, ty in titles:
        parts.append(f'<text x="{MARGIN + 6}" y="{ty}" font-family="Comfortaa" font-weight="700" font-size="24" '
                     f'fill="#3d4a7a">{escape(title)}</text>')
    if sample:
        parts.append(board_sample(args.content, MARGIN, MARGIN + 60))
    missing = 0
    for (resource, w, h), x, y in cells:
        png = os.path.join(args.content, resource + ".png")
        parts.append(f'<rect x="{x + 4}" y="{y + 4}" width="{CELL_W - 8}" height="{CELL_H - 8}" rx="14" '
                     f'fill="#d9dfec"/>')
        if os.path.exists(png):
            scale = min((CELL_W - 24) / w, (PICTURE_H - 16) / h, 1.0)
            dw, dh = w * scale, h * scale
            with open(png, "rb") as f:
                data = base64.b64encode(f.read()).decode()
            parts.append(f'<image x="{x + (CELL_W - dw) / 2:.1f}" y="{y + 8 + (PICTURE_H - 16 - dh) / 2:.1f}" '
                         f'width="{dw:.1f}" height="{dh:.1f}" xlink:href="data:image/png;base64,{data}"/>')
        else:
            missing += 1
            parts.append(f'<rect x="{x + 20}" y="{y + 20}" width="{CELL_W - 40}" height="{PICTURE_H - 40}" '
                         f'fill="#ff4d4d"/>')
        label = resource if len(resource) <= 30 else "…" + resource[-29:]
        parts.append(f'<text x="{x + CELL_W / 2}" y="{y + PICTURE_H + 20}" font-family="DejaVu Sans" '
                     f'font-size="14" text-anchor="middle" fill="#2b3a67">{escape(label)}</text>')
        parts.append(f'<text x="{x + CELL_W / 2}" y="{y + PICTURE_H + 38}" font-family="DejaVu Sans" '
                     f'font-size="12" text-anchor="middle" fill="#6b7596">{w} x {h}</text>')
    parts.append("</svg>")
    with tempfile.NamedTemporaryFile("w", suffix=".svg", delete=False, encoding="utf-8") as f:
        f.write("".join(parts))
        svg_path = f.name
    try:
        subprocess.run(["rsvg-convert", "-f", "png", "-o", args.out, svg_path], check=True)
    finally:
        os.unlink(svg_path)
    print(f"contact sheet: {args.out} ({count} sprites, {missing} missing)")
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
