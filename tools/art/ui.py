"""Menu and HUD pieces: currency, marks, round buttons, panels, bars, badges, reward boxes.
Icons are drawn on a 128 unit canvas so they stay legible at 96 px."""

import math

from palette import GRADE, LADDER, UI
from svg import (blur, circle, document, el, ellipse, glint, group, line, linear, path, polygon,
                 polyline, radial, rect, rounded_poly_d, star_points)

ICON = 128


def icon(defs, body, w=ICON, h=ICON):
    return document(w, h, defs, body)


# ---------------------------------------------------------------------------------------------
# Objects in full colour.

def coin_shape(cx, cy, r, uid):
    """A gold coin with an embossed star; uid keeps gradient ids apart when several coins share
    one picture."""
    defs = [
        linear(f"rim{uid}", (0, UI["gold"]), (1, UI["gold_rim"])),
        linear(f"face{uid}", (0, UI["gold_hi"]), (0.5, UI["gold"]), (1, UI["gold_lo"])),
    ]
    k = r / 54
    body = (circle(cx, cy + 3 * k, r, fill=UI["gold_rim"])
            + circle(cx, cy, r, fill=f"url(#rim{uid})")
            + circle(cx, cy, r * 0.8, fill=f"url(#face{uid})")
            + path(rounded_poly_d(star_points(cx, cy + 2 * k, r * 0.46, r * 0.2), 3 * k),
                   fill=UI["gold_lo"], opacity=0.55)
            + path(rounded_poly_d(star_points(cx, cy, r * 0.46, r * 0.2), 3 * k),
                   fill=UI["gold_hi"])
            + path(f"M{cx - r * 0.62:.1f} {cy - r * 0.2:.1f} A{r * 0.66:.1f} {r * 0.66:.1f} 0 0 1 "
                   f"{cx + r * 0.2:.1f} {cy - r * 0.62:.1f}", fill="none", stroke="#ffffff",
                   stroke_width=4 * k, stroke_linecap="round", opacity=0.7))
    return defs, body


def ui_coin():
    defs, body = coin_shape(64, 62, 54, "a")
    return icon(defs, body + glint(100, 26, 10))


def star_shape(fill_id, stroke, cx=64, cy=66, outer=60, inner=27):
    return path(rounded_poly_d(star_points(cx, cy, outer, inner), 8), fill=fill_id, stroke=stroke,
                stroke_width=5, stroke_linejoin="round")


def ui_star():
    defs = [linear("star", (0, "#fff6a0"), (0.5, "#ffc93c"), (1, "#ff9a3c"))]
    body = (star_shape("url(#star)", "#d9730b")
            + path(rounded_poly_d(star_points(58, 56, 22, 10), 4), fill="#ffffff", opacity=0.55))
    return icon(defs, body)


def ui_star_empty():
    return icon([], star_shape(UI["ground_hi"], UI["lilac"]))


def ticket(colours, glyph):
    top, bottom, edge = colours
    defs = [
        linear("tk", (0, top), (1, bottom)),
        el("mask", rect(0, 0, 128, 128, fill="#fff") + circle(10, 64, 12, fill="#000")
           + circle(118, 64, 12, fill="#000"), id="notch"),
    ]
    shape = group(rect(10, 30, 108, 68, 14, fill=edge, transform="translate(0 4)"),
                  rect(10, 30, 108, 68, 14, fill="url(#tk)"),
                  line(40, 36, 40, 92, stroke="#ffffff", stroke_width=3, stroke_dasharray="5 5",
                       opacity=0.7),
                  mask="url(#notch)")
    return icon(defs, group(shape, glyph, transform="rotate(-12 64 64)"))


def ui_ticket_reward():
    glyph = path(rounded_poly_d(star_points(80, 63, 22, 10), 3), fill="#ffffff")
    return ticket(("#ff9cf0", UI["pink_lo"], "#8a2a80"), glyph)


def ui_ticket_skin():
    glyph = (circle(80, 64, 20, fill="#ffffff")
             + path("M60 62 Q80 74 100 62 L100 68 Q80 80 60 68Z", fill=UI["blue"]))
    return ticket(("#8fe6ff", UI["blue_lo"], "#1a5a9a"), glyph)


