"""Paints each sprite of sprites.txt from the shared style: paint(resourcePath, w, h) -> SVG text."""
import json
import math
import random
import re

import icons as ic
from style import (BLUE, CORAL, CREAM, CREAM_DARK, GOLD, GOLD_DARK, GOLD_LIGHT, GRAPE, GREEN, GREY, GREY_DARK,
                   MINT, NAVY, ORANGE, PEACH, PINK, SKY, SUN, WHITE, Svg, caption, circle, darker, ellipse,
                   glossy_circle, glossy_rrect, group, here, lighter, mix, path, rrect, shadow, star_points)

EDITIONS = ["English", "German", "French", "Spanish", "Bible"]
with open(here("captions.json"), encoding="utf-8") as f:
    CAPTIONS = json.load(f)

_painters = []


def painter(pattern):
    def register(fn):
        _painters.append((re.compile(pattern + "$"), fn))
        return fn
    return register


def paint(resource, w, h):
    for rx, fn in _painters:
        m = rx.match(resource)
        if m:
            svg = Svg(w, h)
            fn(svg, w, h, *m.groups())
            return svg.text()
    raise KeyError(f"no painter for sprite {resource}")


# ---------------------------------------------------------------- board

def tile_face(svg, w, h, color, rim):
    pad = w * 0.05
    glossy_rrect(svg, pad, pad, w - 2 * pad, h - 2 * pad - w * 0.02, w * 0.2, color, rim=rim, depth=h * 0.08,
                 shadow_dy=h * 0.03)


@painter(r"Board/tile")
def _tile(svg, w, h):
    tile_face(svg, w, h, CREAM, CREAM_DARK)


@painter(r"Board/tile_selected")
def _tile_selected(svg, w, h):
    tile_face(svg, w, h, SUN, darker(ORANGE, 0.1))


@painter(r"Board/tile_hint")
def _tile_hint(svg, w, h):
    tile_face(svg, w, h, "#c9f5dd", darker(MINT, 0.2))


@painter(r"Board/tile_gold")
def _tile_gold(svg, w, h):
    tile_face(svg, w, h, GOLD_LIGHT, GOLD)
    svg.add(rrect(w * 0.12, h * 0.1, w * 0.76, h * 0.64, w * 0.15, fill="none", stroke=WHITE, stroke_width=w * 0.025,
                  opacity=0.7, stroke_dasharray=f"{w * 0.06:.1f} {w * 0.05:.1f}"))


@painter(r"Board/question")
def _question(svg, w, h):
    tile_face(svg, w, h, lighter(GRAPE, 0.25), darker(GRAPE, 0.2))
    caption(svg, "?", w * 0.5, h * 0.44, w * 0.6, h * 0.62, fill=WHITE, outline=darker(GRAPE, 0.35), font="letter",
            outline_ratio=0.1)
    for dx in (-0.24, 0.24):
        svg.add(ellipse(w * (0.5 + dx), h * 0.62, w * 0.06, h * 0.035, fill=PINK, opacity=0.8))


@painter(r"Board/gold_coin")
def _gold_coin(svg, w, h):
    ic.coin(svg, w / 2, h / 2, w * 0.92)


@painter(r"Board/ring")
def _ring(svg, w, h):
    svg.add(circle(w / 2, h / 2, w * 0.42, fill="none", stroke=SUN, stroke_width=w * 0.07, opacity=0.35,
                   filter=svg.blur(w * 0.02)))
    svg.add(circle(w / 2, h / 2, w * 0.42, fill="none", stroke=ORANGE, stroke_width=w * 0.045))
    svg.add(circle(w / 2, h / 2, w * 0.42, fill="none", stroke=GOLD_LIGHT, stroke_width=w * 0.018))


@painter(r"Board/glow")
def _glow(svg, w, h):
    svg.add(circle(w / 2, h / 2, w * 0.5, fill=svg.radial([(0, WHITE, 0.9), (0.35, GOLD_LIGHT, 0.8), (0.7, SUN, 0.35),
                                                          (1, SUN, 0)])))
    for i in range(4):
        a = math.radians(45 + i * 90)
        ic.sparkle(svg, w / 2 + math.cos(a) * w * 0.3, h / 2 + math.sin(a) * h * 0.3, w * 0.12, WHITE, 0.9)


@painter(r"Board/hand")
def _hand(svg, w, h):
    ic.hand(svg, w / 2, h / 2, min(w, h) * 0.95)


def bubble(svg, w, h, color, rim):
    glossy_rrect(svg, w * 0.02, h * 0.06, w * 0.96, h * 0.84, h * 0.4, color, rim=rim, depth=h * 0.08,
                 shadow_dy=h * 0.04)


@painter(r"Board/floor")
def _floor(svg, w, h):
    glossy_rrect(svg, w * 0.02, h * 0.1, w * 0.96, h * 0.8, h * 0.35, "#ffe7c2", rim=darker(PEACH, 0.25),
                 depth=h * 0.2, shadow_dy=h * 0.08)


@painter(r"Board/bubble")
def _bubble(svg, w, h):
    bubble(svg, w, h, WHITE, lighter(SKY, 0.3))


@painter(r"Board/bubble_wrong")
def _bubble_wrong(svg, w, h):
    bubble(svg, w, h, "#ffe3e0", lighter(CORAL, 0.1))


# ---------------------------------------------------------------- coins and tools

@painter(r"GoldIcon/001")
def _coin(svg, w, h):
    ic.coin(svg, w / 2, h / 2, w * 0.9)


def tool_plain(svg, w, h, kind):
    ic.tool_icon(svg, kind, w / 2, h / 2, w * 0.95)


@painter(r"GoldIcon/002")
def _tips(svg, w, h):
    tool_plain(svg, w, h, "tips")


@painter(r"GoldIcon/003")
def _shuffle(svg, w, h):
    tool_plain(svg, w, h, "shuffle")


@painter(r"GoldIcon/004")
def _clue(svg, w, h):
    tool_plain(svg, w, h, "clue")


@painter(r"GoldIcon/00([234])new")
def _tool_new(svg, w, h, n):
    kind = {"2": "tips", "3": "shuffle", "4": "clue"}[n]
    glossy_circle(svg, w / 2, h / 2, w * 0.44, lighter(ic.TOOL_COLORS[kind], 0.55), shadow_dy=w * 0.02)
    ic.tool_icon(svg, kind, w / 2, h * 0.5, w * 0.7)
    ic.sparkle(svg, w * 0.8, h * 0.2, w * 0.18, WHITE)


@painter(r"GoldIcon/3002")
def _gift_gold(svg, w, h):
    ic.rays(svg, w / 2, h / 2, w * 0.5, n=14)
    ic.coin_pile(svg, w / 2, h * 0.52, w * 0.62, 4)


@painter(r"GoldIcon/100([1-6])")
def _shop_coins(svg, w, h, n):
    n = int(n)
    ic.rays(svg, w / 2, h / 2, w * 0.5, n=12, opacity=0.25 + 0.06 * n)
    if n <= 3:
        ic.coin_pile(svg, w / 2, h * 0.55, h * 0.62, (1, 3, 5)[n - 1])
    else:
        ic.coin_bag(svg, w / 2, h * 0.5, h * 0.9)
        if n >= 5:
            ic.coin(svg, w * 0.22, h * 0.72, h * 0.3)
        if n >= 6:
            ic.coin(svg, w * 0.78, h * 0.72, h * 0.3)
            ic.sparkle(svg, w * 0.82, h * 0.2, h * 0.16)


@painter(r"GoldIcon/200([1-3])")
def _shop_small(svg, w, h, n):
    ic.coin_pile(svg, w / 2, h * 0.55, w * 0.7, (1, 3, 6)[int(n) - 1])


