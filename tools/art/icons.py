"""Icon shapes shared by many sprites. Each draws centred on (cx, cy) within a box of side s."""
import math

from style import (CORAL, CREAM, GOLD, GOLD_DARK, GOLD_LIGHT, GRAPE, GREEN, GREY, GREY_DARK,
                   NAVY, ORANGE, PINK, SKY, SUN, WHITE, caption, circle, darker, ellipse, glossy_circle,
                   group, lighter, path, rrect, shadow, star_points)


def coin(svg, cx, cy, s, shadow_on=True):
    r = s * 0.46
    if shadow_on:
        shadow(svg, lambda **a: circle(cx, cy + r * 0.1, r, **a), r * 0.08, r * 0.06)
    svg.add(circle(cx, cy + r * 0.1, r, fill=GOLD_DARK))
    svg.add(circle(cx, cy, r, fill=svg.radial([(0, GOLD_LIGHT), (0.7, GOLD), (1, "#e59e0c")], cy=0.3, r=0.75),
                   stroke=darker(GOLD_DARK, 0.1), stroke_width=r * 0.05))
    svg.add(circle(cx, cy, r * 0.74, fill="none", stroke=GOLD_DARK, stroke_width=r * 0.06, opacity=0.55))
    svg.add(path(star_points(cx, cy + r * 0.03, r * 0.46, r * 0.2), fill=GOLD_DARK, opacity=0.5,
                 transform=f"translate(0 {r * 0.04})"))
    svg.add(path(star_points(cx, cy, r * 0.46, r * 0.2), fill=GOLD_LIGHT, stroke=GOLD_DARK,
                 stroke_width=r * 0.03, stroke_linejoin="round"))
    svg.add(ellipse(cx - r * 0.25, cy - r * 0.5, r * 0.3, r * 0.13, fill=WHITE, opacity=0.6,
                    transform=f"rotate(-25 {cx - r * 0.25:.1f} {cy - r * 0.5:.1f})"))


def coin_pile(svg, cx, cy, s, count):
    """Stacks of coins that grow with count (1..6), for shop and reward pictures."""
    spots = [(0, 0), (-0.28, 0.1), (0.28, 0.1), (-0.14, -0.2), (0.14, -0.2), (0, -0.42)][:count]
    size = s * (0.62 if count > 1 else 0.9)
    for dx, dy in sorted(spots, key=lambda p: p[1]):
        coin(svg, cx + dx * s, cy + (dy + (0.12 if count > 1 else 0)) * s * 0.9, size)


def coin_bag(svg, cx, cy, s):
    w = s * 0.8
    shadow(svg, lambda **a: ellipse(cx, cy + s * 0.42, w * 0.5, s * 0.06, **a), 0, s * 0.02, 0.35)
    body = (f"M{cx - w * 0.18:.1f},{cy - s * 0.22:.1f} C{cx - w * 0.65:.1f},{cy:.1f} {cx - w * 0.6:.1f},"
            f"{cy + s * 0.42:.1f} {cx:.1f},{cy + s * 0.42:.1f} C{cx + w * 0.6:.1f},{cy + s * 0.42:.1f} "
            f"{cx + w * 0.65:.1f},{cy:.1f} {cx + w * 0.18:.1f},{cy - s * 0.22:.1f} Z")
    svg.add(path(body, fill=svg.linear([(0, "#e9b46a"), (1, "#b9782f")]), stroke="#8a5420", stroke_width=s * 0.025))
    svg.add(path(f"M{cx - w * 0.2:.1f},{cy - s * 0.22:.1f} L{cx - w * 0.34:.1f},{cy - s * 0.4:.1f} L{cx + w * 0.34:.1f},"
                 f"{cy - s * 0.4:.1f} L{cx + w * 0.2:.1f},{cy - s * 0.22:.1f} Z", fill="#d99c52", stroke="#8a5420",
                 stroke_width=s * 0.025, stroke_linejoin="round"))
    svg.add(rrect(cx - w * 0.26, cy - s * 0.26, w * 0.52, s * 0.08, s * 0.04, fill=CORAL, stroke=darker(CORAL),
                  stroke_width=s * 0.015))
    coin(svg, cx, cy + s * 0.12, s * 0.42, shadow_on=False)


