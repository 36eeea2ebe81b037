"""Quests, daily gift, piggy bank, each edition's lettered pictures, energy, shared widgets, the app icon."""

import icons as ic
from registry import CAPTIONS, painter
from paint_board import mini_tile, pill_button
from style import (deep, BLUE, CORAL, CREAM, CREAM_DARK, GOLD, GOLD_DARK, GOLD_LIGHT, GRAPE, GREEN, GREY, GREY_DARK, MINT,
                   NAVY, ORANGE, PEACH, PINK, SKY, SUN, WHITE, caption, circle, darker, ellipse, glossy_circle,
                   glossy_rrect, group, lighter, mix, path, rrect, shadow)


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
    ribbon(svg, w, h, deep(CORAL), "")


@painter(r"UI/logo_plate")
def _logo_plate(svg, w, h):
    # The home screen's title stands on a solid plate, so no sky or sun shows through its letters.
    body = mix(NAVY, BLUE, 0.35)
    glossy_rrect(svg, w * 0.02, h * 0.03, w * 0.96, h * 0.9, h * 0.16, body, rim=darker(body, 0.3), depth=h * 0.05,
                 shadow_dy=h * 0.03, highlight=False)
    svg.add(rrect(w * 0.04, h * 0.065, w * 0.92, h * 0.79, h * 0.12, fill="none", stroke=GOLD, stroke_width=h * 0.016))
    svg.add(rrect(w * 0.06, h * 0.1, w * 0.88, h * 0.3, h * 0.1, fill=svg.linear([(0, WHITE, 0.16), (1, WHITE, 0)])))
    for cx, cy, s in ((0.09, 0.2, 0.05), (0.92, 0.72, 0.04), (0.9, 0.2, 0.03)):
        ic.sparkle(svg, w * cx, h * cy, h * s, GOLD_LIGHT, 0.9)


@painter(r"UI/btn_(green|blue|orange|grey)")
def _button(svg, w, h, name):
    # Runtime labels are plain white: the body takes the deep tone of its colour so they read.
    pill_button(svg, w, h, deep({"green": GREEN, "blue": BLUE, "orange": ORANGE, "grey": GREY}[name]))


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
    # No gloss: the count sits in the middle, where a gloss would pale it.
    glossy_circle(svg, w / 2, h / 2, w * 0.44, deep(CORAL, sheen=0.3), shadow_dy=w * 0.02, highlight=False)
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


@painter(r"UI/glow_(top|bottom|left|right)")
def _edge_glow(svg, w, h, side):
    """The combo's screen-border glow along one edge: strong at the edge, gone a band inside it."""
    towards = {"top": (0, 1, 0, 0), "bottom": (0, 0, 0, 1), "left": (1, 0, 0, 0), "right": (0, 0, 1, 0)}[side]
    x1, y1, x2, y2 = towards
    svg.add(rrect(0, 0, w, h, 0, fill=svg.linear([(0, SUN, 0), (0.55, SUN, 0.25), (0.85, GOLD_LIGHT, 0.7),
                                                  (1, WHITE, 0.9)], x1=x1, y1=y1, x2=x2, y2=y2)))


@painter(r"UI/top_bar")
def _top_bar(svg, w, h):
    svg.add(rrect(0, -h * 0.3, w, h * 1.2, h * 0.3, fill=svg.linear([(0, darker(deep(SKY), 0.25)), (1, deep(SKY))])))
    svg.add(rrect(0, h * 0.8, w, h * 0.1, h * 0.05, fill=darker(SKY, 0.35), opacity=0.6))


@painter(r"UI/bottom_bar")
def _bottom_bar(svg, w, h):
    # Solid from its top edge, so the map's buttons are either above the bar or wholly behind it;
    # its deep tone keeps white labels on it readable.
    svg.add(rrect(0, 0, w, h * 1.2, h * 0.12, fill=svg.linear([(0, deep(SKY)), (1, darker(deep(SKY), 0.2))])))
    svg.add(rrect(0, 0, w, h * 0.06, h * 0.03, fill=WHITE, opacity=0.5))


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


# ---------------------------------------------------------------- win panel

# The chest in parts on one frame, so they lay over each other: the body, the lid closed on it, and the
# lid opened, standing up from its hinge at the back of the body's top (CHEST_HINGE of the height). The
# win panel's chest animates the parts; UI/chest and UI/chest_open are them put together.
CHEST_HINGE = 0.40


def _chest_body(svg, w, h):
    svg.add(rrect(w * 0.1, h * 0.42, w * 0.8, h * 0.5, w * 0.06, fill=darker(ORANGE, 0.35)))
    glossy_rrect(svg, w * 0.1, h * CHEST_HINGE, w * 0.8, h * 0.5, w * 0.06, darker(ORANGE, 0.15), depth=h * 0.04,
                 shadow_dy=h * 0.02, highlight=False)
    for x in (0.22, 0.72):
        svg.add(rrect(w * x, h * CHEST_HINGE, w * 0.06, h * 0.5, w * 0.02, fill=GOLD, stroke=GOLD_DARK,
                      stroke_width=3))