# ---------------------------------------------------------------- hint buttons

def hint_button(svg, w, h, color, kind, grey=False):
    base = GREY if grey else color
    glossy_circle(svg, w / 2, h * 0.47, w * 0.42, base, shadow_dy=w * 0.03)
    svg.add(circle(w / 2, h * 0.47, w * 0.33, fill=WHITE, opacity=0.9 if not grey else 0.6))
    g_start = len(svg.body)
    ic.tool_icon(svg, kind, w / 2, h * 0.47, w * 0.52)
    if grey:
        inner = svg.body[g_start:]
        del svg.body[g_start:]
        svg.add(group(inner, opacity=0.45))


@painter(r"ExtraUI/icon_cp03")
def _btn_tips(svg, w, h):
    hint_button(svg, w, h, ORANGE, "tips")


@painter(r"ExtraUI/icon_cp03_2")
def _btn_tips_video(svg, w, h):
    hint_button(svg, w, h, ORANGE, "tips")
    ic.play_badge(svg, w * 0.78, h * 0.74, w * 0.36)


@painter(r"ExtraUI/icon_shuffle")
def _btn_shuffle(svg, w, h):
    hint_button(svg, w, h, BLUE, "shuffle")


@painter(r"ExtraUI/icon_cp1([23])(_1)?")
def _btn_clue(svg, w, h, which, used):
    hint_button(svg, w, h, GRAPE, "clue", grey=bool(used))
    if which == "2":
        # The daily allowance: a small sun badge marks the free uses.
        cx, cy = w * 0.8, h * 0.2
        svg.add(path(star_points(cx, cy, w * 0.16, w * 0.11, n=10), fill=GREY if used else MINT,
                     stroke=darker(GREY if used else MINT, 0.3), stroke_width=w * 0.012, stroke_linejoin="round"))
        ic.check(svg, cx, cy, w * 0.16)


@painter(r"ExtraUI/icon_bonus")
def _btn_bonus(svg, w, h):
    glossy_circle(svg, w / 2, h * 0.47, w * 0.42, MINT, shadow_dy=w * 0.03)
    ic.book(svg, w / 2, h * 0.47, w * 0.62, color=darker(MINT, 0.25))
    ic.star(svg, w * 0.76, h * 0.22, w * 0.26)


def pill_button(svg, w, h, color, label=None, icon=None):
    glossy_rrect(svg, w * 0.03, h * 0.06, w * 0.94, h * 0.84, h * 0.36, color, depth=h * 0.1, shadow_dy=h * 0.04)
    if label:
        caption(svg, label, w / 2, h * 0.44, w * 0.78, h * 0.42, fill=WHITE, outline=darker(color, 0.4))
    if icon:
        icon(svg, w / 2, h * 0.44, h * 0.5)


@painter(r"ExtraUI/btn_03")
def _btn_rate(svg, w, h):
    pill_button(svg, w, h, SUN)


@painter(r"ExtraUI/btn_03_off")
def _btn_rate_off(svg, w, h):
    pill_button(svg, w, h, GREY)


def guide_card(svg, w, h, color):
    glossy_rrect(svg, w * 0.04, h * 0.04, w * 0.92, h * 0.9, w * 0.08, lighter(color, 0.7), depth=h * 0.04,
                 shadow_dy=h * 0.02, highlight=False)


def mini_tile(svg, x, y, s, letter, color=CREAM, rim=CREAM_DARK, text=NAVY):
    glossy_rrect(svg, x - s / 2, y - s / 2, s, s, s * 0.2, color, rim=rim, depth=s * 0.08, shadow_dy=s * 0.03,
                 highlight=False)
    caption(svg, letter, x, y - s * 0.04, s * 0.7, s * 0.6, fill=text, outline=None, font="letter")


@painter(r"ExtraUI/Guidelines_icon")
def _guide_tips(svg, w, h):
    guide_card(svg, w, h, SUN)
    s = h * 0.2
    for i, l in enumerate("STAR"):
        glow = i == 0
        if glow:
            svg.add(circle(w * 0.2 + i * s * 1.1, h * 0.62, s * 0.8, fill=svg.radial([(0, GOLD_LIGHT, 0.9),
                                                                                     (1, SUN, 0)])))
        mini_tile(svg, w * 0.2 + i * s * 1.1, h * 0.62, s, l, color=SUN if glow else CREAM,
                  rim=ORANGE if glow else CREAM_DARK)
    ic.bulb(svg, w * 0.82, h * 0.3, h * 0.42)


@painter(r"ExtraUI/Guidelines_icon2")
def _guide_shuffle(svg, w, h):
    guide_card(svg, w, h, SKY)
    s = h * 0.18
    for i, l in enumerate("TRAE"):
        mini_tile(svg, w * 0.18 + i * s * 1.1, h * 0.68, s, l)
    for i, l in enumerate("RATE"):
        mini_tile(svg, w * 0.18 + i * s * 1.1, h * 0.3, s, l, color="#d6ecff", rim=lighter(SKY, 0.1))
    ic.shuffle_arrows(svg, w * 0.82, h * 0.5, h * 0.4)


@painter(r"ExtraUI/Guidelines_icon3")
def _guide_clue(svg, w, h):
    guide_card(svg, w, h, GRAPE)
    s = h * 0.2
    for i, l in enumerate("MO?N"):
        q = l == "?"
        mini_tile(svg, w * 0.16 + i * s * 1.1, h * 0.62, s, l, color=lighter(GRAPE, 0.25) if q else CREAM,
                  rim=darker(GRAPE, 0.2) if q else CREAM_DARK, text=WHITE if q else NAVY)
    ic.magnifier(svg, w * 0.78, h * 0.34, h * 0.42, letter="O")


# ---------------------------------------------------------------- map

@painter(r"Map/line_cp_0([234])")
def _level_button(svg, w, h, n):
    color = {"2": GREY, "3": MINT, "4": ORANGE}[n]
    glossy_circle(svg, w / 2, h * 0.47, w * 0.4, color, shadow_dy=w * 0.03)
    if n == "2":
        ic.lock(svg, w / 2, h * 0.45, w * 0.5, color=lighter(GREY_DARK, 0.1))
    elif n == "4":
        svg.add(circle(w / 2, h * 0.47, w * 0.4, fill="none", stroke=WHITE, stroke_width=w * 0.03, opacity=0.8))


def _road_points(style):
    positions = {
        1: [(-33, -864), (-283, -550), (191, -477), (248, -192), (-234, -192), (-234, 206), (248, 206), (217, 470),
            (-304, 641), (117, 883)],
        2: [(96, -812), (-279, -613), (0, -356), (314, -223), (-260, -206), (-215, 215), (314, 215), (41, 365),
            (-170, 662), (341, 812)],
        3: [(323, -809), (-134, -809), (-121, -455), (300, -305), (-75, -168), (-121, 176), (300, 277), (-26, 459),
            (-271, 763), (150, 825)],
        4: [(140, -819), (-269, -774), (-269, -382), (261, -372), (96, -222), (-235, 0), (111, 227), (-144, 356),
            (-360, 664), (6, 814)],
    }[style]
    pts = [(540 + x, 960 - y) for x, y in positions]
    # Enter from the bottom edge, leave through the top, so segments join end to end.
    return [(540, 1920 + 40)] + pts + [(540, -40)]


def _smooth(pts):
    d = f"M{pts[0][0]:.1f},{pts[0][1]:.1f}"
    for i in range(len(pts) - 1):
        p0 = pts[max(i - 1, 0)]
        p1, p2 = pts[i], pts[i + 1]
        p3 = pts[min(i + 2, len(pts) - 1)]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d += f" C{c1[0]:.1f},{c1[1]:.1f} {c2[0]:.1f},{c2[1]:.1f} {p2[0]:.1f},{p2[1]:.1f}"
    return d