def bulb(svg, cx, cy, s):
    r = s * 0.3
    for i in range(8):
        a = math.radians(-90 + (i - 3.5) * 26)
        if abs(i - 3.5) > 3:
            continue
        x1, y1 = cx + math.cos(a) * r * 1.3, cy - s * 0.06 + math.sin(a) * r * 1.3
        x2, y2 = cx + math.cos(a) * r * 1.6, cy - s * 0.06 + math.sin(a) * r * 1.6
        svg.add(path(f"M{x1:.1f},{y1:.1f} L{x2:.1f},{y2:.1f}", stroke=SUN, stroke_width=s * 0.05,
                     stroke_linecap="round"))
    svg.add(rrect(cx - r * 0.55, cy + r * 0.75, r * 1.1, r * 0.7, r * 0.2, fill=GREY, stroke=GREY_DARK,
                  stroke_width=s * 0.02))
    svg.add(path(f"M{cx - r * 0.5:.1f},{cy + r * 1.0:.1f} L{cx + r * 0.5:.1f},{cy + r * 1.0:.1f}",
                 stroke=GREY_DARK, stroke_width=s * 0.02))
    glass = (f"M{cx - r * 0.5:.1f},{cy + r * 0.8:.1f} C{cx - r * 0.55:.1f},{cy + r * 0.3:.1f} {cx - r * 1.05:.1f},"
             f"{cy + r * 0.05:.1f} {cx - r:.1f},{cy - r * 0.45:.1f} A{r:.1f},{r:.1f} 0 0 1 {cx + r:.1f},"
             f"{cy - r * 0.45:.1f} C{cx + r * 1.05:.1f},{cy + r * 0.05:.1f} {cx + r * 0.55:.1f},"
             f"{cy + r * 0.3:.1f} {cx + r * 0.5:.1f},{cy + r * 0.8:.1f} Z")
    svg.add(path(glass, fill=svg.radial([(0, "#fffbe0"), (0.6, SUN), (1, ORANGE)], cy=0.35),
                 stroke=darker(ORANGE, 0.2), stroke_width=s * 0.025, stroke_linejoin="round"))
    svg.add(ellipse(cx - r * 0.4, cy - r * 0.55, r * 0.22, r * 0.32, fill=WHITE, opacity=0.75,
                    transform=f"rotate(30 {cx - r * 0.4:.1f} {cy - r * 0.55:.1f})"))


def shuffle_arrows(svg, cx, cy, s, color=SKY):
    w = s * 0.72
    h = s * 0.42
    x0, x1 = cx - w / 2, cx + w / 2
    y0, y1 = cy - h / 2, cy + h / 2
    stroke = s * 0.11
    for (ya, yb) in ((y1, y0), (y0, y1)):
        d = (f"M{x0:.1f},{ya:.1f} C{cx:.1f},{ya:.1f} {cx:.1f},{yb:.1f} {x1 - s * 0.1:.1f},{yb:.1f}")
        svg.add(path(d, fill="none", stroke=darker(color, 0.3), stroke_width=stroke + s * 0.05,
                     stroke_linecap="round"))
        svg.add(path(d, fill="none", stroke=color, stroke_width=stroke, stroke_linecap="round"))
        head = (f"M{x1 - s * 0.14:.1f},{yb - s * 0.13:.1f} L{x1 + s * 0.06:.1f},{yb:.1f} "
                f"L{x1 - s * 0.14:.1f},{yb + s * 0.13:.1f} Z")
        svg.add(path(head, fill=color, stroke=darker(color, 0.3), stroke_width=s * 0.025, stroke_linejoin="round"))


def magnifier(svg, cx, cy, s, color=GRAPE, letter="A"):
    r = s * 0.25
    ox, oy = cx - s * 0.07, cy - s * 0.07
    hx, hy = ox + r * 0.95, oy + r * 0.95
    svg.add(path(f"M{hx:.1f},{hy:.1f} L{hx + s * 0.22:.1f},{hy + s * 0.22:.1f}", stroke=darker(color, 0.35),
                 stroke_width=s * 0.16, stroke_linecap="round"))
    svg.add(path(f"M{hx:.1f},{hy:.1f} L{hx + s * 0.22:.1f},{hy + s * 0.22:.1f}", stroke=color,
                 stroke_width=s * 0.1, stroke_linecap="round"))
    svg.add(circle(ox, oy, r * 1.18, fill=color, stroke=darker(color, 0.35), stroke_width=s * 0.025))
    svg.add(circle(ox, oy, r * 0.9, fill=svg.radial([(0, WHITE), (1, "#dfe9ff")]),
                   stroke=darker(color, 0.2), stroke_width=s * 0.015))
    caption(svg, letter, ox, oy - r * 0.02, r * 1.4, r * 1.25, fill=NAVY, outline=None, font="letter")