def ui_lock():
    defs = [linear("lk", (0, UI["gold_hi"]), (0.5, UI["gold"]), (1, UI["gold_lo"]))]
    body = (path("M40 58 L40 42 A24 24 0 0 1 88 42 L88 58", fill="none", stroke="#c4bcff",
                 stroke_width=12, stroke_linecap="round")
            + rect(24, 54, 80, 64, 16, fill=UI["gold_rim"])
            + rect(24, 50, 80, 64, 16, fill="url(#lk)")
            + circle(64, 76, 9, fill=UI["ink"]) + rect(60, 78, 8, 20, 4, fill=UI["ink"]))
    return icon(defs, body)


HEART = "M64 108 C22 80 10 54 22 36 C34 18 56 22 64 40 C72 22 94 18 106 36 C118 54 106 80 64 108Z"


def ui_fav_on():
    defs = [linear("ht", (0, "#ff9cf0"), (1, "#ff3d8e"))]
    body = (path(HEART, fill="#b8285a", transform="translate(0 4)")
            + path(HEART, fill="url(#ht)")
            + ellipse(40, 44, 10, 7, fill="#ffffff", opacity=0.7, transform="rotate(-35 40 44)"))
    return icon(defs, body)


def ui_fav_off():
    return icon([], path(HEART, fill=UI["shadow"], fill_opacity=0.35, stroke=UI["lilac"],
                         stroke_width=8, stroke_linejoin="round"))


def ui_ad():
    defs = [linear("ad", (0, "#ff8a8a"), (1, UI["red_lo"]))]
    cam = (rect(10, 30, 80, 68, 16) + path(rounded_poly_d([(86, 54), (118, 36), (118, 92),
                                                          (86, 74)], 6)))
    body = (group(cam, fill="#8a1a30", transform="translate(0 4)")
            + group(cam, fill="url(#ad)")
            + path(rounded_poly_d([(38, 46), (66, 64), (38, 82)], 5), fill="#ffffff"))
    return icon(defs, body)


def ui_gift():
    defs = [linear("gb", (0, "#ff9cf0"), (1, UI["pink_lo"]))]
    body = (rect(18, 56, 92, 60, 10, fill="url(#gb)")
            + rect(12, 40, 104, 24, 10, fill="#ffb3f4")
            + rect(56, 40, 16, 76, 3, fill=UI["gold"])
            + path("M64 40 C40 12 22 30 40 40Z", fill=UI["gold"])
            + path("M64 40 C88 12 106 30 88 40Z", fill=UI["gold"])
            + rect(18, 64, 92, 6, fill=UI["pink_lo"], opacity=0.5))
    return icon(defs, body)


def ui_check():
    defs = [linear("ck", (0, "#8af0a0"), (1, UI["green_lo"]))]
    body = (circle(64, 68, 56, fill="#1a7a36") + circle(64, 64, 56, fill="url(#ck)")
            + polyline([(36, 66), (56, 86), (92, 44)], stroke="#ffffff", stroke_width=14,
                       stroke_linecap="round", stroke_linejoin="round"))
    return icon(defs, body)


def ui_hand():
    parts = (rect(46, 10, 22, 70, 11) + rect(66, 44, 20, 40, 10) + rect(84, 50, 18, 36, 9)
             + rect(36, 58, 68, 58, 22)
             + rect(20, 58, 20, 44, 10, transform="rotate(-30 30 80)"))
    body = (group(parts, fill=UI["ink"], stroke=UI["ink"], stroke_width=10,
                  stroke_linejoin="round")
            + group(parts, fill="#ffffff")
            + line(66, 54, 66, 70, stroke="#c4bcff", stroke_width=3, stroke_linecap="round")
            + line(85, 58, 85, 72, stroke="#c4bcff", stroke_width=3, stroke_linecap="round"))
    return icon([], body)


def ui_red_dot():
    return icon([], circle(20, 20, 18, fill="#ffffff") + circle(20, 20, 14, fill=UI["red"]), 40, 40)


