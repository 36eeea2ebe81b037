#!/usr/bin/env python3
"""Checks that every text a player meets can be read: the WCAG 2.x contrast ratio of each text run
against what is drawn under it, on the home, settings, map, chapter list, level (with a hinted tile,
a selection and a combo), coin reminder, bonus-word and win screens of every edition.

    check_contrast.py SIM [--editions 0,1,2,3,4] [--screen 1080x1920] [--counts] [--dump DIR]

--dump writes each screen's draw list and, as a window script, the driver lines that lead there.
    check_contrast.py --self-test

The screens come from the headless driver's draw list ({"op":"draw-list"}). For each text run the
background is composited at sample points over the glyphs' middle band from everything drawn before
it: quads (rounded corners honoured) and sprites (the pixel of the picture under the point, decoded
from the PNG and tinted as the renderer tints it), each cut to its clip, over the window's clear
colour. The text's own colour is blended over that with its alpha, and the run's ratio is the worst
of its samples: a letter over the darkest or lightest spot of a picture must still read.

Text under 24 canvas units needs 4.5:1, larger text 3:1. Each failure prints the screen, the
edition, the text, both colours and the ratio; the exit status is 1 when any run fails.
"""
import argparse
import json
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib

sys.dont_write_bytecode = True

EDITIONS = ["English", "German", "French", "Spanish", "Bible"]
CLEAR = (28 / 255, 30 / 255, 38 / 255)  # the window's clear colour (its letterbox bars)
LARGE_TEXT = 24.0  # canvas units
SMALL_MINIMUM = 4.5
LARGE_MINIMUM = 3.0


# ---- pictures ---------------------------------------------------------------------------------