def bolt(svg, cx, cy, s, color=SUN):
    pts = [(0.2, -0.47), (-0.32, 0.1), (-0.02, 0.1), (-0.16, 0.47), (0.34, -0.12), (0.04, -0.12), (0.2, -0.47)]
    d = "M" + " L".join(f"{cx + x * s:.1f},{cy + y * s:.1f}" for x, y in pts) + " Z"
    shadow(svg, lambda **a: path(d, **a), s * 0.04, s * 0.03)
    svg.add(path(d, fill=darker(ORANGE, 0.25), stroke=darker(ORANGE, 0.25), stroke_width=s * 0.1,
                 stroke_linejoin="round"))
    svg.add(path(d, fill=svg.linear([(0, lighter(color, 0.35)), (0.55, color), (1, ORANGE)]),
                 stroke=darker(ORANGE, 0.1), stroke_width=s * 0.025, stroke_linejoin="round"))
    svg.add(path(f"M{cx + 0.08 * s:.1f},{cy - 0.34 * s:.1f} L{cx - 0.14 * s:.1f},{cy - 0.02 * s:.1f}",
                 stroke=WHITE, stroke_width=s * 0.05, stroke_linecap="round", opacity=0.7))


def star(svg, cx, cy, s, color=SUN, outline=None):
    d = star_points(cx, cy + s * 0.03, s * 0.47, s * 0.22)
    svg.add(path(d, fill=darker(color, 0.25), transform=f"translate(0 {s * 0.04:.1f})",
                 stroke=darker(color, 0.25), stroke_width=s * 0.06, stroke_linejoin="round"))
    svg.add(path(d, fill=svg.linear([(0, lighter(color, 0.5)), (1, color)]), stroke=outline or darker(color, 0.25),
                 stroke_width=s * 0.05, stroke_linejoin="round"))


def play_badge(svg, cx, cy, s):
    glossy_circle(svg, cx, cy, s * 0.45, CORAL, shadow_dy=s * 0.03)
    d = (f"M{cx - s * 0.13:.1f},{cy - s * 0.2:.1f} L{cx + s * 0.22:.1f},{cy:.1f} "
         f"L{cx - s * 0.13:.1f},{cy + s * 0.2:.1f} Z")
    svg.add(path(d, fill=WHITE, stroke=WHITE, stroke_width=s * 0.06, stroke_linejoin="round"))


def book(svg, cx, cy, s, color=GRAPE):
    w, h = s * 0.8, s * 0.56
    svg.add(path(f"M{cx:.1f},{cy - h * 0.38:.1f} Q{cx - w * 0.25:.1f},{cy - h * 0.55:.1f} {cx - w * 0.5:.1f},"
                 f"{cy - h * 0.42:.1f} L{cx - w * 0.5:.1f},{cy + h * 0.5:.1f} Q{cx - w * 0.25:.1f},"
                 f"{cy + h * 0.38:.1f} {cx:.1f},{cy + h * 0.55:.1f} Q{cx + w * 0.25:.1f},{cy + h * 0.38:.1f} "
                 f"{cx + w * 0.5:.1f},{cy + h * 0.5:.1f} L{cx + w * 0.5:.1f},{cy - h * 0.42:.1f} Q{cx + w * 0.25:.1f},"
                 f"{cy - h * 0.55:.1f} {cx:.1f},{cy - h * 0.38:.1f} Z", fill=color, stroke=darker(color, 0.3),
                 stroke_width=s * 0.03, stroke_linejoin="round"))
    for side in (-1, 1):
        svg.add(path(f"M{cx:.1f},{cy - h * 0.3:.1f} Q{cx + side * w * 0.22:.1f},{cy - h * 0.45:.1f} "
                     f"{cx + side * w * 0.44:.1f},{cy - h * 0.34:.1f} L{cx + side * w * 0.44:.1f},{cy + h * 0.38:.1f} "
                     f"Q{cx + side * w * 0.22:.1f},{cy + h * 0.28:.1f} {cx:.1f},{cy + h * 0.42:.1f} Z",
                     fill=CREAM, stroke=darker(CREAM, 0.25), stroke_width=s * 0.015))
        for k in range(3):
            y = cy - h * 0.12 + k * h * 0.18
            svg.add(path(f"M{cx + side * w * 0.08:.1f},{y:.1f} L{cx + side * w * 0.36:.1f},{y - h * 0.05:.1f}",
                         stroke=GREY, stroke_width=s * 0.025, stroke_linecap="round"))