@painter(r"Map/line_0([1-4])")
def _map_segment(svg, w, h, style):
    style = int(style)
    rnd = random.Random(style * 7)
    d = _smooth(_road_points(style))
    # Decorations first, away from the road: bushes, flowers, little stones.
    for _ in range(26):
        x, y = rnd.uniform(30, w - 30), rnd.uniform(30, h - 30)
        if min(math.hypot(x - px, y - py) for px, py in _road_points(style)) < 150:
            continue
        kind = rnd.random()
        if kind < 0.45:
            r = rnd.uniform(26, 44)
            col = rnd.choice([GREEN, darker(GREEN, 0.1), lighter(GREEN, 0.1)])
            svg.add(ellipse(x, y + r * 0.6, r * 1.2, r * 0.25, fill=NAVY, opacity=0.12))
            for dx, rr in ((-0.6, 0.7), (0.6, 0.75), (0, 1)):
                svg.add(circle(x + dx * r, y - (rr - 0.7) * r, r * rr, fill=col, stroke=darker(col, 0.2),
                               stroke_width=3))
            svg.add(ellipse(x - r * 0.2, y - r * 0.5, r * 0.35, r * 0.18, fill=WHITE, opacity=0.35))
        elif kind < 0.8:
            col = rnd.choice([PINK, SUN, WHITE, CORAL])
            for k in range(5):
                a = math.radians(k * 72)
                svg.add(circle(x + math.cos(a) * 9, y + math.sin(a) * 9, 8, fill=col, stroke=darker(col, 0.25),
                               stroke_width=1.5))
            svg.add(circle(x, y, 6, fill=GOLD))
        else:
            svg.add(ellipse(x, y, 22, 14, fill=GREY, stroke=GREY_DARK, stroke_width=3))
            svg.add(ellipse(x - 5, y - 5, 9, 4, fill=WHITE, opacity=0.5))
    svg.add(path(d, fill="none", stroke=NAVY, stroke_width=74, stroke_linecap="round", opacity=0.12,
                 transform="translate(0 8)"))
    svg.add(path(d, fill="none", stroke="#e8c48f", stroke_width=70, stroke_linecap="round"))
    svg.add(path(d, fill="none", stroke="#fbe6c0", stroke_width=54, stroke_linecap="round"))
    svg.add(path(d, fill="none", stroke=WHITE, stroke_width=10, stroke_linecap="round", stroke_dasharray="18 30",
                 opacity=0.85))


HEADER_COLORS = [CORAL, SKY, MINT, GRAPE, ORANGE]


@painter(r"Map/chapter_0([1-5])")
def _chapter_header(svg, w, h, n):
    color = HEADER_COLORS[int(n) - 1]
    # A framed picture card with a ribbon across its foot; the chapter picture sits inside.
    glossy_rrect(svg, w * 0.04, h * 0.03, w * 0.92, h * 0.8, h * 0.12, color, depth=h * 0.05, shadow_dy=h * 0.03,
                 highlight=False)
    svg.add(rrect(w * 0.08, h * 0.08, w * 0.84, h * 0.62, h * 0.08, fill=svg.linear([(0, "#dff3ff"), (1, "#fdf3e1")]),
                  stroke=darker(color, 0.2), stroke_width=5))
    svg.add(path(f"M{w * 0.08:.1f},{h * 0.55:.1f} Q{w * 0.3:.1f},{h * 0.42:.1f} {w * 0.5:.1f},{h * 0.54:.1f} "
                 f"T{w * 0.92:.1f},{h * 0.5:.1f} L{w * 0.92:.1f},{h * 0.62:.1f} Q{w * 0.92:.1f},{h * 0.7:.1f} "
                 f"{w * 0.84:.1f},{h * 0.7:.1f} L{w * 0.16:.1f},{h * 0.7:.1f} Q{w * 0.08:.1f},{h * 0.7:.1f} "
                 f"{w * 0.08:.1f},{h * 0.62:.1f} Z", fill=lighter(GREEN, 0.25)))
    rib = darker(color, 0.1)
    for side in (-1, 1):
        x = w / 2 + side * w * 0.3
        svg.add(path(f"M{x:.1f},{h * 0.76:.1f} L{x + side * w * 0.15:.1f},{h * 0.76:.1f} L{x + side * w * 0.11:.1f},"
                     f"{h * 0.86:.1f} L{x + side * w * 0.15:.1f},{h * 0.96:.1f} L{x:.1f},{h * 0.96:.1f} Z",
                     fill=darker(rib, 0.2), stroke=darker(rib, 0.35), stroke_width=3, stroke_linejoin="round"))
    glossy_rrect(svg, w * 0.16, h * 0.68, w * 0.68, h * 0.28, h * 0.06, rib, depth=h * 0.04, shadow_dy=h * 0.02)
    for i in range(3):
        ic.star(svg, w * (0.4 + 0.1 * i), h * 0.8, h * 0.12, SUN)


@painter(r"Map/ring_current")
def _ring_current(svg, w, h):
    svg.add(circle(w / 2, h / 2, w * 0.46, fill=svg.radial([(0.6, SUN, 0), (0.8, SUN, 0.55), (1, SUN, 0)])))
    svg.add(circle(w / 2, h / 2, w * 0.4, fill="none", stroke=WHITE, stroke_width=w * 0.04,
                   stroke_dasharray=f"{w * 0.1:.1f} {w * 0.06:.1f}", stroke_linecap="round"))


@painter(r"Map/ring_chapter")
def _ring_chapter(svg, w, h):
    svg.add(rrect(w * 0.03, h * 0.03, w * 0.94, h * 0.94, h * 0.14, fill="none", stroke=GOLD_LIGHT,
                  stroke_width=h * 0.045, opacity=0.9))
    svg.add(rrect(w * 0.03, h * 0.03, w * 0.94, h * 0.94, h * 0.14, fill="none", stroke=GOLD, stroke_width=h * 0.015))
    for x, y in ((0.05, 0.06), (0.95, 0.06), (0.05, 0.94), (0.95, 0.94)):
        ic.sparkle(svg, w * x, h * y, h * 0.12, WHITE)


@painter(r"Map/cash")
def _map_cash(svg, w, h):
    glossy_circle(svg, w / 2, h / 2, w * 0.42, GREEN, shadow_dy=w * 0.02)
    caption(svg, "$", w / 2, h * 0.47, w * 0.5, h * 0.6, fill=WHITE, outline=darker(GREEN, 0.4), font="letter")


# ---------------------------------------------------------------- backgrounds

LANDSCAPES = [
    # sky top, sky bottom, far hills, near hills, sun colour, feature
    ("#8fd3ff", "#fef6e4", "#a8dba8", "#79c08a", "#fff1a8", "clouds"),      # meadow morning
    ("#ffb8a1", "#ffe9c9", "#f4a582", "#e08a6b", "#fff4d6", "dunes"),       # warm dunes
    ("#7ec8e3", "#e0f7fa", "#6fb3c9", "#4d96b0", "#ffffff", "sea"),         # seaside
    ("#b8e0a8", "#f5fbe8", "#86c48a", "#5fa873", "#fffde0", "trees"),       # forest
    ("#c4b5fd", "#fde2f3", "#a99be8", "#8a7bd6", "#fff0f6", "clouds"),      # lavender dusk
    ("#a7d8f5", "#f2fbff", "#d7e9f7", "#b9d4ea", "#ffffff", "peaks"),       # snowy peaks
    ("#ffd58f", "#fff3dc", "#f2b56b", "#d9904a", "#fff8e0", "trees"),       # autumn
    ("#6f86d6", "#c8b6ff", "#5468b8", "#3f4f99", "#fdfbe8", "stars"),       # starry night
    ("#9be7c4", "#f0fff6", "#74cfa6", "#4fb488", "#ffffff", "clouds"),      # mint valley
    ("#ffa8c5", "#ffe8d6", "#f28db0", "#d9739a", "#fff4e8", "sea"),         # sunset bay
]