def read_png(path):
    """(width, height, channels, rows) of an 8-bit, non-interlaced PNG; rows are bytearrays."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path}: not a PNG")
    pos, idat, palette, transparency = 8, [], None, None
    width = height = colour_type = 0
    while pos < len(data):
        (length,) = struct.unpack(">I", data[pos:pos + 4])
        kind, body = data[pos + 4:pos + 8], data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            width, height, depth, colour_type, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or interlace != 0:
                raise ValueError(f"{path}: only 8-bit non-interlaced pictures are read")
        elif kind == b"PLTE":
            palette = body
        elif kind == b"tRNS":
            transparency = body
        elif kind == b"IDAT":
            idat.append(body)
    channels = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}[colour_type]
    raw = zlib.decompress(b"".join(idat))
    stride = width * channels
    rows, previous, p = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[p], bytearray(raw[p + 1:p + 1 + stride])
        p += 1 + stride
        if kind == 1:
            for i in range(channels, stride):
                line[i] = (line[i] + line[i - channels]) & 255
        elif kind == 2:
            line = bytearray((a + b) & 255 for a, b in zip(line, previous))
        elif kind == 3:
            for i in range(stride):
                left = line[i - channels] if i >= channels else 0
                line[i] = (line[i] + ((left + previous[i]) >> 1)) & 255
        elif kind == 4:
            for i in range(stride):
                a = line[i - channels] if i >= channels else 0
                b = previous[i]
                c = previous[i - channels] if i >= channels else 0
                pa, pb, pc = abs(b - c), abs(a - c), abs(a + b - 2 * c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        previous = line
    return Picture(width, height, colour_type, rows, palette, transparency)


class Picture:
    def __init__(self, width, height, colour_type, rows, palette, transparency):
        self.width, self.height, self.colour_type, self.rows = width, height, colour_type, rows
        self.palette, self.transparency = palette, transparency

    def pixel(self, x, y):
        """(r, g, b, a) 0..1 at pixel x, y (y from the top)."""
        x = min(max(int(x), 0), self.width - 1)
        y = min(max(int(y), 0), self.height - 1)
        row, t = self.rows[y], self.colour_type
        if t == 6:
            r, g, b, a = row[4 * x:4 * x + 4]
        elif t == 2:
            (r, g, b), a = row[3 * x:3 * x + 3], 255
        elif t == 0:
            r = g = b = row[x]
            a = 255
        elif t == 4:
            r = g = b = row[2 * x]
            a = row[2 * x + 1]
        else:
            i = row[x]
            r, g, b = self.palette[3 * i:3 * i + 3]
            a = self.transparency[i] if self.transparency and i < len(self.transparency) else 255
        return r / 255, g / 255, b / 255, a / 255


_pictures = {}


def picture(path):
    if path not in _pictures:
        try:
            _pictures[path] = read_png(path)
        except (OSError, ValueError, KeyError, zlib.error):
            _pictures[path] = None  # an SVG or an unreadable file covers nothing here
    return _pictures[path]


# ---- compositing ------------------------------------------------------------------------------

def inside(rect, x, y):
    rx, ry, rw, rh = rect
    if rw < 0:
        rx, rw = rx + rw, -rw
    if rh < 0:
        ry, rh = ry + rh, -rh
    return rx <= x <= rx + rw and ry <= y <= ry + rh


def inside_rounded(rect, radius, x, y):
    if not inside(rect, x, y):
        return False
    rx, ry, rw, rh = rect
    r = min(radius, abs(rw) / 2, abs(rh) / 2)
    if r <= 0:
        return True
    cx = min(max(x, rx + r), rx + rw - r)
    cy = min(max(y, ry + r), ry + rh - r)
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def colour_at(command, x, y):
    """The colour (r, g, b, a) the command puts at canvas point x, y, or None where it draws nothing."""
    if "clip" in command and not inside(command["clip"], x, y):
        return None
    rect = command["rect"]
    if command["kind"] == "quad":
        return tuple(command["color"]) if inside_rounded(rect, command.get("radius", 0), x, y) else None
    if command["kind"] == "sprite":
        if not inside(rect, x, y) or "file" not in command:
            return None
        pic = picture(command["file"])
        if pic is None:
            return None
        rx, ry, rw, rh = rect
        u = (x - rx) / rw if rw else 0.0
        v = 1.0 - ((y - ry) / rh if rh else 0.0)  # picture rows run from the top
        ux, uy, uw, uh = command.get("uv", [0, 0, 1, 1])
        pr, pg, pb, pa = pic.pixel((ux + u * uw) * pic.width, (uy + v * uh) * pic.height)
        tr, tg, tb, ta = command["color"]
        return pr * tr, pg * tg, pb * tb, pa * ta
    return None


def over(top, under):
    r, g, b, a = top
    return tuple(c * a + u * (1 - a) for c, u in zip((r, g, b), under))


def background_at(commands, end, x, y):
    colour = CLEAR
    for command in commands[:end]:
        drawn = colour_at(command, x, y)
        if drawn is not None and drawn[3] > 0:
            colour = over(drawn, colour)
    return colour


def luminance(colour):
    def linear(c):
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (linear(c) for c in colour)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def ratio(first, second):
    light, dark = sorted((luminance(first), luminance(second)), reverse=True)
    return (light + 0.05) / (dark + 0.05)


def samples(rect):
    """Points over the middle band of a text line's box, where the letters' bodies lie."""
    x, y, w, h = rect
    for i in range(8):
        for j in range(3):
            yield x + w * (0.06 + 0.88 * i / 7), y + h * (0.35 + 0.15 * j)


def check_draw_list(draw_list):
    """Every text run on the canvas with its worst sample: dicts of text, size, fg, bg, ratio, needed."""
    commands = draw_list["commands"]
    cw, ch = draw_list["canvas"]
    runs = []
    for index, command in enumerate(commands):
        if command["kind"] != "text" or not command["text"].strip():
            continue
        x, y, w, h = command["rect"]
        if x + w <= 0 or y + h <= 0 or x >= cw or y >= ch:
            continue
        worst = None
        for sx, sy in samples(command["rect"]):
            if not (0 <= sx <= cw and 0 <= sy <= ch):
                continue
            if "clip" in command and not inside(command["clip"], sx, sy):
                continue
            bg = background_at(commands, index, sx, sy)
            fg = over(command["color"], bg)
            found = ratio(fg, bg)
            if worst is None or found < worst[0]:
                worst = (found, fg, bg)
        if worst is None:
            continue
        needed = SMALL_MINIMUM if command["size"] < LARGE_TEXT else LARGE_MINIMUM
        runs.append({"text": command["text"], "size": command["size"], "ratio": worst[0], "fg": worst[1],
                     "bg": worst[2], "needed": needed, "alpha": command["color"][3]})
    return runs


def hex_colour(colour):
    return "#" + "".join(f"{round(min(max(c, 0), 1) * 255):02x}" for c in colour[:3])


# ---- the screens ------------------------------------------------------------------------------

class Driver:
    def __init__(self, sim, edition, screen, folder):
        self.process = subprocess.Popen(
            [sim, "--data-dir", folder, "--language-type", str(edition), "--seed", "1"],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.sent = []  # what a window script replays to show the same screen
        if screen:
            self.send({"op": "set-screen", "width": screen[0], "height": screen[1]})

    def send(self, command, must=True):
        if command["op"] not in ("draw-list", "set-screen", "quit"):
            self.sent.append(command)
        self.process.stdin.write(json.dumps(command) + "\n")
        self.process.stdin.flush()
        answer = json.loads(self.process.stdout.readline())
        if must and not answer.get("ok"):
            raise RuntimeError(f"{json.dumps(command)}: {answer.get('error')}")
        return answer

    def advance(self, seconds):
        self.send({"op": "advance", "seconds": seconds})

    def tap(self, path, must=True):
        answer = self.send({"op": "tap", "path": path}, must)
        return answer.get("ok", False)

    def draw_list(self):
        return self.send({"op": "draw-list"})

    def close(self):
        try:
            self.send({"op": "quit"}, must=False)
        except (BrokenPipeError, ValueError):
            pass
        self.process.wait(timeout=30)


def tile_letters(draw_list):
    """Centres of the board's letters (single-letter Lato runs), as (x, y)."""
    return [(c["rect"][0] + c["rect"][2] / 2, c["rect"][1] + c["rect"][3] / 2) for c in draw_list["commands"]
            if c["kind"] == "text" and c.get("font") == "Lato" and len(c["text"]) == 1 and c["text"].isalpha()]