def ui_music_note():
    defs = [linear("nt", (0, "#ff9cf0"), (1, "#978bff"))]
    d = ("M44 28 L104 14 L104 88 A16 13 0 1 1 92 76 L92 38 L56 46 L56 98 A16 13 0 1 1 44 86Z")
    return icon(defs, path(d, fill="url(#nt)", stroke=UI["ink"], stroke_width=3,
                           stroke_linejoin="round"))


def ui_disc():
    defs = [radial("vinyl", (0, "#2a2340"), (0.7, "#120d24"), (1, "#05030c")),
            linear("label", (0, "#ff9cf0"), (1, "#978bff"), x2=1, y2=1)]
    body = circle(128, 128, 124, fill="url(#vinyl)")
    body += group(*[circle(128, 128, r) for r in range(48, 118, 9)], fill="none",
                  stroke="#3a3356", stroke_width=1.5)
    body += path("M128 128 L40 40 A124 124 0 0 1 88 12Z", fill="#ffffff", opacity=0.08)
    body += path("M128 128 L216 216 A124 124 0 0 1 168 244Z", fill="#ffffff", opacity=0.08)
    body += circle(128, 128, 42, fill="url(#label)")
    body += circle(128, 128, 7, fill="#05030c")
    return icon(defs, body, 256, 256)


# ---------------------------------------------------------------------------------------------
# Round buttons with white glyphs. A glyph is drawn around (64, 64) and may cut holes through
# itself with a mask.

BUTTON_COLOURS = {
    "green": ("#8af0a0", UI["green"], UI["green_lo"], "#1a7a36"),
    "violet": (UI["lilac_hi"], UI["lilac"], "#6a5ad6", "#3f2d8a"),
    "pink": ("#ffb3f4", UI["pink"], UI["pink_lo"], "#8a2a80"),
    "red": ("#ff9aa6", UI["red"], UI["red_lo"], "#8a1a30"),
    "blue": ("#a8e8ff", UI["blue"], UI["blue_lo"], "#1a5a9a"),
    "gold": (UI["gold_hi"], UI["gold"], UI["gold_lo"], UI["gold_rim"]),
}


def round_button(colour, glyph_defs, glyph):
    hi, mid, lo, rim = BUTTON_COLOURS[colour]
    defs = [linear("btn", (0, hi), (0.45, mid), (1, lo))] + glyph_defs
    body = (circle(64, 68, 58, fill=rim) + circle(64, 64, 58, fill="url(#btn)")
            + path("M22 52 A44 40 0 0 1 106 52 A50 24 0 0 0 22 52Z", fill="#ffffff",
                   opacity=0.3)
            + group(glyph, fill=rim, stroke=rim, opacity=0.45, transform="translate(0 3)")
            + group(glyph, fill="#ffffff", stroke="#ffffff"))
    return icon(defs, body)


def cut(mask_id, shape, *holes):
    """A glyph shape with holes through it."""
    defs = [el("mask", rect(0, 0, 128, 128, fill="#fff") + "".join(holes), id=mask_id)]
    return defs, group(shape, mask=f"url(#{mask_id})")


def g_play():
    return [], path(rounded_poly_d([(48, 36), (92, 64), (48, 92)], 7), stroke="none")


def g_stop():
    return [], rect(40, 40, 48, 48, 9, stroke="none")


def g_pause():
    return [], rect(38, 36, 18, 56, 6, stroke="none") + rect(72, 36, 18, 56, 6, stroke="none")


def g_gear():
    teeth = "".join(rect(56, 22, 16, 22, 4, transform=f"rotate({a} 64 64)")
                    for a in range(0, 360, 45))
    return cut("gear", group(teeth, circle(64, 64, 28), stroke="none"),
               circle(64, 64, 11, fill="#000"))


def g_close():
    return [], group(line(42, 42, 86, 86) + line(86, 42, 42, 86), fill="none", stroke_width=14,
                     stroke_linecap="round")


def g_back():
    return [], group(polyline([(60, 36), (34, 64), (60, 92)]) + line(38, 64, 94, 64),
                     fill="none", stroke_width=13, stroke_linecap="round",
                     stroke_linejoin="round")