BIBLE_LANDSCAPES = [
    ("#f9d99a", "#fff5e0", "#d8b27a", "#b9925c", "#fffbe8", "dunes"),       # desert morning
    ("#a9d6f5", "#f6fbff", "#b5cf93", "#8fb26d", "#ffffff", "olives"),      # olive hills
    ("#86c5e8", "#e9f7ff", "#6fa9c7", "#4e8aaa", "#ffffff", "sea"),         # the lake
    ("#5b6fb5", "#c2b0e8", "#44548f", "#33406f", "#fffbe0", "stars"),       # starry night
    ("#ffc9a3", "#fff0dc", "#c9a27e", "#a98363", "#fff6e0", "peaks"),       # mountain at dawn
    ("#ffe3a1", "#fffaf0", "#e8c789", "#d0a96a", "#ffffff", "rays"),        # sunrise rays
    ("#bfe6b0", "#f7fff0", "#8ccb80", "#69ad5f", "#ffffe8", "olives"),      # garden
    ("#c9d8f2", "#fbfcff", "#aebfdf", "#92a6cc", "#ffffff", "clouds"),      # clouds
    ("#f5d48c", "#fff8e6", "#e0b65e", "#c79a42", "#fffbe6", "wheat"),       # wheat field
]


def landscape(svg, w, h, spec, seed):
    sky_top, sky_bottom, far, near, sun, feature = spec
    rnd = random.Random(seed)
    svg.add(rrect(0, 0, w, h, 0, fill=svg.linear([(0, sky_top), (0.7, sky_bottom), (1, sky_bottom)])))
    sx, sy = w * rnd.uniform(0.25, 0.75), h * rnd.uniform(0.14, 0.24)
    if feature == "rays":
        ic.rays(svg, sx, sy, h * 0.7, color=WHITE, n=18, opacity=0.5)
    svg.add(circle(sx, sy, w * 0.36, fill=svg.radial([(0, sun, 0.9), (0.3, sun, 0.5), (1, sun, 0)])))
    svg.add(circle(sx, sy, w * 0.09, fill=sun, opacity=0.95))
    if feature == "stars":
        for _ in range(70):
            x, y = rnd.uniform(0, w), rnd.uniform(0, h * 0.55)
            ic.sparkle(svg, x, y, rnd.uniform(8, 22), WHITE, rnd.uniform(0.4, 0.9))
    if feature != "stars":
        placed = 0
        while placed < 4:
            cx, cy, s = rnd.uniform(0, w), rnd.uniform(h * 0.06, h * 0.42), rnd.uniform(60, 110)
            if math.hypot(cx - sx, cy - sy) < w * 0.3:
                continue  # keep the sun clear
            placed += 1
            parts = [ellipse(cx + dx * s, cy + dy * s, s * rx, s * ry) for dx, dy, rx, ry in
                     ((0, 0, 1.6, 0.5), (-0.6, -0.25, 0.7, 0.55), (0.4, -0.35, 0.85, 0.7))]
            svg.add(group(parts, fill=WHITE, opacity=0.75))
    if feature == "peaks":
        for k, col in ((0, darker(far, 0.06)), (1, darker(far, 0.14))):
            pts = [(0, h * 0.62)]
            x = -140 - 120 * k
            while x < w + 200:
                pts.append((x + 190 + rnd.uniform(-30, 30), h * (0.36 + 0.07 * k + rnd.uniform(-0.03, 0.03))))
                pts.append((x + 380, h * (0.53 + 0.03 * k)))
                x += 380
            d = "M" + " L".join(f"{a:.1f},{b:.1f}" for a, b in pts) + f" L{w},{h} L0,{h} Z"
            svg.add(path(d, fill=svg.linear([(0, col), (1, darker(col, 0.08))])))
            # Snow caps: a wavy band under each summit, clipped to the mountain so it follows the flanks.
            caps = " ".join(f"M{a - 120:.1f},{b - 10:.1f} L{a + 120:.1f},{b - 10:.1f} L{a + 120:.1f},{b + 70:.1f} "
                            f"Q{a + 60:.1f},{b + 50:.1f} {a + 20:.1f},{b + 80:.1f} Q{a - 30:.1f},{b + 55:.1f} "
                            f"{a - 120:.1f},{b + 75:.1f} Z" for a, b in pts[1::2])
            svg.add(path(caps, fill=WHITE, opacity=0.92, clip_path=svg.clip(path(d))))
    layers = [(0.56, far, 0.05), (0.68, mix(far, near, 0.5), 0.04), (0.8, near, 0.035)]
    if feature == "sea":
        svg.add(rrect(0, h * 0.6, w, h * 0.4, 0, fill=svg.linear([(0, lighter(far, 0.2)), (1, far)])))
        for i in range(9):
            y = h * (0.63 + i * 0.035)
            svg.add(path(f"M{rnd.uniform(0, w * 0.6):.1f},{y:.1f} q40,-10 80,0 t80,0", fill="none", stroke=WHITE,
                         stroke_width=5, stroke_linecap="round", opacity=0.5))
        layers = [(0.86, near, 0.03)]
    for base, col, amp in layers:
        waves = rnd.uniform(1.2, 2.2)
        phase = rnd.uniform(0, 6.28)
        pts = []
        for i in range(0, 41):
            x = w * i / 40
            y = h * (base + amp * math.sin(phase + waves * math.pi * 2 * i / 40))
            pts.append((x, y))
        d = "M" + " L".join(f"{a:.1f},{b:.1f}" for a, b in pts) + f" L{w},{h} L0,{h} Z"
        svg.add(path(d, fill=col))
        svg.add(path("M" + " L".join(f"{a:.1f},{b:.1f}" for a, b in pts), fill="none", stroke=WHITE,
                     stroke_width=6, opacity=0.25))
        if feature in ("trees", "olives") and base > 0.6:
            for _ in range(6):
                i = rnd.randrange(2, 39)
                tx, ty = pts[i]
                r = rnd.uniform(34, 60) * (1.3 if base > 0.75 else 1)
                leaf = mix(darker(col, 0.1), GREEN, 0.35) if feature == "trees" else mix(col, "#9fb98a", 0.5)
                svg.add(rrect(tx - r * 0.12, ty - r * 0.6, r * 0.24, r * 0.9, r * 0.1, fill=darker("#b07a4a", 0.1)))
                svg.add(ellipse(tx, ty - r * 0.9, r * 0.8, r * (0.95 if feature == "trees" else 0.6), fill=leaf,
                                stroke=darker(leaf, 0.15), stroke_width=3))
                svg.add(ellipse(tx - r * 0.25, ty - r * 1.25, r * 0.3, r * 0.18, fill=WHITE, opacity=0.3))
        if feature in ("clouds", "trees", "olives") and base > 0.75:
            for _ in range(18):
                i = rnd.randrange(1, 40)
                fx, fy = pts[i][0] + rnd.uniform(-10, 10), pts[i][1] + rnd.uniform(30, h * 0.15)
                petal = rnd.choice([WHITE, PINK, SUN])
                for k in range(5):
                    a = math.radians(k * 72)
                    svg.add(circle(fx + math.cos(a) * 7, fy + math.sin(a) * 7, 6, fill=petal, opacity=0.85))
                svg.add(circle(fx, fy, 4.5, fill=GOLD))
        if feature == "wheat" and base > 0.75:
            for i in range(60):
                x = rnd.uniform(0, w)
                y = h * base + rnd.uniform(20, h * 0.18)
                svg.add(path(f"M{x:.1f},{y:.1f} q6,-40 0,-80", fill="none", stroke=GOLD_DARK, stroke_width=4,
                             opacity=0.6))
                svg.add(ellipse(x + 2, y - 84, 7, 18, fill=GOLD, opacity=0.8))
    # A soft veil over the middle keeps the board readable on every picture.
    svg.add(rrect(0, 0, w, h, 0, fill=svg.linear([(0, WHITE, 0), (0.35, WHITE, 0.18), (0.85, WHITE, 0.22),
                                                   (1, WHITE, 0.05)])))