def screens(sim, edition, screen):
    """(name, draw list) of each screen of one edition, played through as a player meets them."""
    folder = tempfile.mkdtemp(prefix="contrast-")
    driver = Driver(sim, edition, screen, folder)
    try:
        driver.advance(9)
        yield "home", driver.draw_list(), list(driver.sent)
        driver.tap("HomeCanvas/HomePage/SettingButton")
        driver.advance(1)
        yield "settings", driver.draw_list(), list(driver.sent)
        driver.tap("PanelCanvas/SettingPanelCtrl/SettingPanel/Sheet/CloseButton")
        driver.advance(1)
        # A player some chapters in: the map shows done, current and locked levels and chapters.
        driver.send({"op": "store", "set": {"propHintNewGuide": 1}})
        driver.send({"op": "start-level", "level": 14})
        driver.advance(3)
        driver.send({"op": "leave"})
        driver.advance(3)
        yield "map", driver.draw_list(), list(driver.sent)
        driver.tap("MapCanvas/LevelMap/LevelButtons/MapButton")
        driver.advance(1)
        yield "chapters", driver.draw_list(), list(driver.sent)
        driver.tap("MapCanvas/LevelMap/LevelButtons/MapButton", must=False)
        driver.advance(1)

        driver.send({"op": "start-level", "level": 14})
        driver.advance(3)
        # Two words in a row make a combo; a tip lights a letter; a finger holds a selection of two.
        driver.send({"op": "solve-word"})
        driver.advance(2)
        driver.send({"op": "solve-word"})
        driver.advance(2.5)
        driver.tap("InGameCanvas/GamePanel/DownPanel/HintButtons/TipsButton")
        driver.advance(0.5)
        letters = tile_letters(driver.draw_list())
        pair = next(((a, b) for a in letters for b in letters if a[0] == b[0] and 80 < b[1] - a[1] < 200), None)
        if pair:
            driver.send({"op": "touch", "phase": "down", "x": pair[0][0], "y": pair[0][1]})
            driver.send({"op": "touch", "phase": "move", "x": pair[1][0], "y": pair[1][1]})
            driver.advance(0.2)
        yield "level", driver.draw_list(), list(driver.sent)
        if pair:
            driver.send({"op": "touch", "phase": "up", "x": pair[1][0], "y": pair[1][1]})
            driver.advance(1.5)
        # Too few coins for a tip: the reminder with its "No, thanks".
        driver.send({"op": "store", "set": {"money": 0, "tipsToolCount": 0}})
        driver.tap("InGameCanvas/GamePanel/DownPanel/HintButtons/TipsButton")
        driver.advance(1)
        yield "coin reminder", driver.draw_list(), list(driver.sent)
        driver.tap("PanelCanvas/RemindBuyCoinPanel/Sheet/NoButton", must=False)
        driver.advance(1)
        driver.send({"op": "words", "word": "tree", "claim": True}, must=False)
        driver.tap("InGameCanvas/GamePanel/ExtraWordsCount_Button")
        driver.advance(1)
        yield "bonus", driver.draw_list(), list(driver.sent)
        driver.send({"op": "collect-bonus"}, must=False)
        driver.advance(1)
        for path in ("PanelCanvas/BonusWordPanel/Sheet/CloseButton", "PanelCanvas/BonusWordPanel/CloseButton"):
            if driver.tap(path, must=False):
                break
        driver.advance(1)
        driver.send({"op": "solve-word", "all": True})
        driver.advance(6)
        yield "win", driver.draw_list(), list(driver.sent)
    finally:
        driver.close()
        shutil.rmtree(folder, ignore_errors=True)