def g_home():
    house = path(rounded_poly_d([(64, 26), (100, 58), (92, 58), (92, 98), (36, 98), (36, 58),
                                 (28, 58)], 5), stroke="none")
    return cut("door", house, rect(56, 72, 16, 30, 4, fill="#000"))


def g_replay():
    arc = path("M88 46 A30 30 0 1 0 94 70", fill="none", stroke_width=12,
               stroke_linecap="round")
    head = path(rounded_poly_d([(80, 26), (104, 40), (82, 58)], 4), stroke="none")
    return [], arc + head


def g_next():
    return [], (path(rounded_poly_d([(32, 36), (68, 64), (32, 92)], 6), stroke="none")
                + path(rounded_poly_d([(62, 36), (98, 64), (62, 92)], 6), stroke="none"))


def speaker():
    return path(rounded_poly_d([(26, 50), (44, 50), (66, 30), (66, 98), (44, 78), (26, 78)], 5),
                stroke="none")


def g_sound_on():
    waves = group(path("M78 50 A18 18 0 0 1 78 78", fill="none")
                  + path("M88 38 A32 32 0 0 1 88 90", fill="none"),
                  stroke_width=8, stroke_linecap="round")
    return [], speaker() + waves


def g_sound_off():
    x = group(line(80, 50, 104, 78) + line(104, 50, 80, 78), fill="none", stroke_width=9,
              stroke_linecap="round")
    return [], speaker() + x


def g_vibrate():
    phone = rect(46, 26, 36, 76, 9, fill="none", stroke_width=8)
    zig = group(polyline([(32, 44), (24, 54), (32, 64), (24, 74), (32, 84)])
                + polyline([(96, 44), (104, 54), (96, 64), (104, 74), (96, 84)]),
                fill="none", stroke_width=6, stroke_linecap="round", stroke_linejoin="round")
    return [], phone + zig + circle(64, 90, 4, stroke="none")


def g_language():
    globe = group(circle(64, 64, 34) + ellipse(64, 64, 14, 34) + line(30, 64, 98, 64)
                  + path("M36 46 Q64 54 92 46") + path("M36 82 Q64 74 92 82"),
                  fill="none", stroke_width=6)
    return [], globe


def g_delay():
    watch = group(circle(64, 70, 32, fill="none", stroke_width=8)
                  + line(64, 70, 64, 50, stroke_width=7, stroke_linecap="round")
                  + line(64, 70, 78, 78, stroke_width=7, stroke_linecap="round"))
    top = rect(54, 20, 20, 10, 4, stroke="none") + rect(60, 26, 8, 12, 2, stroke="none")
    return [], watch + top


def g_rate():
    return [], path(rounded_poly_d(star_points(64, 66, 36, 16), 5), stroke="none")


def g_privacy():
    shield = path("M64 24 L96 36 L96 62 C96 84 82 96 64 104 C46 96 32 84 32 62 L32 36Z",
                  stroke="none")
    return cut("tick", shield, polyline([(48, 64), (60, 76), (82, 52)], stroke="#000",
                                        stroke_width=9, stroke_linecap="round",
                                        stroke_linejoin="round"))


def g_terms():
    page = path(rounded_poly_d([(36, 22), (78, 22), (94, 38), (94, 106), (36, 106)], 7),
                stroke="none")
    lines = "".join(rect(46, y, 38, 7, 3.5, fill="#000") for y in (46, 62, 78))
    return cut("lines", page, lines)


def g_search():
    return [], group(circle(56, 56, 24, fill="none", stroke_width=10)
                     + line(74, 74, 96, 96, stroke_width=14, stroke_linecap="round"))


def g_download():
    arrow = group(line(64, 26, 64, 72, stroke_width=12, stroke_linecap="round")
                  + path(rounded_poly_d([(42, 60), (86, 60), (64, 84)], 4), stroke="none"))
    tray = polyline([(32, 80), (32, 98), (96, 98), (96, 80)], stroke_width=9,
                    stroke_linecap="round", stroke_linejoin="round")
    return [], arrow + tray