def trophy(svg, cx, cy, s):
    c = GOLD
    svg.add(rrect(cx - s * 0.22, cy + s * 0.3, s * 0.44, s * 0.12, s * 0.03, fill=GRAPE, stroke=darker(GRAPE),
                  stroke_width=s * 0.02))
    svg.add(rrect(cx - s * 0.06, cy + s * 0.1, s * 0.12, s * 0.22, s * 0.02, fill=GOLD_DARK))
    for side in (-1, 1):
        svg.add(path(f"M{cx + side * s * 0.22:.1f},{cy - s * 0.26:.1f} Q{cx + side * s * 0.44:.1f},{cy - s * 0.26:.1f} "
                     f"{cx + side * s * 0.36:.1f},{cy - s * 0.05:.1f} Q{cx + side * s * 0.3:.1f},{cy + s * 0.04:.1f} "
                     f"{cx + side * s * 0.16:.1f},{cy + s * 0.02:.1f}", fill="none", stroke=GOLD_DARK,
                     stroke_width=s * 0.06, stroke_linecap="round"))
    svg.add(path(f"M{cx - s * 0.26:.1f},{cy - s * 0.34:.1f} L{cx + s * 0.26:.1f},{cy - s * 0.34:.1f} "
                 f"Q{cx + s * 0.26:.1f},{cy + s * 0.14:.1f} {cx:.1f},{cy + s * 0.14:.1f} Q{cx - s * 0.26:.1f},"
                 f"{cy + s * 0.14:.1f} {cx - s * 0.26:.1f},{cy - s * 0.34:.1f} Z",
                 fill=svg.linear([(0, GOLD_LIGHT), (1, c)], x2=1, y2=0), stroke=GOLD_DARK, stroke_width=s * 0.03))
    svg.add(path(star_points(cx, cy - s * 0.12, s * 0.12, s * 0.055), fill=WHITE, opacity=0.85))


def flag(svg, cx, cy, s, color=CORAL):
    svg.add(path(f"M{cx - s * 0.25:.1f},{cy + s * 0.42:.1f} L{cx - s * 0.25:.1f},{cy - s * 0.4:.1f}",
                 stroke=NAVY, stroke_width=s * 0.06, stroke_linecap="round"))
    svg.add(path(f"M{cx - s * 0.23:.1f},{cy - s * 0.38:.1f} Q{cx:.1f},{cy - s * 0.48:.1f} {cx + s * 0.3:.1f},"
                 f"{cy - s * 0.34:.1f} L{cx + s * 0.3:.1f},{cy:.1f} Q{cx:.1f},{cy - s * 0.12:.1f} {cx - s * 0.23:.1f},"
                 f"{cy - s * 0.02:.1f} Z", fill=color, stroke=darker(color), stroke_width=s * 0.03,
                 stroke_linejoin="round"))
    svg.add(ellipse(cx, cy + s * 0.42, s * 0.3, s * 0.06, fill=GREEN, stroke=darker(GREEN), stroke_width=s * 0.02))


def gift(svg, cx, cy, s, color=CORAL, ribbon=SUN):
    w = s * 0.7
    svg.add(rrect(cx - w * 0.45, cy - s * 0.05, w * 0.9, s * 0.44, s * 0.05, fill=color, stroke=darker(color),
                  stroke_width=s * 0.025))
    svg.add(rrect(cx - w * 0.52, cy - s * 0.2, w * 1.04, s * 0.18, s * 0.05, fill=lighter(color, 0.15),
                  stroke=darker(color), stroke_width=s * 0.025))
    svg.add(rrect(cx - s * 0.06, cy - s * 0.2, s * 0.12, s * 0.59, s * 0.02, fill=ribbon, stroke=darker(ribbon),
                  stroke_width=s * 0.015))
    for side in (-1, 1):
        svg.add(path(f"M{cx:.1f},{cy - s * 0.2:.1f} C{cx + side * s * 0.3:.1f},{cy - s * 0.45:.1f} "
                     f"{cx + side * s * 0.28:.1f},{cy - s * 0.12:.1f} {cx:.1f},{cy - s * 0.2:.1f} Z",
                     fill=ribbon, stroke=darker(ribbon), stroke_width=s * 0.025))