@painter(r"BackGround/(\d+)")
def _background(svg, w, h, n):
    n = int(n)
    landscape(svg, w, h, LANDSCAPES[(n - 1) % len(LANDSCAPES)], seed=n)


@painter(r"Bible/BG/bg0(\d)")
def _bible_background(svg, w, h, n):
    n = int(n)
    landscape(svg, w, h, BIBLE_LANDSCAPES[(n - 1) % len(BIBLE_LANDSCAPES)], seed=100 + n)


# ---------------------------------------------------------------- quests

@painter(r"Achievement/(gold|tips|shuffle|clue)")
def _reward(svg, w, h, kind):
    ic.tool_icon(svg, kind, w / 2, h / 2, w * 0.92)


@painter(r"Achievement/btn_04")
def _claim(svg, w, h):
    pill_button(svg, w, h, GREEN, icon=lambda s, x, y, z: ic.check(s, x, y, z * 1.1))


@painter(r"Achievement/btn_07")
def _claim_off(svg, w, h):
    pill_button(svg, w, h, GREY, icon=lambda s, x, y, z: ic.lock(s, x, y, z, color=lighter(GREY_DARK, 0.3)))


@painter(r"Achievement/setting_cp09")
def _lifetime_tag(svg, w, h):
    glossy_circle(svg, w / 2, h * 0.47, w * 0.42, GRAPE, shadow_dy=w * 0.02)
    ic.trophy(svg, w / 2, h * 0.47, w * 0.58)


@painter(r"Achievement/setting_cp10")
def _daily_tag(svg, w, h):
    glossy_circle(svg, w / 2, h * 0.47, w * 0.42, SKY, shadow_dy=w * 0.02)
    # A little calendar page.
    x, y, s = w / 2, h * 0.47, w * 0.5
    svg.add(rrect(x - s / 2, y - s * 0.4, s, s * 0.85, s * 0.12, fill=WHITE, stroke=darker(SKY, 0.3), stroke_width=3))
    svg.add(rrect(x - s / 2, y - s * 0.4, s, s * 0.26, s * 0.1, fill=CORAL))
    caption(svg, "1", x, y + s * 0.16, s * 0.5, s * 0.5, fill=NAVY, outline=None, font="letter")


GOALS = {
    "01newlevel": (MINT, lambda s, x, y, z: ic.flag(s, x, y, z)),
    "02alllevel": (SKY, lambda s, x, y, z: ic.check(s, x, y, z, NAVY)),
    "03clue": (GRAPE, lambda s, x, y, z: ic.magnifier(s, x, y, z)),
    "04shuffle": (BLUE, lambda s, x, y, z: ic.shuffle_arrows(s, x, y, z, SKY)),
    "05tips": (ORANGE, lambda s, x, y, z: ic.bulb(s, x, y, z)),
    "12score": (CORAL, lambda s, x, y, z: ic.trophy(s, x, y, z)),
    "13bonus": (GREEN, lambda s, x, y, z: ic.book(s, x, y, z)),
}
COMBO_GOALS = {"06good": "2", "07wonderful": "3", "08amazing": "4", "09awesome": "5", "10excellent": "6",
               "11incredible": "7"}


@painter(r"(?:English|German|French|Spanish|Bible)/Achievement/(\w+)")
def _goal(svg, w, h, goal):
    if goal in COMBO_GOALS:
        glossy_circle(svg, w / 2, h * 0.47, w * 0.42, PINK, shadow_dy=w * 0.02)
        ic.star(svg, w / 2, h * 0.47, w * 0.66, SUN)
        caption(svg, "x" + COMBO_GOALS[goal], w / 2, h * 0.5, w * 0.3, w * 0.2, fill=WHITE, outline=NAVY,
                font="letter")
        return
    color, draw = GOALS[goal]
    glossy_circle(svg, w / 2, h * 0.47, w * 0.42, color, shadow_dy=w * 0.02)
    svg.add(circle(w / 2, h * 0.47, w * 0.32, fill=WHITE, opacity=0.9))
    draw(svg, w / 2, h * 0.47, w * 0.5)


# ---------------------------------------------------------------- daily gift

@painter(r"DailyGift/DailyGiftImage/setting_cp0([23])")
def _gift_card(svg, w, h, n):
    color = "#ffe9b8" if n == "2" else "#e3f0ff"
    glossy_rrect(svg, w * 0.04, h * 0.03, w * 0.92, h * 0.92, w * 0.14, color, depth=h * 0.04, shadow_dy=h * 0.02)
    if n == "2":
        svg.add(rrect(w * 0.04, h * 0.03, w * 0.92, h * 0.88, w * 0.14, fill="none", stroke=GOLD, stroke_width=6))


@painter(r"DailyGift/DailyGiftImage/gift_special")
def _gift_special(svg, w, h):
    ic.rays(svg, w / 2, h / 2, w * 0.5, color=GOLD_LIGHT, n=14, opacity=0.6)
    ic.gift(svg, w / 2, h * 0.52, w * 0.85, color=GRAPE, ribbon=SUN)
    ic.sparkle(svg, w * 0.8, h * 0.2, w * 0.14)


# ---------------------------------------------------------------- piggy bank

TIERS = {"Tier1": PINK, "Tier2": "#8fb8ff", "Tier3": GOLD}


@painter(r"Piggy/(Tier[123])/button")
def _piggy_button(svg, w, h, tier):
    glossy_circle(svg, w / 2, h * 0.47, w * 0.42, lighter(TIERS[tier], 0.55), shadow_dy=w * 0.02)
    ic.piggy(svg, w / 2, h * 0.5, w * 0.7, TIERS[tier])


@painter(r"Piggy/(Tier[123])/piggy")
def _piggy(svg, w, h, tier):
    ic.rays(svg, w / 2, h / 2, w * 0.5, color=lighter(TIERS[tier], 0.4), n=14, opacity=0.4)
    ic.piggy(svg, w / 2, h * 0.52, h * 0.92, TIERS[tier], full=True)
    if tier == "Tier3":
        svg.add(path(f"M{w * 0.36:.1f},{h * 0.2:.1f} L{w * 0.4:.1f},{h * 0.1:.1f} L{w * 0.45:.1f},{h * 0.17:.1f} "
                     f"L{w * 0.5:.1f},{h * 0.07:.1f} L{w * 0.55:.1f},{h * 0.17:.1f} L{w * 0.6:.1f},{h * 0.1:.1f} "
                     f"L{w * 0.64:.1f},{h * 0.2:.1f} Z", fill=GOLD_LIGHT, stroke=GOLD_DARK, stroke_width=4,
                     stroke_linejoin="round"))


@painter(r"Piggy/hammer")
def _hammer(svg, w, h):
    ic.hammer(svg, w / 2, h / 2, w * 0.9)