def g_info():
    return [], circle(64, 36, 9, stroke="none") + rect(55, 52, 18, 48, 8, stroke="none")


ROUND_BUTTONS = {
    "ui_play": ("green", g_play),
    "ui_stop": ("pink", g_stop),
    "ui_pause": ("violet", g_pause),
    "ui_settings": ("violet", g_gear),
    "ui_close": ("red", g_close),
    "ui_back": ("violet", g_back),
    "ui_home": ("blue", g_home),
    "ui_replay": ("blue", g_replay),
    "ui_next": ("green", g_next),
    "ui_sound_on": ("violet", g_sound_on),
    "ui_sound_off": ("violet", g_sound_off),
    "ui_vibrate": ("violet", g_vibrate),
    "ui_language": ("violet", g_language),
    "ui_delay": ("violet", g_delay),
    "ui_rate": ("gold", g_rate),
    "ui_privacy": ("violet", g_privacy),
    "ui_terms": ("violet", g_terms),
    "ui_search": ("violet", g_search),
    "ui_download": ("blue", g_download),
    "ui_info": ("violet", g_info),
}


def g_songs():
    d = "M40 30 L96 18 L96 82 A14 11 0 1 1 86 72 L86 40 L50 48 L50 92 A14 11 0 1 1 40 82Z"
    return [], path(d, stroke="none")


def g_shop():
    bag = path(rounded_poly_d([(28, 44), (100, 44), (94, 106), (34, 106)], 8), stroke="none")
    handle = path("M46 50 L46 38 A18 18 0 0 1 82 38 L82 50", fill="none", stroke_width=8,
                  stroke_linecap="round")
    defs, masked = cut("bag", bag, circle(46, 58, 5, fill="#000"), circle(82, 58, 5, fill="#000"))
    return defs, masked + handle


def menu_glyph(draw):
    """Menu bar glyphs are plain white so the bar can tint its disabled state."""
    defs, shape = draw()
    return icon(defs, group(shape, fill="#ffffff", stroke="#ffffff"))


MENU = {"ui_menu_songs": g_songs, "ui_menu_shop": g_shop, "ui_menu_settings": g_gear}


# ---------------------------------------------------------------------------------------------
# Badges, difficulty and grade marks.

def badge(top, bottom, glyph):
    defs = [linear("bd", (0, top), (1, bottom))]
    body = (rect(4, 10, 120, 50, 25, fill=bottom) + rect(4, 4, 120, 52, 26, fill="url(#bd)")
            + rect(14, 10, 100, 14, 7, fill="#ffffff", opacity=0.3)
            + rect(4, 4, 120, 52, 26, fill="none", stroke="#ffffff", stroke_width=4)
            + glyph)
    return icon(defs, body, 128, 64)


def badge_hot():
    flame = ("M64 50 C44 50 40 34 48 22 C50 30 54 32 56 30 C54 20 60 10 68 6 C66 16 74 22 78 30 "
             "C84 38 80 50 64 50Z")
    return badge("#ffb347", "#e8401e", path(flame, fill="#ffffff")
                 + path("M64 48 C56 48 54 40 58 34 C60 38 64 38 66 34 C70 40 70 48 64 48Z",
                        fill="#ffb347"))


def badge_new():
    return badge("#8af0a0", "#1aa8a0",
                 path(rounded_poly_d(star_points(64, 30, 22, 8, 4), 2), fill="#ffffff")
                 + glint(92, 18, 7) + glint(38, 40, 5))


def diff_mark(level):
    body = ""
    for i in range(4):
        h = 14 + i * 8
        colour = LADDER[level][0] if i <= level else UI["ground_hi"]
        body += rect(10 + i * 28, 44 - h, 22, h, 5, fill=colour)
    return icon([], body, 128, 48)


def songtype(level):
    top, bottom = LADDER[level]
    defs = [linear("st", (0, top), (1, bottom))]
    body = (rect(2, 6, 156, 48, 24, fill=UI["shadow"], opacity=0.35)
            + rect(2, 2, 156, 48, 24, fill="url(#st)")
            + rect(14, 7, 132, 12, 6, fill="#ffffff", opacity=0.3))
    return icon(defs, body, 160, 56)