def gear(svg, cx, cy, s, color=WHITE):
    teeth = 8
    ro, ri = s * 0.42, s * 0.32
    pts = []
    for i in range(teeth * 4):
        a = math.radians(i * 360 / (teeth * 4))
        r = ro if (i % 4) in (1, 2) else ri
        pts.append(f"{cx + r * math.cos(a):.1f},{cy + r * math.sin(a):.1f}")
    svg.add(path("M" + " L".join(pts) + " Z", fill=color, stroke_linejoin="round"))
    svg.add(circle(cx, cy, s * 0.13, fill=darker(SKY, 0.1)))


def home(svg, cx, cy, s, color=WHITE):
    svg.add(path(f"M{cx - s * 0.38:.1f},{cy - s * 0.02:.1f} L{cx:.1f},{cy - s * 0.38:.1f} L{cx + s * 0.38:.1f},"
                 f"{cy - s * 0.02:.1f} L{cx + s * 0.27:.1f},{cy - s * 0.02:.1f} L{cx + s * 0.27:.1f},{cy + s * 0.34:.1f} "
                 f"L{cx + s * 0.07:.1f},{cy + s * 0.34:.1f} L{cx + s * 0.07:.1f},{cy + s * 0.12:.1f} L{cx - s * 0.07:.1f},"
                 f"{cy + s * 0.12:.1f} L{cx - s * 0.07:.1f},{cy + s * 0.34:.1f} L{cx - s * 0.27:.1f},{cy + s * 0.34:.1f} "
                 f"L{cx - s * 0.27:.1f},{cy - s * 0.02:.1f} Z", fill=color, stroke=color, stroke_width=s * 0.04,
                 stroke_linejoin="round"))


def back_arrow(svg, cx, cy, s, color=WHITE):
    svg.add(path(f"M{cx + s * 0.12:.1f},{cy - s * 0.28:.1f} L{cx - s * 0.16:.1f},{cy:.1f} L{cx + s * 0.12:.1f},"
                 f"{cy + s * 0.28:.1f}", fill="none", stroke=color, stroke_width=s * 0.13, stroke_linecap="round",
                 stroke_linejoin="round"))


def cross(svg, cx, cy, s, color=WHITE):
    d = (f"M{cx - s * 0.2:.1f},{cy - s * 0.2:.1f} L{cx + s * 0.2:.1f},{cy + s * 0.2:.1f} "
         f"M{cx + s * 0.2:.1f},{cy - s * 0.2:.1f} L{cx - s * 0.2:.1f},{cy + s * 0.2:.1f}")
    svg.add(path(d, stroke=color, stroke_width=s * 0.13, stroke_linecap="round"))


def check(svg, cx, cy, s, color=WHITE):
    svg.add(path(f"M{cx - s * 0.25:.1f},{cy:.1f} L{cx - s * 0.06:.1f},{cy + s * 0.2:.1f} L{cx + s * 0.28:.1f},"
                 f"{cy - s * 0.22:.1f}", fill="none", stroke=color, stroke_width=s * 0.14, stroke_linecap="round",
                 stroke_linejoin="round"))


def lock(svg, cx, cy, s, color=GREY_DARK):
    svg.add(path(f"M{cx - s * 0.18:.1f},{cy - s * 0.02:.1f} L{cx - s * 0.18:.1f},{cy - s * 0.14:.1f} "
                 f"A{s * 0.18:.1f},{s * 0.18:.1f} 0 0 1 {cx + s * 0.18:.1f},{cy - s * 0.14:.1f} "
                 f"L{cx + s * 0.18:.1f},{cy - s * 0.02:.1f}", fill="none", stroke=darker(color, 0.15),
                 stroke_width=s * 0.09))
    svg.add(rrect(cx - s * 0.3, cy - s * 0.05, s * 0.6, s * 0.44, s * 0.08, fill=svg.linear(
        [(0, lighter(color, 0.3)), (1, color)]), stroke=darker(color, 0.3), stroke_width=s * 0.03))
    svg.add(circle(cx, cy + s * 0.13, s * 0.06, fill=darker(color, 0.45)))