@painter(r"Piggy/shine")
def _piggy_shine(svg, w, h):
    ic.rays(svg, w / 2, h / 2, w * 0.5, color=GOLD_LIGHT, n=16, opacity=0.7)
    svg.add(circle(w / 2, h / 2, w * 0.3, fill=svg.radial([(0, WHITE, 0.8), (1, WHITE, 0)])))


# ---------------------------------------------------------------- edition pictures

COMBO_COLORS = {"pic_good": MINT, "pic_Wonderful": SKY, "pic_amazing": GRAPE, "pic_awesome": ORANGE,
                "pic_excellent": CORAL, "pic_Incredible": GOLD}


def ribbon(svg, w, h, color, label):
    rib = darker(color, 0.25)
    for side in (-1, 1):
        x0 = w / 2 + side * w * 0.38
        svg.add(path(f"M{x0:.1f},{h * 0.3:.1f} L{x0 + side * w * 0.11:.1f},{h * 0.3:.1f} "
                     f"L{x0 + side * w * 0.07:.1f},{h * 0.55:.1f} L{x0 + side * w * 0.11:.1f},{h * 0.8:.1f} "
                     f"L{x0:.1f},{h * 0.8:.1f} Z", fill=rib, stroke=darker(rib, 0.2), stroke_width=3))
    glossy_rrect(svg, w * 0.08, h * 0.1, w * 0.84, h * 0.72, h * 0.16, color, depth=h * 0.08, shadow_dy=h * 0.04)
    caption(svg, label, w / 2, h * 0.42, w * 0.74, h * 0.36, fill=WHITE, outline=darker(color, 0.45))


@painter(r"(English|German|French|Spanish|Bible)/Common/(pic_\w+)")
def _combo(svg, w, h, lang, name):
    color = COMBO_COLORS[name]
    label = CAPTIONS[lang][name]
    for i, (x, y, s) in enumerate(((0.08, 0.25, 0.12), (0.93, 0.3, 0.1), (0.88, 0.78, 0.07), (0.12, 0.8, 0.06))):
        ic.sparkle(svg, w * x, h * y, h * s * 2.2, GOLD_LIGHT if i % 2 else WHITE)
    caption(svg, label, w / 2, h * 0.5 + h * 0.04, w * 0.86, h * 0.5, fill=darker(color, 0.55), outline=darker(color,
                                                                                                            0.55),
            outline_ratio=0.3)
    caption(svg, label, w / 2, h * 0.5, w * 0.86, h * 0.5, fill=svg.linear([(0, WHITE), (0.45, lighter(color, 0.5)),
                                                                            (1, color)]),
            outline=darker(color, 0.45), outline_ratio=0.2)


@painter(r"(English|German|French|Spanish|Bible)/Common/btn_01")
def _play(svg, w, h, lang):
    pill_button(svg, w, h, GREEN, label=CAPTIONS[lang]["btn_01"])


@painter(r"(English|German|French|Spanish|Bible)/Common/icon_cp0([78])")
def _sticker(svg, w, h, lang, n):
    color = MINT if n == "7" else CORAL
    name = "icon_cp07" if n == "7" else "icon_cp08"
    glossy_rrect(svg, w * 0.04, h * 0.08, w * 0.92, h * 0.8, h * 0.34, color, depth=h * 0.1, shadow_dy=h * 0.04)
    caption(svg, CAPTIONS[lang][name], w / 2, h * 0.43, w * 0.8, h * 0.42, fill=WHITE, outline=darker(color, 0.45))


@painter(r"(English|German|French|Spanish|Bible)/Common/icon_cp1([01])")
def _banner(svg, w, h, lang, n):
    name = "icon_cp10" if n == "0" else "icon_cp11"
    ribbon(svg, w, h, ORANGE if n == "0" else GRAPE, CAPTIONS[lang][name])


@painter(r"(English|German|French|Spanish|Bible)/Common/setting_(Daily|Achievement)")
def _tab(svg, w, h, lang, which):
    color = SKY if which == "Daily" else GRAPE
    glossy_rrect(svg, w * 0.03, h * 0.06, w * 0.94, h * 0.86, h * 0.3, color, depth=h * 0.1, shadow_dy=h * 0.03)
    caption(svg, CAPTIONS[lang]["setting_" + which], w / 2, h * 0.44, w * 0.84, h * 0.4, fill=WHITE,
            outline=darker(color, 0.45))


@painter(r"(English|German|French|Spanish|Bible)/Common/setting_icon0([45])")
def _home_small(svg, w, h, lang, n):
    color = BLUE if n == "4" else darker(MINT, 0.15)
    name = f"setting_icon0{n}"
    glossy_rrect(svg, w * 0.03, h * 0.06, w * 0.94, h * 0.84, h * 0.34, color, depth=h * 0.1, shadow_dy=h * 0.03)
    caption(svg, CAPTIONS[lang][name], w / 2, h * 0.43, w * 0.82, h * 0.38, fill=WHITE, outline=darker(color, 0.45))


@painter(r"(English|German|French|Spanish|Bible)/Common/shop_adsicon")
def _noads(svg, w, h, lang):
    ic.no_ads(svg, w / 2, h / 2, w * 0.94, CAPTIONS[lang]["shop_adsicon"])


@painter(r"(English|German|French|Spanish|Bible)/Common/shop_label0([12])")
def _shop_label(svg, w, h, lang, n):
    color = CORAL if n == "1" else GREEN
    d = (f"M{w * 0.04:.1f},{h * 0.12:.1f} L{w * 0.96:.1f},{h * 0.12:.1f} L{w * 0.86:.1f},{h * 0.48:.1f} "
         f"L{w * 0.96:.1f},{h * 0.84:.1f} L{w * 0.04:.1f},{h * 0.84:.1f} Z")
    shadow(svg, lambda **a: path(d, **a), h * 0.04, h * 0.03)
    svg.add(path(d, fill=svg.linear([(0, lighter(color, 0.2)), (1, color)]), stroke=darker(color, 0.3),
                 stroke_width=3, stroke_linejoin="round"))
    caption(svg, CAPTIONS[lang][f"shop_label0{n}"], w * 0.45, h * 0.46, w * 0.74, h * 0.42, fill=WHITE,
            outline=darker(color, 0.45))


@painter(r"(?:English|German|French|Spanish|Bible)/Common/Gift bottom plate_01")
def _gift_plate(svg, w, h):
    glossy_rrect(svg, w * 0.02, h * 0.06, w * 0.96, h * 0.86, h * 0.22, "#ffe3b0", rim=darker(PEACH, 0.2),
                 depth=h * 0.12, shadow_dy=h * 0.04)
    svg.add(rrect(w * 0.05, h * 0.14, w * 0.9, h * 0.56, h * 0.16, fill="none", stroke=WHITE, stroke_width=5,
                  stroke_dasharray="16 12", opacity=0.8))
    for x in (0.12, 0.88):
        ic.gift(svg, w * x, h * 0.42, h * 0.55)


@painter(r"(English|German|French|Spanish|Bible)/Common/Gift title_01")
def _gift_title(svg, w, h, lang):
    ribbon(svg, w, h, CORAL, CAPTIONS[lang]["Gift title_01"])


# ---------------------------------------------------------------- energy

@painter(r"Energy/icon")
def _energy(svg, w, h):
    ic.bolt(svg, w / 2, h / 2, w * 0.9)


@painter(r"Energy/bar")
def _energy_bar(svg, w, h):
    svg.add(rrect(w * 0.1, h * 0.18, w * 0.88, h * 0.64, h * 0.32, fill=darker(NAVY, 0.1), opacity=0.55,
                  stroke=WHITE, stroke_width=4))
    glossy_circle(svg, h * 0.5, h * 0.5, h * 0.44, SUN, shadow_dy=0)
    ic.bolt(svg, h * 0.5, h * 0.5, h * 0.66, color=WHITE)