def grade(level):
    top, bottom = GRADE[level]
    defs = [linear("gr", (0, top), (1, bottom)),
            radial("gl", (0, "#ffffff", 0.45), (1, "#ffffff", 0), cy=0.35, r=0.6)]
    body = (rect(6, 10, 244, 240, 36, fill=bottom)
            + rect(6, 6, 244, 240, 36, fill="url(#gr)")
            + rect(6, 6, 244, 240, 36, fill="url(#gl)")
            + rect(16, 16, 224, 220, 28, fill="none", stroke="#ffffff", stroke_width=4,
                   opacity=0.45))
    for i in range(level + 1):
        x = 128 + (i - level / 2) * 30
        body += polygon([(x, 214), (x + 10, 226), (x, 238), (x - 10, 226)], fill="#ffffff",
                        stroke=bottom, stroke_width=2)
    return icon(defs, body, 256, 256)


# ---------------------------------------------------------------------------------------------
# Panels, buttons and bars. Flat middles and even borders so the game can stretch them.

def panel(fill, border, w=128, h=128, r=32, opacity=1.0):
    body = (rect(2, 6, w - 4, h - 8, r, fill=UI["shadow"], opacity=0.4)
            + rect(2, 2, w - 4, h - 8, r, fill=fill, fill_opacity=opacity, stroke=border,
                   stroke_width=4))
    return icon([], body, w, h)


def row_playing():
    defs = [linear("rp", (0, "#6a3ad6"), (1, "#c93fb8"), x2=1, y2=0)]
    body = (rect(2, 6, 124, 120, 28, fill=UI["shadow"], opacity=0.4)
            + rect(2, 2, 124, 120, 28, fill="url(#rp)", stroke=UI["pink"], stroke_width=4))
    return icon(defs, body)


def pill_button(colour):
    hi, mid, lo, rim = BUTTON_COLOURS[colour] if colour != "grey" else (
        "#c8c4dc", UI["grey"], UI["grey_lo"], "#3d3a52")
    defs = [linear("pb", (0, hi), (0.5, mid), (1, lo))]
    body = (rect(2, 10, 252, 84, 42, fill=rim) + rect(2, 2, 252, 84, 42, fill="url(#pb)")
            + rect(22, 10, 212, 22, 11, fill="#ffffff", opacity=0.28))
    return icon(defs, body, 256, 96)


def button_secondary():
    body = (rect(2, 10, 252, 84, 42, fill=UI["shadow"])
            + rect(4, 4, 248, 80, 40, fill=UI["ground_hi"], stroke=UI["lilac"], stroke_width=4))
    return icon([], body, 256, 96)


def progress_bg():
    return icon([], rect(1, 1, 254, 30, 15, fill=UI["shadow"], stroke=UI["ground_hi"],
                         stroke_width=2), 256, 32)


def progress_fill():
    defs = [linear("pf", (0, UI["blue"]), (0.5, UI["lilac"]), (1, UI["pink"]), x2=1, y2=0)]
    body = (rect(3, 3, 250, 26, 13, fill="url(#pf)")
            + rect(12, 7, 232, 7, 3.5, fill="#ffffff", opacity=0.4))
    return icon(defs, body, 256, 32)


def slider_knob():
    defs = [radial("kn", (0, "#ffffff"), (1, UI["lilac_hi"]), fx=0.4, fy=0.35)]
    return icon(defs, circle(32, 34, 28, fill=UI["shadow"], opacity=0.4)
                + circle(32, 32, 28, fill="url(#kn)", stroke=UI["lilac"], stroke_width=3), 64, 64)


def toggle(on):
    track = UI["green"] if on else UI["grey_lo"]
    knob_x = 96 if on else 32
    body = (rect(2, 6, 124, 56, 28, fill=UI["shadow"], opacity=0.4)
            + rect(2, 2, 124, 56, 28, fill=track)
            + circle(knob_x, 30, 22, fill="#ffffff"))
    return icon([], body, 128, 64)


# ---------------------------------------------------------------------------------------------
# Daily reward coin pictures (one per day cell, growing) and the round-task reward boxes.

