"""Board pieces, coins and tool icons, hint buttons and tutorial pictures."""
import math

import icons as ic
from registry import painter
from style import (deep, BLUE, CORAL, CREAM, CREAM_DARK, GOLD, GOLD_LIGHT, GRAPE, GREY, MINT, NAVY, ORANGE, PEACH, PINK,
                   SKY, SUN, WHITE, caption, circle, darker, ellipse, glossy_circle, glossy_rrect, group, lighter,
                   path, rrect, star_points)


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
    # Selected and hinted letters turn white: their faces take deep tones so the letter reads.
    tile_face(svg, w, h, deep(ORANGE), darker(deep(ORANGE), 0.2))


@painter(r"Board/tile_hint")
def _tile_hint(svg, w, h):
    tile_face(svg, w, h, deep(MINT, sheen=0.3), darker(deep(MINT, sheen=0.3), 0.2))
    # Not by colour alone: a hinted tile also carries a bulb's spark in its corner.
    ic.sparkle(svg, w * 0.8, h * 0.2, w * 0.2, GOLD_LIGHT, 1.0)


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
    # A halo around the tile (drawn over it): clear in the middle, where the letter is.
    svg.add(circle(w / 2, h / 2, w * 0.5, fill=svg.radial([(0, GOLD_LIGHT, 0), (0.6, GOLD_LIGHT, 0), (0.72, GOLD_LIGHT, 0.9),
                                                          (0.84, SUN, 0.45), (1, SUN, 0)])))
    for i in range(4):
        a = math.radians(45 + i * 90)
        ic.sparkle(svg, w / 2 + math.cos(a) * w * 0.4, h / 2 + math.sin(a) * h * 0.4, w * 0.1, WHITE, 0.9)


class _Turned:
    """Collects what a drawing adds, to add it turned as one group."""

    def __init__(self, svg):
        self.svg = svg
        self.parts = []

    def add(self, element):
        self.parts.append(element)

    def __getattr__(self, name):
        return getattr(self.svg, name)


@painter(r"Board/hand")
def _hand(svg, w, h):
    # Turned 30 degrees so the forefinger points up-left: the fingertip is the picture's top-left point
    # (about 15 % across, 10 % down; the level screen pins the picture there) and the glove lies below
    # and to the right of the tile it points at, clear of its letter.
    s = w / 0.9
    cx, cy = w / 2 - 0.07 * s, h / 2 - 0.08 * s
    turned = _Turned(svg)
    ic.hand(turned, cx, cy, s)
    svg.add(group(turned.parts, transform=f"rotate(-30 {cx:.1f} {cy:.1f})"))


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