def run(sim, editions, screen, counts, dump):
    failures = 0
    for edition in editions:
        for name, draw_list, sent in screens(sim, edition, screen):
            if dump:
                # The draw list, and the driver lines that lead there as a window script (--script).
                os.makedirs(dump, exist_ok=True)
                stem = os.path.join(dump, f"{EDITIONS[edition]}-{name.replace(' ', '_')}")
                with open(stem + ".json", "w") as f:
                    json.dump(draw_list, f)
                with open(stem + ".jsonl", "w") as f:
                    f.writelines(json.dumps(line) + "\n" for line in sent)
            runs = check_draw_list(draw_list)
            failed = [r for r in runs if r["ratio"] < r["needed"]]
            failures += len(failed)
            if counts:
                print(f"{EDITIONS[edition]:8} {name:14} {len(failed):3} failing of {len(runs)} text runs")
            for r in failed:
                print(f"{name}, {EDITIONS[edition]}: {r['text']!r} ({r['size']:.0f} units) {hex_colour(r['fg'])} on "
                      f"{hex_colour(r['bg'])}: {r['ratio']:.2f}:1, needs {r['needed']}:1")
    return failures


# ---- self-test --------------------------------------------------------------------------------

def write_png(path, width, height, pixels):
    """An RGBA PNG of rows of (r, g, b, a) bytes, each row Sub-filtered so the decoder's filters run."""
    raw = bytearray()
    for row in pixels:
        line = bytes(c for pixel in row for c in pixel)
        raw.append(1)
        raw.extend((line[i] - (line[i - 4] if i >= 4 else 0)) & 255 for i in range(len(line)))

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) +
                chunk(b"IDAT", zlib.compress(bytes(raw))) + chunk(b"IEND", b""))