@painter(r"Energy/bar_fill")
def _energy_fill(svg, w, h):
    glossy_rrect(svg, 0, h * 0.05, w, h * 0.9, h * 0.42, SUN, depth=h * 0.14, shadow_dy=0)


# ---------------------------------------------------------------- shared widgets

@painter(r"UI/panel")
def _panel(svg, w, h):
    glossy_rrect(svg, w * 0.02, h * 0.015, w * 0.96, h * 0.96, w * 0.07, CREAM, rim=CREAM_DARK, depth=h * 0.02,
                 shadow_dy=h * 0.012, highlight=False)
    svg.add(rrect(w * 0.05, h * 0.04, w * 0.9, h * 0.88, w * 0.05, fill="none", stroke=PEACH, stroke_width=5))


@painter(r"UI/panel_small")
def _panel_small(svg, w, h):
    glossy_rrect(svg, w * 0.02, h * 0.02, w * 0.96, h * 0.95, w * 0.07, CREAM, rim=CREAM_DARK, depth=h * 0.03,
                 shadow_dy=h * 0.02, highlight=False)
    svg.add(rrect(w * 0.05, h * 0.06, w * 0.9, h * 0.82, w * 0.05, fill="none", stroke=PEACH, stroke_width=5))


@painter(r"UI/ribbon")
def _ribbon(svg, w, h):
    ribbon(svg, w, h, CORAL, "")


@painter(r"UI/btn_(green|blue|orange|grey)")
def _button(svg, w, h, name):
    pill_button(svg, w, h, {"green": GREEN, "blue": BLUE, "orange": ORANGE, "grey": GREY}[name])


def round_button(svg, w, h, color, draw):
    glossy_circle(svg, w / 2, h * 0.47, w * 0.42, color, shadow_dy=w * 0.03)
    draw(svg, w / 2, h * 0.47, w * 0.6)


@painter(r"UI/btn_close")
def _close(svg, w, h):
    round_button(svg, w, h, CORAL, ic.cross)


@painter(r"UI/btn_settings")
def _settings(svg, w, h):
    round_button(svg, w, h, SKY, ic.gear)


@painter(r"UI/btn_back")
def _back(svg, w, h):
    round_button(svg, w, h, SKY, ic.back_arrow)


@painter(r"UI/btn_home")
def _home(svg, w, h):
    round_button(svg, w, h, SKY, ic.home)


@painter(r"UI/badge_count")
def _badge_count(svg, w, h):
    glossy_circle(svg, w / 2, h / 2, w * 0.44, CORAL, shadow_dy=w * 0.02)
    svg.add(circle(w / 2, h / 2, w * 0.44, fill="none", stroke=WHITE, stroke_width=w * 0.06))


@painter(r"UI/badge_price")
def _badge_price(svg, w, h):
    glossy_rrect(svg, w * 0.03, h * 0.06, w * 0.94, h * 0.84, h * 0.4, NAVY, depth=h * 0.1, shadow_dy=h * 0.03,
                 highlight=False)
    ic.coin(svg, h * 0.5, h * 0.46, h * 0.74, shadow_on=False)


@painter(r"UI/badge_free")
def _badge_free(svg, w, h):
    glossy_rrect(svg, w * 0.03, h * 0.06, w * 0.94, h * 0.84, h * 0.4, MINT, depth=h * 0.1, shadow_dy=h * 0.03)


@painter(r"UI/bar_track")
def _bar_track(svg, w, h):
    svg.add(rrect(w * 0.01, h * 0.08, w * 0.98, h * 0.84, h * 0.42, fill=darker(CREAM_DARK, 0.15),
                  stroke=WHITE, stroke_width=h * 0.1))


@painter(r"UI/bar_fill")
def _bar_fill(svg, w, h):
    glossy_rrect(svg, 0, h * 0.05, w, h * 0.9, h * 0.42, MINT, depth=h * 0.14, shadow_dy=0)


@painter(r"UI/toggle_(on|off)")
def _toggle(svg, w, h, state):
    color = GREEN if state == "on" else GREY
    svg.add(rrect(w * 0.04, h * 0.1, w * 0.92, h * 0.8, h * 0.4, fill=color, stroke=darker(color, 0.25),
                  stroke_width=4))
    knob = w * 0.7 if state == "on" else w * 0.3
    glossy_circle(svg, knob, h * 0.47, h * 0.32, WHITE, rim=GREY, shadow_dy=h * 0.03)


@painter(r"UI/star_(on|off)")
def _star(svg, w, h, state):
    ic.star(svg, w / 2, h / 2, w * 0.92, SUN if state == "on" else "#d5dae8")


@painter(r"UI/notif_bubble")
def _notif(svg, w, h):
    glossy_rrect(svg, w * 0.02, h * 0.06, w * 0.96, h * 0.84, h * 0.4, NAVY, depth=h * 0.08, shadow_dy=h * 0.04,
                 highlight=False)
    svg.add(rrect(w * 0.05, h * 0.14, w * 0.9, h * 0.3, h * 0.15, fill=WHITE, opacity=0.1))


@painter(r"UI/theme_banner")
def _theme_banner(svg, w, h):
    glossy_rrect(svg, w * 0.03, h * 0.06, w * 0.97, h * 0.86, h * 0.4, GRAPE, depth=h * 0.1, shadow_dy=h * 0.04)
    ic.star(svg, h * 0.5, h * 0.46, h * 0.56, SUN)


@painter(r"UI/top_bar")
def _top_bar(svg, w, h):
    svg.add(rrect(0, -h * 0.3, w, h * 1.2, h * 0.3, fill=svg.linear([(0, darker(SKY, 0.25)), (1, SKY)]),
                  opacity=0.92))
    svg.add(rrect(0, h * 0.8, w, h * 0.1, h * 0.05, fill=darker(SKY, 0.35), opacity=0.6))


@painter(r"UI/bottom_bar")
def _bottom_bar(svg, w, h):
    svg.add(rrect(0, h * 0.1, w, h * 1.2, h * 0.25, fill=svg.linear([(0, lighter(SKY, 0.2)), (1, darker(SKY, 0.2))]),
                  opacity=0.92))
    svg.add(rrect(0, h * 0.1, w, h * 0.06, h * 0.03, fill=WHITE, opacity=0.5))


@painter(r"UI/coin_counter")
def _coin_counter(svg, w, h):
    svg.add(rrect(h * 0.4, h * 0.16, w - h * 0.45, h * 0.68, h * 0.34, fill=NAVY, opacity=0.55, stroke=WHITE,
                  stroke_width=4))
    ic.coin(svg, h * 0.5, h * 0.5, h * 0.9)
    glossy_circle(svg, w - h * 0.42, h * 0.5, h * 0.3, GREEN, shadow_dy=0)
    svg.add(path(f"M{w - h * 0.42:.1f},{h * 0.36:.1f} L{w - h * 0.42:.1f},{h * 0.64:.1f} M{w - h * 0.56:.1f},"
                 f"{h * 0.5:.1f} L{w - h * 0.28:.1f},{h * 0.5:.1f}", stroke=WHITE, stroke_width=h * 0.09,
                 stroke_linecap="round"))


@painter(r"UI/dim")
def _dim(svg, w, h):
    svg.add(rrect(0, 0, w, h, 0, fill="#141a33", opacity=0.62))


@painter(r"UI/check")
def _check(svg, w, h):
    glossy_circle(svg, w / 2, h * 0.47, w * 0.42, GREEN, shadow_dy=w * 0.02)
    ic.check(svg, w / 2, h * 0.47, w * 0.6)