def piggy(svg, cx, cy, s, color=PINK, full=False):
    body_r = s * 0.36
    rim = darker(color, 0.25)
    shadow(svg, lambda **a: ellipse(cx, cy + s * 0.4, s * 0.34, s * 0.05, **a), 0, s * 0.02, 0.35)
    for lx in (-0.2, 0.14):
        svg.add(rrect(cx + lx * s, cy + s * 0.2, s * 0.1, s * 0.2, s * 0.04, fill=darker(color, 0.1), stroke=rim,
                      stroke_width=s * 0.015))
    svg.add(path(f"M{cx - s * 0.32:.1f},{cy - s * 0.16:.1f} L{cx - s * 0.3:.1f},{cy - s * 0.38:.1f} "
                 f"L{cx - s * 0.14:.1f},{cy - s * 0.28:.1f} Z", fill=darker(color, 0.05), stroke=rim,
                 stroke_width=s * 0.02, stroke_linejoin="round"))
    svg.add(ellipse(cx, cy, body_r * 1.15, body_r * 0.92, fill=svg.radial([(0, lighter(color, 0.45)), (1, color)],
                                                                         cy=0.35, r=0.7), stroke=rim,
                    stroke_width=s * 0.02))
    svg.add(path(f"M{cx + s * 0.4:.1f},{cy - s * 0.02:.1f} q{s * 0.08:.1f},{-s * 0.06:.1f} {s * 0.04:.1f},"
                 f"{-s * 0.12:.1f}", fill="none", stroke=rim, stroke_width=s * 0.025, stroke_linecap="round"))
    svg.add(ellipse(cx - s * 0.38, cy + s * 0.02, s * 0.09, s * 0.11, fill=lighter(color, 0.2), stroke=rim,
                    stroke_width=s * 0.02))
    for dy in (-0.03, 0.05):
        svg.add(circle(cx - s * 0.39, cy + dy * s + s * 0.01, s * 0.018, fill=rim))
    svg.add(circle(cx - s * 0.22, cy - s * 0.1, s * 0.03, fill=NAVY))
    svg.add(rrect(cx - s * 0.06, cy - body_r * 0.9, s * 0.16, s * 0.035, s * 0.015, fill=rim))
    svg.add(ellipse(cx - s * 0.06, cy - s * 0.2, s * 0.14, s * 0.06, fill=WHITE, opacity=0.5))
    if full:
        coin(svg, cx + s * 0.02, cy - body_r * 1.05, s * 0.2, shadow_on=False)


def hammer(svg, cx, cy, s):
    svg.add(group([
        rrect(cx - s * 0.04, cy - s * 0.1, s * 0.08, s * 0.52, s * 0.03, fill="#c98a4b", stroke="#8a5420",
              stroke_width=s * 0.02),
        rrect(cx - s * 0.3, cy - s * 0.34, s * 0.6, s * 0.24, s * 0.06, fill=svg.linear([(0, "#dfe6f3"), (1, GREY_DARK)]),
              stroke=darker(GREY_DARK, 0.3), stroke_width=s * 0.025),
        rrect(cx - s * 0.3, cy - s * 0.34, s * 0.1, s * 0.24, s * 0.04, fill=GOLD, stroke=GOLD_DARK,
              stroke_width=s * 0.02),
        rrect(cx + s * 0.2, cy - s * 0.34, s * 0.1, s * 0.24, s * 0.04, fill=GOLD, stroke=GOLD_DARK,
              stroke_width=s * 0.02),
    ], transform=f"rotate(-30 {cx:.1f} {cy:.1f})"))