def _chest_lid(svg, w, h):
    # Rests on the body: its foot overlaps the body's top edge, the lock hangs over the seam.
    glossy_rrect(svg, w * 0.08, h * 0.16, w * 0.84, h * 0.3, w * 0.12, ORANGE, depth=h * 0.04, shadow_dy=0)
    for x in (0.22, 0.72):
        svg.add(rrect(w * x, h * 0.16, w * 0.06, h * 0.3, w * 0.02, fill=GOLD, stroke=GOLD_DARK, stroke_width=3))
    glossy_circle(svg, w * 0.5, h * 0.47, w * 0.09, GOLD, shadow_dy=0)
    svg.add(rrect(w * 0.485, h * 0.45, w * 0.03, h * 0.07, w * 0.01, fill=GOLD_DARK))


def _chest_lid_open(svg, w, h):
    # The lid thrown back: its inside faces the viewer, its far edge narrower, its foot on the hinge.
    top, foot = h * 0.03, h * (CHEST_HINGE + 0.02)
    outline = (f"M{w * 0.1:.1f},{foot:.1f} L{w * 0.15:.1f},{top + h * 0.05:.1f} "
               f"Q{w * 0.16:.1f},{top:.1f} {w * 0.22:.1f},{top:.1f} L{w * 0.78:.1f},{top:.1f} "
               f"Q{w * 0.84:.1f},{top:.1f} {w * 0.85:.1f},{top + h * 0.05:.1f} L{w * 0.9:.1f},{foot:.1f} Z")
    svg.add(path(outline, fill=ORANGE, stroke=darker(ORANGE, 0.3), stroke_width=3))
    inner = (f"M{w * 0.17:.1f},{foot:.1f} L{w * 0.205:.1f},{top + h * 0.06:.1f} L{w * 0.795:.1f},{top + h * 0.06:.1f} "
             f"L{w * 0.83:.1f},{foot:.1f} Z")
    svg.add(path(inner, fill=darker(ORANGE, 0.42)))
    for x0, x1 in ((0.23, 0.25), (0.72, 0.7)):
        strap = (f"M{w * x0:.1f},{foot:.1f} L{w * x1:.1f},{top + h * 0.005:.1f} L{w * (x1 + 0.055):.1f},"
                 f"{top + h * 0.005:.1f} L{w * (x0 + 0.06):.1f},{foot:.1f} Z")
        svg.add(path(strap, fill=GOLD, stroke=GOLD_DARK, stroke_width=3))


def _chest_body_open(svg, w, h):
    # The open mouth behind the body's front edge, heaped with coins that rise above it.
    svg.add(rrect(w * 0.12, h * (CHEST_HINGE - 0.02), w * 0.76, h * 0.1, w * 0.03, fill=darker(ORANGE, 0.6)))
    for x, y in ((0.3, 0.36), (0.7, 0.36), (0.4, 0.31), (0.6, 0.31), (0.5, 0.26), (0.5, 0.37)):
        ic.coin(svg, w * x, h * y, w * 0.2, shadow_on=False)
    _chest_body(svg, w, h)


@painter(r"UI/chest_body")
def _chest_body_part(svg, w, h):
    _chest_body(svg, w, h)


@painter(r"UI/chest_body_open")
def _chest_body_open_part(svg, w, h):
    _chest_body_open(svg, w, h)


@painter(r"UI/chest_lid")
def _chest_lid_part(svg, w, h):
    _chest_lid(svg, w, h)


@painter(r"UI/chest_lid_open")
def _chest_lid_open_part(svg, w, h):
    _chest_lid_open(svg, w, h)


@painter(r"UI/chest")
def _chest(svg, w, h):
    _chest_body(svg, w, h)
    _chest_lid(svg, w, h)


@painter(r"UI/chest_open")
def _chest_open(svg, w, h):
    ic.rays(svg, w * 0.5, h * 0.4, w * 0.5, n=14, opacity=0.7)
    _chest_lid_open(svg, w, h)
    _chest_body_open(svg, w, h)
    ic.sparkle(svg, w * 0.16, h * 0.26, w * 0.12)
    ic.sparkle(svg, w * 0.86, h * 0.32, w * 0.1)


@painter(r"UI/emotion_([123])")
def _emotion(svg, w, h, n):
    color = {"1": SKY, "2": SUN, "3": PINK}[n]
    glossy_circle(svg, w / 2, h / 2, w * 0.44, color, shadow_dy=w * 0.03)
    for x in (0.36, 0.64):
        svg.add(ellipse(w * x, h * 0.42, w * 0.05, h * 0.07, fill=NAVY))
    if n == "1":
        d = f"M{w * 0.34:.1f},{h * 0.68:.1f} L{w * 0.66:.1f},{h * 0.68:.1f}"
    elif n == "2":
        d = f"M{w * 0.32:.1f},{h * 0.6:.1f} Q{w * 0.5:.1f},{h * 0.76:.1f} {w * 0.68:.1f},{h * 0.6:.1f}"
    else:
        d = f"M{w * 0.28:.1f},{h * 0.56:.1f} Q{w * 0.5:.1f},{h * 0.9:.1f} {w * 0.72:.1f},{h * 0.56:.1f} Z"
    svg.add(path(d, fill=NAVY if n == "3" else "none", stroke=NAVY, stroke_width=w * 0.06,
                 stroke_linecap="round", stroke_linejoin="round"))


@painter(r"UI/rays")
def _rays(svg, w, h):
    ic.rays(svg, w / 2, h / 2, w / 2, n=16, opacity=0.75)


@painter(r"UI/video")
def _video(svg, w, h):
    ic.play_badge(svg, w / 2, h / 2, w * 0.95)