COIN_PILES = [
    [(80, 80, 46)],
    [(60, 92, 38), (100, 72, 38)],
    [(80, 118, 40), (80, 96, 40), (80, 74, 40)],
    [(44, 112, 30), (116, 112, 30), (80, 112, 30), (62, 84, 30), (98, 84, 30), (80, 58, 30)],
]


def coins(day):
    if day < len(COIN_PILES):
        defs, body = [], ""
        for i, (x, y, r) in enumerate(COIN_PILES[day]):
            d, b = coin_shape(x, y, r, str(i))
            defs += d
            body += b
        return icon(defs, body + glint(128, 30, 10), 160, 160)
    # the fifth day: a sack overflowing with coins
    defs = [linear("sack", (0, "#c98b4f"), (1, "#7a4a20"))]
    body = path("M40 150 C8 150 14 90 52 70 L108 70 C146 90 152 150 120 150Z", fill="url(#sack)")
    body += path("M52 70 C44 52 60 44 64 54 L96 54 C100 44 116 52 108 70Z", fill="#a86a34")
    body += rect(48, 66, 64, 10, 5, fill="#5a3412")
    for i, (x, y, r) in enumerate(((62, 50, 22), (98, 46, 22), (80, 30, 22))):
        d, b = coin_shape(x, y, r, str(i))
        defs += d
        body += b
    body += circle(80, 112, 18, fill=UI["gold"]) + circle(80, 112, 12, fill=UI["gold_hi"])
    return icon(defs, body + glint(136, 24, 10) + glint(24, 56, 7), 160, 160)


BOX_STYLES = [
    ("#d99a5a", "#8a4a1e", "#8d89a6"),   # box 1: wood and iron
    ("#8fb8e8", "#3a5ca0", "#e6eef8"),   # box 2: steel blue and silver
    ("#b04ae0", "#5a1a8a", UI["gold"]),  # box 3: violet and gold
]


def box(kind, open_):
    light, dark, band = BOX_STYLES[kind]
    defs = [linear("bx", (0, light), (1, dark)), linear("lid", (0, light), (1, dark)),
            radial("glow", (0, "#fff6c0", 0.95), (0.5, UI["gold"], 0.5), (1, UI["gold"], 0)),
            blur("soft", 6)]
    body = ellipse(128, 236, 100, 14, fill=UI["shadow"], opacity=0.35)
    chest = (rect(36, 124, 184, 108, 18, fill="url(#bx)")
             + rect(36, 124, 184, 108, 18, fill="none", stroke=dark, stroke_width=5)
             + rect(58, 124, 22, 108, 4, fill=band) + rect(176, 124, 22, 108, 4, fill=band))
    if open_:
        body += circle(128, 110, 110, fill="url(#glow)")
        body += path("M48 128 L64 40 L192 40 L208 128Z", fill=dark)
        body += path("M62 118 L76 52 L180 52 L194 118Z", fill="#2a1208", opacity=0.6)
        for x, y in ((96, 112), (128, 104), (160, 112), (112, 120), (146, 120)):
            body += circle(x, y, 16, fill=UI["gold_rim"]) + circle(x, y - 2, 16, fill=UI["gold"])
            body += circle(x, y - 2, 10, fill=UI["gold_hi"])
        body += chest
        for x, y, r in ((60, 40, 12), (200, 30, 10), (128, 14, 9)):
            body += glint(x, y, r)
    else:
        lid = path("M36 130 L36 96 C36 56 64 44 128 44 C192 44 220 56 220 96 L220 130Z",
                   fill="url(#lid)", stroke=dark, stroke_width=5)
        bands = (path("M58 130 L58 60 C62 54 70 50 80 48 L80 130Z", fill=band)
                 + path("M176 130 L176 48 C186 50 194 54 198 60 L198 130Z", fill=band))
        body += chest + lid + bands
        body += path("M48 70 C60 56 96 52 128 52", fill="none", stroke="#ffffff",
                     stroke_width=6, stroke_linecap="round", opacity=0.35)
    body += rect(108, 112, 40, 44, 8, fill=band, stroke=dark, stroke_width=4)
    body += circle(128, 130, 6, fill=dark) + rect(125, 132, 6, 14, 3, fill=dark)
    return icon(defs, body, 256, 256)