def hand(svg, cx, cy, s):
    """The tutorial pointer: a friendly white glove pointing up-left."""
    d = (f"M{cx - s * 0.05:.1f},{cy - s * 0.42:.1f} C{cx + s * 0.04:.1f},{cy - s * 0.44:.1f} {cx + s * 0.06:.1f},"
         f"{cy - s * 0.38:.1f} {cx + s * 0.06:.1f},{cy - s * 0.32:.1f} L{cx + s * 0.06:.1f},{cy - s * 0.08:.1f} "
         f"C{cx + s * 0.14:.1f},{cy - s * 0.12:.1f} {cx + s * 0.2:.1f},{cy - s * 0.08:.1f} {cx + s * 0.2:.1f},"
         f"{cy - s * 0.02:.1f} C{cx + s * 0.28:.1f},{cy - s * 0.06:.1f} {cx + s * 0.34:.1f},{cy - s * 0.02:.1f} "
         f"{cx + s * 0.33:.1f},{cy + s * 0.05:.1f} L{cx + s * 0.3:.1f},{cy + s * 0.28:.1f} C{cx + s * 0.28:.1f},"
         f"{cy + s * 0.4:.1f} {cx + s * 0.2:.1f},{cy + s * 0.45:.1f} {cx + s * 0.05:.1f},{cy + s * 0.45:.1f} "
         f"C{cx - s * 0.1:.1f},{cy + s * 0.45:.1f} {cx - s * 0.16:.1f},{cy + s * 0.38:.1f} {cx - s * 0.22:.1f},"
         f"{cy + s * 0.26:.1f} L{cx - s * 0.32:.1f},{cy + s * 0.04:.1f} C{cx - s * 0.36:.1f},{cy - s * 0.04:.1f} "
         f"{cx - s * 0.26:.1f},{cy - s * 0.1:.1f} {cx - s * 0.18:.1f},{cy - s * 0.02:.1f} L{cx - s * 0.14:.1f},"
         f"{cy + s * 0.02:.1f} L{cx - s * 0.14:.1f},{cy - s * 0.32:.1f} C{cx - s * 0.14:.1f},{cy - s * 0.38:.1f} "
         f"{cx - s * 0.1:.1f},{cy - s * 0.42:.1f} {cx - s * 0.05:.1f},{cy - s * 0.42:.1f} Z")
    shadow(svg, lambda **a: path(d, **a), s * 0.03, s * 0.025, 0.3)
    svg.add(path(d, fill=WHITE, stroke=NAVY, stroke_width=s * 0.03, stroke_linejoin="round"))
    svg.add(rrect(cx - s * 0.2, cy + s * 0.36, s * 0.48, s * 0.1, s * 0.04, fill=SKY, stroke=NAVY,
                  stroke_width=s * 0.025))


def no_ads(svg, cx, cy, s, label):
    svg.add(circle(cx, cy, s * 0.44, fill=WHITE, stroke=CORAL, stroke_width=s * 0.08))
    caption(svg, label, cx, cy, s * 0.7, s * 0.3, fill=NAVY, outline=None, font="letter")
    svg.add(path(f"M{cx - s * 0.3:.1f},{cy - s * 0.3:.1f} L{cx + s * 0.3:.1f},{cy + s * 0.3:.1f}",
                 stroke=CORAL, stroke_width=s * 0.08, stroke_linecap="round"))


def sparkle(svg, cx, cy, s, color=WHITE, opacity=1.0):
    d = (f"M{cx:.1f},{cy - s / 2:.1f} Q{cx + s * 0.08:.1f},{cy - s * 0.08:.1f} {cx + s / 2:.1f},{cy:.1f} "
         f"Q{cx + s * 0.08:.1f},{cy + s * 0.08:.1f} {cx:.1f},{cy + s / 2:.1f} Q{cx - s * 0.08:.1f},"
         f"{cy + s * 0.08:.1f} {cx - s / 2:.1f},{cy:.1f} Q{cx - s * 0.08:.1f},{cy - s * 0.08:.1f} {cx:.1f},"
         f"{cy - s / 2:.1f} Z")
    svg.add(path(d, fill=color, opacity=opacity))


def rays(svg, cx, cy, r, color=GOLD_LIGHT, n=12, opacity=0.55):
    parts = []
    for i in range(n):
        a0 = math.radians(i * 360 / n)
        a1 = math.radians(i * 360 / n + 360 / n / 2)
        parts.append(f"M{cx:.1f},{cy:.1f} L{cx + r * math.cos(a0):.1f},{cy + r * math.sin(a0):.1f} "
                     f"L{cx + r * math.cos(a1):.1f},{cy + r * math.sin(a1):.1f} Z")
    fill = svg.radial([(0, color, opacity), (1, color, 0)])
    svg.add(path(" ".join(parts), fill=fill))


TOOL_COLORS = {"tips": SUN, "shuffle": SKY, "clue": GRAPE, "gold": GOLD}


def tool_icon(svg, kind, cx, cy, s):
    {"gold": lambda: coin(svg, cx, cy, s), "tips": lambda: bulb(svg, cx, cy, s),
     "shuffle": lambda: shuffle_arrows(svg, cx, cy, s), "clue": lambda: magnifier(svg, cx, cy, s)}[kind]()