def self_test():
    folder = tempfile.mkdtemp(prefix="contrast-self-")
    try:
        # A picture dark on its left half, pale on its right.
        png = os.path.join(folder, "halves.png")
        write_png(png, 4, 2, [[(20, 20, 60, 255)] * 2 + [(250, 245, 200, 255)] * 2] * 2)
        pale_yellow = [1.0, 0.95, 0.6, 1.0]
        white, navy = [1, 1, 1, 1], [0.1, 0.1, 0.3, 1]
        quad = {"kind": "quad", "rect": [0, 0, 400, 100], "color": pale_yellow, "radius": 0}
        sprite = {"kind": "sprite", "rect": [0, 0, 400, 100], "color": [1, 1, 1, 1], "uv": [0, 0, 1, 1],
                  "file": png, "pixels": [4, 2]}

        def text(rect, colour, size=40):
            return {"kind": "text", "rect": rect, "color": colour, "text": "HINT", "size": size}
        # (what, commands, passes)
        cases = [
            ("white on pale yellow", [quad, text([50, 20, 100, 60], white)], False),
            ("navy on pale yellow", [quad, text([50, 20, 100, 60], navy)], True),
            ("white over the picture's dark half", [sprite, text([20, 20, 150, 60], white)], True),
            ("white across both halves", [sprite, text([100, 20, 200, 60], white)], False),
            ("navy at a third alpha on pale yellow", [quad, text([50, 20, 100, 60], [0.1, 0.1, 0.3, 0.33])], False),
            ("a quad drawn after the text does not count",
             [text([50, 20, 100, 60], white), dict(quad, color=[0, 0, 0, 1])], True),
            ("a quad clipped away does not count",
             [dict(quad, clip=[300, 0, 100, 100]), text([50, 20, 100, 60], white)], True),
            ("grey 3.5:1 reads large", [quad, text([50, 20, 100, 60], [0.55, 0.45, 0.2, 1], 40)], True),
            ("grey 3.5:1 is too faint small", [quad, text([50, 20, 100, 60], [0.55, 0.45, 0.2, 1], 20)], False),
        ]
        wrong = []
        for what, commands, passes in cases:
            runs = check_draw_list({"canvas": [400, 100], "commands": commands})
            result = all(r["ratio"] >= r["needed"] for r in runs)
            if len(runs) != 1 or result != passes:
                wrong.append(f"{what}: {runs}")
        # The WCAG reference pairs.
        if abs(ratio((1, 1, 1), (0, 0, 0)) - 21) > 1e-6 or abs(ratio((1, 1, 1), (0.4627, 0.4627, 0.4627)) - 4.54) > 0.01:
            wrong.append("the ratio of white to black is not 21:1 or of white to #767676 not 4.54:1")
        for line in wrong:
            print("self-test:", line)
        return 1 if wrong else 0
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("sim", nargs="?", help="the headless driver, wordgame-sim")
    parser.add_argument("--editions", default="0,1,2,3,4")
    parser.add_argument("--screen", default="", help="screen pixels WxH (default: the driver's)")
    parser.add_argument("--counts", action="store_true", help="print the failing runs per screen")
    parser.add_argument("--dump", help="write each screen's draw list here")
    parser.add_argument("--self-test", action="store_true")
    args = parser.parse_args()
    if args.self_test:
        return self_test()
    if not args.sim:
        parser.error("the driver's path is needed")
    screen = tuple(int(v) for v in args.screen.split("x")) if args.screen else None
    editions = [int(e) for e in args.editions.split(",")]
    failures = run(args.sim, editions, screen, args.counts, args.dump)
    if failures:
        print(f"check_contrast: {failures} text runs read too faintly")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