# ---------------------------------------------------------------------------------------------
# Backgrounds and the logo mark.

def bg_menu():
    defs = [linear("bg", (0, "#1d1240"), (0.55, "#3f2d8a"), (1, "#2b1d63")), blur("soft", 18)]
    body = (rect(0, 0, 256, 512, fill="url(#bg)")
            + circle(40, 90, 60, fill=UI["pink"], opacity=0.18, filter="url(#soft)")
            + circle(220, 260, 80, fill=UI["blue"], opacity=0.14, filter="url(#soft)")
            + circle(80, 440, 70, fill=UI["lilac"], opacity=0.16, filter="url(#soft)"))
    return icon(defs, body, 256, 512)


def logo_mark():
    defs = [radial("ball", (0, "#ffffff"), (0.6, UI["lilac_hi"]), (1, UI["lilac"]),
                   fx=0.35, fy=0.3),
            linear("arc", (0, UI["blue"]), (1, UI["pink"]), x2=1, y2=0)]
    body = path("M40 180 Q88 40 136 150", fill="none", stroke="url(#arc)", stroke_width=10,
                stroke_linecap="round", stroke_dasharray="2 18")
    for i, (x, w) in enumerate(((20, 60), (110, 60), (196, 44))):
        body += rect(x, 196 - i * 4, w, 16, 6, fill=UI["lilac"] if i != 1 else UI["pink"])
        body += rect(x, 192 - i * 4, w, 12, 6, fill="#ffffff")
    body += ellipse(150, 190, 26, 6, fill=UI["shadow"], opacity=0.4)
    body += circle(150, 140, 34, fill="url(#ball)")
    body += ellipse(140, 128, 11, 7, fill="#ffffff", opacity=0.8, transform="rotate(-30 140 128)")
    return icon(defs, body, 256, 256)


def sprites():
    out = {
        "ui_coin": ui_coin(), "ui_star": ui_star(), "ui_star_empty": ui_star_empty(),
        "ui_ticket_reward": ui_ticket_reward(), "ui_ticket_skin": ui_ticket_skin(),
        "ui_lock": ui_lock(), "ui_fav_on": ui_fav_on(), "ui_fav_off": ui_fav_off(),
        "ui_ad": ui_ad(), "ui_gift": ui_gift(), "ui_check": ui_check(), "ui_hand": ui_hand(),
        "ui_red_dot": ui_red_dot(), "ui_music_note": ui_music_note(), "ui_disc": ui_disc(),
        "badge_hot": badge_hot(), "badge_new": badge_new(),
        "panel": panel(UI["ground"], UI["lilac"]),
        "panel_light": panel("#ffffff", UI["lilac_hi"]),
        "row_normal": panel(UI["ground_hi"], UI["ground_hi"], r=28, opacity=0.85),
        "row_playing": row_playing(),
        "button_primary": pill_button("pink"), "button_green": pill_button("green"),
        "button_gold": pill_button("gold"), "button_disabled": pill_button("grey"),
        "button_secondary": button_secondary(),
        "progress_bg": progress_bg(), "progress_fill": progress_fill(),
        "slider_knob": slider_knob(), "toggle_on": toggle(True), "toggle_off": toggle(False),
        "bg_menu": bg_menu(), "logo_mark": logo_mark(),
    }
    for name, (colour, draw) in ROUND_BUTTONS.items():
        glyph_defs, glyph = draw()
        out[name] = round_button(colour, glyph_defs, glyph)
    for name, draw in MENU.items():
        out[name] = menu_glyph(draw)
    for i in range(4):
        out[f"diff_{i}"] = diff_mark(i)
        out[f"songtype_{i}"] = songtype(i)
        out[f"grade_{i}"] = grade(i)
    for day in range(5):
        out[f"coins_{day}"] = coins(day)
    for kind in range(3):
        out[f"box_{kind + 1}"] = box(kind, False)
        out[f"box_{kind + 1}_open"] = box(kind, True)
    return out
