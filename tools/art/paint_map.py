"""The level map (level buttons, path segments, chapter headers, rings) and the chapter backgrounds."""
import math
import random

import icons as ic
from registry import painter
from style import (deep, CORAL, GOLD, GOLD_DARK, GOLD_LIGHT, GRAPE, GREEN, GREY, GREY_DARK, MINT, NAVY, ORANGE, PINK, SKY,
                   SUN, WHITE, caption, circle, darker, ellipse, glossy_circle, glossy_rrect, group, lighter, mix,
                   path, rrect)


# ---------------------------------------------------------------- map

@painter(r"Map/line_cp_0([234])")
def _level_button(svg, w, h, n):
    color = {"2": GREY, "3": MINT, "4": deep(ORANGE, sheen=0.32)}[n]  # the current level's number is white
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
    # Decorations first, away from the road: bushes, flowers, little stones, all whole inside the
    # picture (a wide screen shows its side edges).
    for _ in range(26):
        x, y = rnd.uniform(80, w - 80), rnd.uniform(30, h - 30)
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


@painter(r"Map/icon_(gift|quest|chapters|verse)")
def _bar_icon(svg, w, h, kind):
    # The bottom bar's round buttons: a coloured disc with the panel's picture.
    color = {"gift": CORAL, "quest": SKY, "chapters": MINT, "verse": GRAPE}[kind]
    glossy_circle(svg, w / 2, h / 2, w * 0.44, color, shadow_dy=w * 0.025)
    if kind == "gift":
        ic.gift(svg, w / 2, h * 0.52, w * 0.62, color=SUN, ribbon=CORAL)
    elif kind == "quest":
        ic.trophy(svg, w / 2, h * 0.52, w * 0.66)
    elif kind == "chapters":
        ic.flag(svg, w / 2, h * 0.5, w * 0.62, color=CORAL)
    else:
        ic.book(svg, w / 2, h * 0.52, w * 0.7, color=lighter(GRAPE, 0.2))


@painter(r"Map/btn_now")
def _back_to_now(svg, w, h):
    # Back to the current level: a round button with a target mark.
    glossy_circle(svg, w / 2, h / 2, w * 0.42, ORANGE, shadow_dy=w * 0.03)
    svg.add(circle(w / 2, h * 0.48, w * 0.2, fill="none", stroke=WHITE, stroke_width=w * 0.05))
    svg.add(circle(w / 2, h * 0.48, w * 0.07, fill=WHITE))
    for dx, dy in ((0, -1), (0, 1), (-1, 0), (1, 0)):
        x1, y1 = w / 2 + dx * w * 0.2, h * 0.48 + dy * w * 0.2
        x2, y2 = w / 2 + dx * w * 0.32, h * 0.48 + dy * w * 0.32
        svg.add(path(f"M{x1:.1f},{y1:.1f} L{x2:.1f},{y2:.1f}", stroke=WHITE, stroke_width=w * 0.05,
                     stroke_linecap="round"))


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
