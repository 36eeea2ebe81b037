"""The Bible edition's verse book: its page, its paging buttons, the reminder dot and the win panel's flight."""

import icons as ic
from registry import painter
from style import (CORAL, CREAM, GOLD, GOLD_LIGHT, GREY, SKY, WHITE, circle, darker, glossy_circle, path, rrect,
                   shadow)

PARCHMENT = "#fbf1d9"
PARCHMENT_EDGE = "#e6cf9f"
LEATHER = "#9a6b4a"


@painter(r"UI/verse_paper")
def _verse_paper(svg, w, h):
    """One page: warm parchment with a gilt rule inside its edge and a small cross above the text."""
    shadow(svg, lambda **a: rrect(w * 0.03, h * 0.02, w * 0.94, h * 0.95, w * 0.04, **a), h * 0.012, h * 0.01)
    svg.add(rrect(w * 0.03, h * 0.02, w * 0.94, h * 0.95, w * 0.04,
                  fill=svg.linear([(0, "#fffaf0"), (1, PARCHMENT)], x2=1, y2=1), stroke=PARCHMENT_EDGE,
                  stroke_width=4))
    svg.add(rrect(w * 0.07, h * 0.045, w * 0.86, h * 0.9, w * 0.025, fill="none", stroke=GOLD_LIGHT,
                  stroke_width=5))
    # The spine's shade on the left edge, where the page is bound.
    svg.add(rrect(w * 0.03, h * 0.02, w * 0.05, h * 0.95, w * 0.02,
                  fill=svg.linear([(0, PARCHMENT_EDGE, 0.9), (1, PARCHMENT_EDGE, 0.0)], x2=1, y2=0)))
    cx, cy, s = w / 2, h * 0.07, w * 0.036
    svg.add(path(f"M{cx:.1f},{cy - s:.1f} L{cx:.1f},{cy + s * 1.2:.1f} M{cx - s * 0.6:.1f},{cy - s * 0.25:.1f} "
                 f"L{cx + s * 0.6:.1f},{cy - s * 0.25:.1f}", stroke=GOLD, stroke_width=s * 0.3,
                 stroke_linecap="round"))


def _page_button(svg, w, h, color, draw):
    glossy_circle(svg, w / 2, h * 0.47, w * 0.42, color, shadow_dy=w * 0.03)
    draw(svg, w / 2, h * 0.47, w * 0.62)


def _arrow(direction, color):
    def draw(svg, cx, cy, s):
        if direction > 0:
            svg.add(path(f"M{cx - s * 0.12:.1f},{cy - s * 0.28:.1f} L{cx + s * 0.16:.1f},{cy:.1f} "
                         f"L{cx - s * 0.12:.1f},{cy + s * 0.28:.1f}", fill="none", stroke=color, stroke_width=s * 0.13,
                         stroke_linecap="round", stroke_linejoin="round"))
        else:
            ic.back_arrow(svg, cx, cy, s, color=color)
    return draw


@painter(r"UI/btn_page_(prev|next)(_off)?")
def _page_arrow(svg, w, h, which, off):
    direction = 1 if which == "next" else -1
    if off:
        _page_button(svg, w, h, GREY, _arrow(direction, darker(GREY, 0.1)))
    else:
        _page_button(svg, w, h, SKY, _arrow(direction, WHITE))


@painter(r"UI/btn_page_newest")
def _page_newest(svg, w, h):
    def draw(svg, cx, cy, s):
        for dx in (-0.14, 0.06):
            svg.add(path(f"M{cx + (dx - 0.1) * s:.1f},{cy - s * 0.24:.1f} L{cx + (dx + 0.12) * s:.1f},{cy:.1f} "
                         f"L{cx + (dx - 0.1) * s:.1f},{cy + s * 0.24:.1f}", fill="none", stroke=WHITE,
                         stroke_width=s * 0.11, stroke_linecap="round", stroke_linejoin="round"))
        svg.add(path(f"M{cx + s * 0.26:.1f},{cy - s * 0.26:.1f} L{cx + s * 0.26:.1f},{cy + s * 0.26:.1f}",
                     stroke=WHITE, stroke_width=s * 0.11, stroke_linecap="round"))
    _page_button(svg, w, h, GOLD, draw)


@painter(r"UI/btn_bible")
def _bible_button(svg, w, h):
    glossy_circle(svg, w / 2, h * 0.47, w * 0.42, LEATHER, shadow_dy=w * 0.03)
    ic.book(svg, w / 2, h * 0.47, w * 0.66, color=darker(LEATHER, 0.1))


@painter(r"UI/dot_red")
def _dot(svg, w, h):
    svg.add(circle(w / 2, h / 2, w * 0.44, fill=WHITE))
    glossy_circle(svg, w / 2, h / 2, w * 0.36, CORAL, shadow_dy=0)


@painter(r"UI/bible_fly")
def _bible_fly(svg, w, h):
    ic.sparkle(svg, w * 0.2, h * 0.22, w * 0.24, color=GOLD_LIGHT)
    ic.book(svg, w / 2, h / 2, w * 0.9, color=LEATHER)


@painter(r"UI/bible_glow")
def _bible_glow(svg, w, h):
    ic.rays(svg, w / 2, h / 2, w * 0.5, color=GOLD_LIGHT, n=14, opacity=0.8)
    svg.add(circle(w / 2, h / 2, w * 0.3, fill=svg.radial([(0, CREAM, 0.9), (1, CREAM, 0.0)])))
    for k, (x, y) in enumerate(((0.22, 0.2), (0.8, 0.3), (0.7, 0.82))):
        ic.sparkle(svg, w * x, h * y, w * (0.12 - k * 0.02), color=WHITE)