@painter(r"UI/lock")
def _lock(svg, w, h):
    ic.lock(svg, w / 2, h / 2, w * 0.9)


@painter(r"UI/word_slot")
def _word_slot(svg, w, h):
    glossy_rrect(svg, w * 0.02, h * 0.06, w * 0.96, h * 0.84, h * 0.36, WHITE, rim=lighter(SKY, 0.35), depth=h * 0.1,
                 shadow_dy=h * 0.04, highlight=False)


@painter(r"UI/btn_dictionary")
def _btn_dictionary(svg, w, h):
    round_button(svg, w, h, GRAPE, lambda s, x, y, z: ic.book(s, x, y, z, color=darker(GRAPE, 0.25)))


def note_icon(svg, cx, cy, s):
    svg.add(path(f"M{cx - s * 0.12:.1f},{cy + s * 0.22:.1f} L{cx - s * 0.12:.1f},{cy - s * 0.3:.1f} "
                 f"L{cx + s * 0.3:.1f},{cy - s * 0.4:.1f} L{cx + s * 0.3:.1f},{cy + s * 0.12:.1f}", fill="none",
                 stroke=WHITE, stroke_width=s * 0.08, stroke_linejoin="round"))
    for x, y in ((cx - s * 0.22, cy + s * 0.24), (cx + s * 0.2, cy + s * 0.14)):
        svg.add(ellipse(x, y, s * 0.13, s * 0.1, fill=WHITE))


def speaker_icon(svg, cx, cy, s):
    svg.add(path(f"M{cx - s * 0.36:.1f},{cy - s * 0.12:.1f} L{cx - s * 0.18:.1f},{cy - s * 0.12:.1f} "
                 f"L{cx + s * 0.04:.1f},{cy - s * 0.32:.1f} L{cx + s * 0.04:.1f},{cy + s * 0.32:.1f} "
                 f"L{cx - s * 0.18:.1f},{cy + s * 0.12:.1f} L{cx - s * 0.36:.1f},{cy + s * 0.12:.1f} Z", fill=WHITE,
                 stroke=WHITE, stroke_width=s * 0.04, stroke_linejoin="round"))
    for r in (0.18, 0.32):
        svg.add(path(f"M{cx + s * 0.12:.1f},{cy - s * r:.1f} A{s * r:.1f},{s * r:.1f} 0 0 1 {cx + s * 0.12:.1f},"
                     f"{cy + s * r:.1f}", fill="none", stroke=WHITE, stroke_width=s * 0.07, stroke_linecap="round"))


def bell_icon(svg, cx, cy, s):
    svg.add(path(f"M{cx - s * 0.3:.1f},{cy + s * 0.2:.1f} Q{cx - s * 0.22:.1f},{cy + s * 0.1:.1f} {cx - s * 0.22:.1f},"
                 f"{cy - s * 0.08:.1f} A{s * 0.22:.1f},{s * 0.24:.1f} 0 0 1 {cx + s * 0.22:.1f},{cy - s * 0.08:.1f} "
                 f"Q{cx + s * 0.22:.1f},{cy + s * 0.1:.1f} {cx + s * 0.3:.1f},{cy + s * 0.2:.1f} Z", fill=WHITE,
                 stroke=WHITE, stroke_width=s * 0.05, stroke_linejoin="round"))
    svg.add(circle(cx, cy + s * 0.3, s * 0.07, fill=WHITE))


@painter(r"UI/icon_(music|sound|notif)")
def _setting_icon(svg, w, h, which):
    color = {"music": GRAPE, "sound": SKY, "notif": ORANGE}[which]
    glossy_rrect(svg, w * 0.05, h * 0.05, w * 0.9, h * 0.88, w * 0.24, color, depth=h * 0.08, shadow_dy=h * 0.03)
    {"music": note_icon, "sound": speaker_icon, "notif": bell_icon}[which](svg, w / 2, h * 0.45, w * 0.62)


@painter(r"UI/card")
def _card(svg, w, h):
    glossy_rrect(svg, w * 0.03, h * 0.02, w * 0.94, h * 0.95, w * 0.1, WHITE, rim=lighter(SKY, 0.35), depth=h * 0.025,
                 shadow_dy=h * 0.015, highlight=False)
    svg.add(rrect(w * 0.08, h * 0.06, w * 0.84, h * 0.5, w * 0.07, fill=svg.radial([(0, "#fff6d8"), (1, "#ffe3a6")])))
    ic.rays(svg, w / 2, h * 0.31, w * 0.42, color=WHITE, n=14, opacity=0.6)


@painter(r"UI/windfall")
def _windfall(svg, w, h):
    glossy_circle(svg, w / 2, h * 0.47, w * 0.42, GREEN, shadow_dy=w * 0.03)
    svg.add(rrect(w * 0.24, h * 0.3, w * 0.52, h * 0.32, w * 0.05, fill="#e9ffe9", stroke=darker(GREEN, 0.35),
                  stroke_width=w * 0.02))
    caption(svg, "$", w / 2, h * 0.45, w * 0.3, h * 0.3, fill=darker(GREEN, 0.3), outline=None, font="letter")
    ic.coin(svg, w * 0.74, h * 0.7, w * 0.3, shadow_on=False)


@painter(r"UI/verse_book")
def _verse_book(svg, w, h):
    cover = "#9a6b4a"
    glossy_rrect(svg, w * 0.02, h * 0.02, w * 0.96, h * 0.95, w * 0.06, cover, depth=h * 0.02, shadow_dy=h * 0.012,
                 highlight=False)
    for side in (-1, 1):
        x = w / 2 + (side - 1) * w * 0.22 if side < 0 else w / 2
        svg.add(rrect(x + (w * 0.0 if side < 0 else w * 0.0), h * 0.05, w * 0.44, h * 0.86, w * 0.03,
                      fill=svg.linear([(0, "#fffaf0"), (1, "#f5ead3")], x2=1, y2=0) if side > 0 else
                      svg.linear([(0, "#f5ead3"), (1, "#fffaf0")], x2=1, y2=0), stroke="#d9c39a", stroke_width=3))
    svg.add(rrect(w / 2 - 4, h * 0.05, 8, h * 0.86, 4, fill="#d9c39a"))
    svg.add(path(f"M{w * 0.7:.1f},{h * 0.02:.1f} L{w * 0.7:.1f},{h * 0.2:.1f} L{w * 0.73:.1f},{h * 0.17:.1f} "
                 f"L{w * 0.76:.1f},{h * 0.2:.1f} L{w * 0.76:.1f},{h * 0.02:.1f} Z", fill=CORAL))


# ---------------------------------------------------------------- app icon

@painter(r"AppIcon/icon")
def _app_icon(svg, w, h):
    svg.add(rrect(0, 0, w, h, w * 0.22, fill=svg.linear([(0, "#7fc8ff"), (1, GRAPE)])))
    ic.rays(svg, w / 2, h * 0.45, w * 0.7, color=WHITE, n=14, opacity=0.35)
    s = w * 0.3
    for i, (l, dx, dy, rot) in enumerate((("W", -0.18, -0.05, -8), ("O", 0.18, 0.08, 7))):
        x, y = w * (0.5 + dx), h * (0.45 + dy)
        start = len(svg.body)
        mini_tile(svg, x, y, s, l)
        inner = svg.body[start:]
        del svg.body[start:]
        svg.add(group(inner, transform=f"rotate({rot} {x:.1f} {y:.1f})"))
    ic.coin(svg, w * 0.78, h * 0.78, w * 0.24)
    ic.sparkle(svg, w * 0.2, h * 0.2, w * 0.1)
