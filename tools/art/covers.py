"""Song covers, 512 x 512, one recipe per song, each evoking the song's style. No lettering:
titles are drawn by the game in the player's language."""

import math

from svg import (Rng, blur, circle, clip, document, el, ellipse, glint, group, line, linear, path,
                 polygon, polyline, radial, rect, rounded_poly_d)

SIZE = 512
CORNER = 48


def finish(defs, body):
    """Rounded corners and a soft vignette, shared by every cover."""
    defs = list(defs) + [
        clip("corner", rect(0, 0, SIZE, SIZE, CORNER)),
        radial("vignette", (0.55, "#000000", 0), (1, "#000000", 0.35), r=0.75),
    ]
    body = group(body, rect(0, 0, SIZE, SIZE, fill="url(#vignette)"), clip_path="url(#corner)")
    return document(SIZE, SIZE, defs, body)


def starfield(rng, count, top, bottom, colour="#ffffff", big=2.2):
    out = []
    for _ in range(count):
        x, y = rng.uniform(12, SIZE - 12), rng.uniform(top, bottom)
        out.append(circle(x, y, rng.uniform(0.8, big), fill=colour,
                          opacity=round(rng.uniform(0.4, 1.0), 2)))
    return "".join(out)


def neon_avenue():
    horizon = 318
    defs = [
        linear("sky", (0, "#12042e"), (0.5, "#4a1380"), (1, "#ff4f9a")),
        linear("sun", (0, "#fff27a"), (0.55, "#ff9d4f"), (1, "#ff3d8e")),
        linear("floor", (0, "#2a0850"), (1, "#0c021c")),
        blur("glow", 14), blur("soft", 3),
        clip("sunbands", rect(0, 0, SIZE, 250),
             *[rect(0, y, SIZE, h) for y, h in ((258, 14), (278, 11), (295, 8), (309, 5))]),
    ]
    rng = Rng(11)
    grid = []
    for k in range(-9, 10):
        grid.append(line(256 + k * 18, horizon, 256 + k * 120, SIZE))
    for i in range(1, 9):
        t = (i / 8.0) ** 1.9
        y = horizon + (SIZE - horizon) * t
        grid.append(line(0, y, SIZE, y))
    grid_body = "".join(grid)
    mountains = [(0, 322), (40, 286), (88, 304), (140, 262), (196, 300), (236, 288),
                 (280, 306), (334, 258), (392, 296), (440, 276), (512, 310), (512, 330),
                 (0, 330)]
    body = (
        rect(0, 0, SIZE, horizon + 2, fill="url(#sky)")
        + starfield(rng, 40, 10, 200)
        + circle(256, 236, 150, fill="#ff4fb0", opacity=0.45, filter="url(#glow)")
        + circle(256, 236, 128, fill="url(#sun)", clip_path="url(#sunbands)")
        + polygon(mountains, fill="#2a0b4a")
        + polygon([(p[0], p[1] + 10) for p in mountains[:-2]] + [(512, 330), (0, 330)],
                  fill="#1a0535", opacity=0.8)
        + rect(0, horizon, SIZE, SIZE - horizon, fill="url(#floor)")
        + group(grid_body, stroke="#ff4fd8", stroke_width=5, opacity=0.55, filter="url(#soft)")
        + group(grid_body, stroke="#ff9cf0", stroke_width=2)
        + line(0, horizon, SIZE, horizon, stroke="#3ff6ff", stroke_width=3)
        + rect(0, horizon - 2, SIZE, 6, fill="#3ff6ff", opacity=0.5, filter="url(#soft)")
    )
    return finish(defs, body)


def lantern(cx, top, scale, hue):
    body_col, rim = hue
    w, h = 34 * scale, 42 * scale
    cy = top + 10 * scale + h
    gid = f"lan{int(cx)}"
    parts = [
        radial(gid, (0, "#fff1b8"), (0.45, body_col), (1, rim), fx=0.45, fy=0.4),
    ]
    shapes = (
        circle(cx, cy, h * 1.55, fill=body_col, opacity=0.35, filter="url(#glow)")
        + line(cx, top - 30, cx, top + 4, stroke="#0c1530", stroke_width=2)
        + rect(cx - w * 0.45, top, w * 0.9, 12 * scale, 3 * scale, fill="#2a1a2e")
        + ellipse(cx, cy, w, h, fill=f"url(#{gid})")
        + ellipse(cx, cy, w * 0.55, h, fill="none", stroke=rim, stroke_width=2 * scale,
                  opacity=0.45)
        + line(cx, cy - h, cx, cy + h, stroke=rim, stroke_width=2 * scale, opacity=0.45)
        + rect(cx - w * 0.4, cy + h - 4 * scale, w * 0.8, 11 * scale, 3 * scale, fill="#2a1a2e")
        + line(cx, cy + h + 7 * scale, cx, cy + h + 30 * scale, stroke="#ffb84a",
               stroke_width=3 * scale, stroke_linecap="round")
    )
    return parts, shapes


def paper_lanterns():
    defs = [
        linear("sky", (0, "#16244a"), (0.6, "#2f3266"), (1, "#5a3a6e")),
        blur("glow", 16),
        el("mask", rect(0, 0, SIZE, SIZE, fill="#000") + circle(392, 96, 40, fill="#fff")
           + circle(410, 82, 36, fill="#000"), id="moon"),
    ]
    rng = Rng(22)
    body = [
        rect(0, 0, SIZE, SIZE, fill="url(#sky)"),
        starfield(rng, 30, 10, 240, "#ffe9b0", 1.8),
        circle(392, 96, 60, fill="#ffe9b0", opacity=0.18, filter="url(#glow)"),
        rect(0, 0, SIZE, SIZE, fill="#fff3c4", mask="url(#moon)"),
        path("M-10 120 Q256 250 522 110", fill="none", stroke="#0c1530", stroke_width=3),
        path("M-10 200 Q200 300 522 236", fill="none", stroke="#0c1530", stroke_width=3),
    ]
    warm = [("#ff8a3c", "#c8341f"), ("#ffb347", "#d8632a"), ("#ff6f7d", "#b8283f")]
    spots = [(70, 150, 0.9, 0), (178, 184, 1.05, 1), (300, 178, 1.15, 2), (420, 140, 0.95, 0),
             (120, 248, 0.8, 2), (250, 266, 0.9, 0), (386, 262, 0.85, 1)]
    for x, t, s, hue in spots:
        d, shapes = lantern(x, t, s, warm[hue])
        defs += d
        body.append(shapes)
    roofs = [(0, 430), (0, 404), (60, 380), (120, 404), (150, 404), (150, 386), (230, 386),
             (230, 410), (290, 410), (330, 372), (370, 410), (420, 410), (420, 392), (512, 392),
             (512, 512), (0, 512)]
    body.append(polygon(roofs, fill="#111a34"))
    for x, y in ((176, 400), (196, 400), (440, 410), (462, 410), (40, 424), (318, 424)):
        body.append(rect(x, y, 12, 16, 2, fill="#ffc46b", opacity=0.85))
    body.append(rect(0, 470, SIZE, 42, fill="#0b1226"))
    return finish(defs, "".join(body))


def pixel_rush():
    u = 32
    defs = [linear("sky", (0, "#150f3e"), (1, "#3a2590")), blur("soft", 4)]
    rng = Rng(33)
    body = [rect(0, 0, SIZE, SIZE, fill="url(#sky)")]
    for _ in range(26):
        s = rng.pick([4, 4, 6, 8])
        body.append(rect(int(rng.uniform(0, 63)) * 8, int(rng.uniform(0, 30)) * 8, s, s,
                         fill="#ffffff", opacity=round(rng.uniform(0.5, 1), 2)))
    # stepped mountains, back then front
    for heights, colour in (([5, 6, 7, 8, 7, 6, 7, 8, 9, 8, 7, 6, 5, 6, 7, 6], "#4636b4"),
                            ([3, 4, 5, 4, 3, 4, 5, 6, 5, 4, 3, 4, 5, 4, 3, 3], "#6c55dc")):
        for i, hgt in enumerate(heights):
            top = 416 - hgt * 22
            body.append(rect(i * u, top, u, 416 - top, fill=colour))
    # ground: grass row and bricks
    body.append(rect(0, 416, SIZE, 16, fill="#59d776"))
    body.append(rect(0, 426, SIZE, 6, fill="#27a048"))
    for row in range(3):
        y = 432 + row * 28
        offset = 0 if row % 2 == 0 else -u // 2
        for i in range(18):
            x = offset + i * u
            body.append(rect(x + 1, y + 1, u - 2, 26, 2, fill="#c46d3c"))
            body.append(rect(x + 1, y + 1, u - 2, 5, 2, fill="#e08a52"))
    # floating blocks
    for bx, by in ((96, 224), (128, 224), (352, 160)):
        body.append(rect(bx, by, u, u, 4, fill="#ffc93c", stroke="#a85d05", stroke_width=3))
        body.append(rect(bx + 10, by + 10, 12, 12, 1, fill="#fff0a8"))
    body.append(rect(160, 224, u, u, 4, fill="#ff77ea", stroke="#c93fb8", stroke_width=3))
    # the runner: a square ball and its trail of fading squares
    for i, (x, a) in enumerate(((40, 0.15), (100, 0.3), (164, 0.5), (232, 0.7))):
        sz = 24 + i * 10
        body.append(rect(x, 320 - sz / 2, sz, sz, 4, fill="#54c9ff", opacity=a))
    body.append(rect(292, 264, 104, 104, 14, fill="#54c9ff", opacity=0.6, filter="url(#soft)"))
    body.append(rect(296, 268, 96, 96, 12, fill="#54c9ff"))
    body.append(rect(312, 282, 32, 18, 3, fill="#e8f8ff"))
    body.append(rect(356, 328, 20, 20, 3, fill="#2a86d6"))
    # a pixel coin ahead
    body.append(rect(436, 280, 32, 56, 4, fill="#ffc93c"))
    body.append(rect(424, 292, 56, 32, 4, fill="#ffc93c"))
    body.append(rect(444, 294, 8, 24, 2, fill="#fff0a8"))
    return finish(defs, "".join(body))


def midnight_ferry():
    horizon = 300
    defs = [
        linear("sky", (0, "#040920"), (1, "#163064")),
        linear("sea", (0, "#0d2050"), (1, "#03081a")),
        linear("hull", (0, "#1a2348"), (1, "#070b1e")),
        blur("glow", 18), blur("soft", 2.5),
    ]
    rng = Rng(44)
    body = [
        rect(0, 0, SIZE, horizon, fill="url(#sky)"),
        starfield(rng, 50, 8, 250),
        circle(370, 130, 90, fill="#f4f1d0", opacity=0.25, filter="url(#glow)"),
        circle(370, 130, 50, fill="#f6f2d6"),
        circle(352, 118, 9, fill="#e0dbb6"), circle(384, 146, 6, fill="#e0dbb6"),
        polygon([(0, 300), (0, 286), (60, 280), (120, 288), (170, 276), (230, 290),
                 (512, 290), (512, 300)], fill="#0a1433"),
        rect(0, horizon, SIZE, SIZE - horizon, fill="url(#sea)"),
    ]
    for x in (28, 64, 96, 150, 196):
        body.append(circle(x, 286, 1.8, fill="#ffd27a"))
    # moon path on the water
    for i in range(14):
        y = horizon + 8 + i * 14
        w = 16 + i * 5 + rng.uniform(-4, 4)
        body.append(rect(370 - w / 2 + rng.uniform(-6, 6), y, w, 3.5, 1.7, fill="#f4f1d0",
                         opacity=round(0.75 - i * 0.045, 2)))
    # the ferry
    hull = [(60, 330), (330, 330), (300, 372), (96, 372)]
    body.append(path(rounded_poly_d(hull, 10), fill="url(#hull)"))
    body.append(path("M66 332 L324 332 L318 341 L72 341Z", fill="#5a6ea8", opacity=0.8))
    body.append(path(rounded_poly_d([(104, 296), (290, 296), (300, 332), (96, 332)], 8),
                     fill="#e8e6f2"))
    body.append(path(rounded_poly_d([(132, 266), (256, 266), (266, 298), (124, 298)], 6),
                     fill="#d2d0e6"))
    body.append(rect(214, 236, 26, 34, 4, fill="#ff5a6e"))
    body.append(rect(214, 236, 26, 8, 3, fill="#1a2348"))
    for x in range(112, 290, 20):
        body.append(rect(x, 308, 12, 10, 2, fill="#ffc46b"))
    for x in range(140, 256, 20):
        body.append(rect(x, 276, 12, 10, 2, fill="#ffc46b"))
    body.append(line(170, 266, 170, 222, stroke="#d2d0e6", stroke_width=3))
    body.append(circle(170, 220, 4, fill="#ff5a6e"))
    body.append(circle(170, 220, 12, fill="#ff5a6e", opacity=0.5, filter="url(#soft)"))
    # warm reflections under the ferry, then small waves
    for i in range(6):
        y = 382 + i * 13
        body.append(rect(110 + i * 6 + rng.uniform(-5, 5), y, 170 - i * 16, 3, 1.5,
                         fill="#ffc46b", opacity=round(0.45 - i * 0.06, 2)))
    for i in range(9):
        x, y = rng.uniform(20, 480), rng.uniform(400, 500)
        body.append(path(f"M{x:.0f} {y:.0f} q10 -6 20 0 q10 6 20 0", fill="none",
                         stroke="#3a5ca0", stroke_width=2.5, stroke_linecap="round",
                         opacity=0.6))
    return finish(defs, "".join(body))


def skyline_sprint():
    defs = [
        linear("sky", (0, "#241050"), (0.55, "#b8357a"), (1, "#ff8a3c")),
        linear("road", (0, "#221038"), (1, "#0c0518")),
        blur("soft", 3),
    ]
    rng = Rng(55)
    body = [rect(0, 0, SIZE, SIZE, fill="url(#sky)"), starfield(rng, 20, 10, 140)]
    body.append(circle(150, 250, 70, fill="#ffd27a", opacity=0.85))
    for layer, (colour, base, hmin, hmax, lit) in enumerate(
            (("#6a2a7e", 380, 110, 210, "#ff9acb"), ("#1b0f3a", 400, 60, 250, "#ffd27a"))):
        x = -10
        while x < SIZE:
            w = rng.uniform(38, 70)
            h = rng.uniform(hmin, hmax)
            top = base - h
            body.append(rect(x, top, w - 4, h + 4, 3, fill=colour))
            if layer == 1 and rng.next() > 0.5:
                body.append(line(x + w / 2 - 2, top, x + w / 2 - 2, top - 22, stroke=colour,
                                 stroke_width=3))
                body.append(circle(x + w / 2 - 2, top - 24, 3, fill="#ff5a6e"))
            for wy in range(int(top) + 12, base - 8, 16):
                for wx in range(int(x) + 7, int(x + w) - 12, 12):
                    if rng.next() > 0.55:
                        body.append(rect(wx, wy, 6, 8, 1, fill=lit,
                                         opacity=0.9 if layer else 0.5))
            x += w
    # elevated road with light trails
    body.append(rect(0, 396, SIZE, SIZE - 396, fill="url(#road)"))
    body.append(rect(0, 396, SIZE, 6, fill="#54c9ff"))
    trails = ""
    for i, (y, colour) in enumerate(((430, "#ff5a6e"), (452, "#ffd27a"), (474, "#54c9ff"),
                                     (494, "#ff77ea"))):
        trails += line(-20 + i * 30, y, 420 + i * 40, y - 8, stroke=colour, stroke_width=4,
                       stroke_linecap="round")
    body.append(group(trails, filter="url(#soft)", opacity=0.8))
    body.append(trails)
    # diagonal speed streaks over the sky
    for i in range(7):
        x, y = rng.uniform(-40, 460), rng.uniform(30, 300)
        ln = rng.uniform(60, 140)
        body.append(line(x, y, x + ln, y - ln * 0.25, stroke="#ffffff", stroke_width=2.5,
                         stroke_linecap="round", opacity=round(rng.uniform(0.3, 0.6), 2)))
    return finish(defs, "".join(body))


def golden_hour():
    horizon = 336
    defs = [
        linear("sky", (0, "#4a2480"), (0.45, "#ff6f6a"), (0.8, "#ffc35a"), (1, "#ffe08a")),
        radial("sun", (0, "#fffbe0"), (0.6, "#ffe27a"), (1, "#ffb13f")),
        blur("glow", 20),
        linear("h1", (0, "#e0644a"), (1, "#b8403f")),
        linear("h2", (0, "#9a3350"), (1, "#6e2448")),
        linear("h3", (0, "#4e1b4a"), (1, "#2c0e30")),
    ]
    body = [rect(0, 0, SIZE, SIZE, fill="url(#sky)")]
    rays = ""
    for i in range(14):
        a0 = math.radians(180 + i * (180 / 14))
        a1 = a0 + math.radians(180 / 28)
        rays += polygon([(256, horizon), (256 + 600 * math.cos(a0), horizon + 600 * math.sin(a0)),
                         (256 + 600 * math.cos(a1), horizon + 600 * math.sin(a1))])
    body.append(group(rays, fill="#fff6d0", opacity=0.16))
    body.append(circle(256, horizon, 170, fill="#ffd56a", opacity=0.6, filter="url(#glow)"))
    body.append(circle(256, horizon, 112, fill="url(#sun)"))
    body.append(path("M0 360 C90 310 170 330 256 350 C340 370 420 320 512 340 L512 512 L0 512Z",
                     fill="url(#h1)"))
    body.append(path("M0 410 C80 370 180 380 250 400 C330 424 420 380 512 396 L512 512 L0 512Z",
                     fill="url(#h2)"))
    body.append(path("M0 462 C120 430 200 440 300 456 C380 470 450 440 512 450 L512 512 "
                     "L0 512Z", fill="url(#h3)"))
    for x, y, r in ((110, 140, 12), (400, 110, 16), (350, 200, 8), (70, 250, 9)):
        body.append(glint(x, y, r, "#fff6d0", 0.9))
    for i in range(5):
        x = 150 + i * 40
        body.append(path(f"M{x} {240 - i * 6} q8 -8 16 0 q8 -8 16 0", fill="none",
                         stroke="#3a1240", stroke_width=3, stroke_linecap="round"))
    return finish(defs, "".join(body))


def note(cx, cy, s, colour):
    """An eighth note: head, stem and flag."""
    return group(
        ellipse(cx, cy, 13 * s, 10 * s, fill=colour, transform=f"rotate(-20 {cx} {cy})"),
        rect(cx + 8 * s, cy - 56 * s, 6 * s, 56 * s, 2 * s, fill=colour),
        path(f"M{cx + 14 * s:.1f} {cy - 56 * s:.1f} q{22 * s:.1f} {12 * s:.1f} "
             f"{14 * s:.1f} {34 * s:.1f} q{2 * s:.1f} {-16 * s:.1f} {-14 * s:.1f} "
             f"{-20 * s:.1f}Z", fill=colour))


def brass_tacks():
    defs = [
        radial("bg", (0, "#1c4a3e"), (1, "#06130f"), cy=0.8, r=0.8),
        linear("brass", (0, "#fff0a0"), (0.35, "#f0b93a"), (0.7, "#b77514"), (1, "#6e4108")),
        linear("brassv", (0, "#fff0a0"), (0.5, "#e0a52a"), (1, "#7a4a0b"), x2=1, y2=0),
        radial("bell", (0, "#1c1206"), (0.55, "#5a3a0a"), (0.8, "#d79a2a"), (1, "#ffe08a")),
        blur("glow", 10),
    ]
    body = [rect(0, 0, SIZE, SIZE, fill="url(#bg)")]
    fan = ""
    for r in (120, 190, 260, 330, 400):
        fan += path(f"M{256 - r} 512 A{r} {r} 0 0 1 {256 + r} 512", fill="none")
    for i in range(13):
        a = math.radians(180 + i * 15)
        fan += line(256, 512, 256 + 520 * math.cos(a), 512 + 520 * math.sin(a))
    body.append(group(fan, stroke="#d9a441", stroke_width=3, opacity=0.18))
    # deco frame
    frame = path("M28 60 L28 28 L60 28 M452 28 L484 28 L484 60 M484 452 L484 484 L452 484 "
                 "M60 484 L28 484 L28 452", fill="none")
    body.append(group(frame, rect(40, 40, 432, 432, 10, fill="none"), stroke="#e0b04a",
                      stroke_width=4, stroke_linecap="round"))
    # trumpet, pointing up-right
    t = []
    t.append(path("M150 330 L330 250 L338 268 L158 348Z", fill="url(#brass)"))
    t.append(path("M176 300 C150 250 250 210 300 250 L292 264 C250 232 176 262 190 296Z",
                  fill="url(#brass)"))
    for i in range(3):
        x = 218 + i * 30
        y = 312 - i * 13
        t.append(rect(x - 8, y - 58, 16, 58, 4, fill="url(#brassv)"))
        t.append(rect(x - 11, y - 70, 22, 12, 5, fill="#ffe08a"))
    t.append(path("M330 250 C360 230 380 196 392 160 L462 250 C420 250 376 262 338 268Z",
                  fill="url(#brass)"))
    t.append(ellipse(428, 206, 18, 58, fill="url(#bell)", transform="rotate(-36 428 206)"))
    t.append(rect(132, 336, 30, 14, 6, fill="#e0a52a", transform="rotate(-24 147 343)"))
    horn = "".join(t)
    body.append(group(horn, filter="url(#glow)", opacity=0.35,
                      transform="translate(-118 -46) scale(1.3)"))
    body.append(group(horn, transform="translate(-118 -46) scale(1.3)"))
    body.append(note(100, 170, 1.1, "#e0b04a"))
    body.append(note(380, 420, 0.8, "#e0b04a"))
    body.append(note(130, 430, 0.6, "#f6d77a"))
    return finish(defs, "".join(body))


def coral_branch(x, y, colour, spread, rng, depth=3, length=70, angle=-90.0, width=18):
    a = math.radians(angle)
    x2, y2 = x + length * math.cos(a), y + length * math.sin(a)
    out = line(x, y, x2, y2, stroke=colour, stroke_width=width, stroke_linecap="round")
    if depth > 0:
        for side in (-1, 1):
            out += coral_branch(x2, y2, colour, spread, rng, depth - 1,
                                length * rng.uniform(0.6, 0.8),
                                angle + side * spread * rng.uniform(0.7, 1.2), width * 0.72)
    else:
        out += circle(x2, y2, width * 0.75, fill=colour)
    return out


def fish(cx, cy, s, body_col, stripe, flip=False):
    sx = -1 if flip else 1
    return group(
        path(f"M{-30 * s} 0 L{-48 * s} {-14 * s} L{-48 * s} {14 * s}Z", fill=body_col),
        ellipse(0, 0, 32 * s, 18 * s, fill=body_col),
        rect(-6 * s, -17 * s, 8 * s, 34 * s, 3 * s, fill=stripe),
        circle(18 * s, -4 * s, 4 * s, fill="#1d1240"),
        transform=f"translate({cx} {cy}) scale({sx} 1)")


def coral_drift():
    defs = [
        linear("sea", (0, "#52ecd8"), (0.45, "#12a4c4"), (1, "#06507e")),
        linear("sand", (0, "#f6dba6"), (1, "#d9a86a")),
        blur("soft", 6),
    ]
    rng = Rng(88)
    body = [rect(0, 0, SIZE, SIZE, fill="url(#sea)")]
    rays = ""
    for x in (40, 150, 270, 380):
        rays += polygon([(x, 0), (x + 60, 0), (x + 160, 420), (x + 60, 420)])
    body.append(group(rays, fill="#ffffff", opacity=0.1, filter="url(#soft)"))
    body.append(path("M0 420 C100 396 180 430 280 414 C380 398 440 420 512 408 L512 512 L0 512Z",
                     fill="url(#sand)"))
    body.append(coral_branch(110, 440, "#ff6f7d", 28, rng, 3, 64))
    body.append(coral_branch(400, 436, "#c17dff", 24, rng, 3, 60, -96, 16))
    body.append(coral_branch(300, 450, "#ff9a3c", 34, rng, 2, 52, -84, 14))
    body.append(ellipse(210, 444, 46, 30, fill="#ff77ea"))
    for i in range(4):
        body.append(path(f"M{176 + i * 4} {440 - i * 8} q34 -12 68 0", fill="none",
                         stroke="#c93fb8", stroke_width=4, stroke_linecap="round"))
    for x, h in ((36, 150), (56, 110), (470, 160), (490, 120)):
        sway = f"q-18 {-h / 4:.0f} 0 {-h / 2:.0f} q18 {-h / 4:.0f} 0 {-h / 2:.0f}"
        body.append(path(f"M{x} 470 {sway}", fill="none", stroke="#3ddc97", stroke_width=10,
                         stroke_linecap="round"))
    body.append(fish(330, 190, 1.1, "#ffd23c", "#ff7a3c"))
    body.append(fish(170, 280, 0.8, "#ff9a3c", "#ffffff", flip=True))
    body.append(fish(420, 300, 0.6, "#ffd23c", "#ff7a3c"))
    for _ in range(14):
        x, y, r = rng.uniform(30, 480), rng.uniform(30, 380), rng.uniform(4, 12)
        body.append(circle(x, y, r, fill="none", stroke="#ffffff", stroke_width=2,
                           opacity=0.6))
        body.append(circle(x - r * 0.35, y - r * 0.35, r * 0.25, fill="#ffffff", opacity=0.7))
    return finish(defs, "".join(body))


def iron_circuit():
    defs = [
        linear("bg", (0, "#182436"), (1, "#0a0f18")),
        linear("chip", (0, "#3a475e"), (1, "#1c2433")),
        radial("core", (0, "#e6ffff"), (0.5, "#3ff6ff"), (1, "#0a8fb0")),
        blur("glow", 5), blur("wide", 18),
    ]
    body = [rect(0, 0, SIZE, SIZE, fill="url(#bg)")]
    grid = "".join(line(x, 0, x, SIZE) for x in range(32, SIZE, 32))
    grid += "".join(line(0, y, SIZE, y) for y in range(32, SIZE, 32))
    body.append(group(grid, stroke="#24324a", stroke_width=1))
    routes = [
        ((176, 208), (96, 208), (64, 176), (64, 80)),
        ((176, 240), (40, 240)),
        ((176, 272), (120, 272), (88, 304), (88, 420)),
        ((336, 208), (400, 208), (440, 168), (440, 60)),
        ((336, 256), (470, 256)),
        ((336, 304), (380, 304), (420, 344), (420, 460)),
        ((224, 176), (224, 110), (190, 76), (120, 76)),
        ((288, 176), (288, 40)),
        ((224, 336), (224, 400), (260, 436), (330, 436)),
        ((288, 336), (288, 380), (320, 412), (360, 412)),
    ]
    lime, cyan = "#b6ff3c", "#3ff6ff"
    traces = ""
    pads = ""
    for i, pts in enumerate(routes):
        colour = cyan if i % 3 else lime
        traces += polyline(list(pts), stroke=colour, stroke_width=5, stroke_linejoin="round",
                           stroke_linecap="round")
        end = pts[-1]
        pads += circle(end[0], end[1], 9, fill="#0a0f18", stroke=colour, stroke_width=4)
    body.append(group(traces, filter="url(#glow)", opacity=0.8))
    body.append(traces + pads)
    body.append(rect(160, 160, 192, 192, 20, fill="#3ff6ff", opacity=0.25, filter="url(#wide)"))
    pins = ""
    for i in range(5):
        o = 188 + i * 34
        pins += rect(o - 5, 148, 10, 20, 2) + rect(o - 5, 344, 10, 20, 2)
        pins += rect(148, o - 5, 20, 10, 2) + rect(344, o - 5, 20, 10, 2)
    body.append(group(pins, fill="#a8b4cc"))
    body.append(rect(166, 166, 180, 180, 22, fill="url(#chip)", stroke="#5d6b85",
                     stroke_width=4))
    body.append(rect(206, 206, 100, 100, 16, fill="url(#core)"))
    body.append(polygon([(266, 218), (230, 262), (254, 262), (244, 296), (282, 248),
                         (258, 248)], fill="#0d1420"))
    for x, y in ((30, 30), (482, 30), (30, 482), (482, 482)):
        body.append(circle(x, y, 11, fill="#5d6b85"))
        body.append(line(x - 6, y - 6, x + 6, y + 6, stroke="#24324a", stroke_width=3))
    return finish(defs, "".join(body))


def velvet_rain():
    defs = [
        linear("bg", (0, "#1a0620"), (0.5, "#4a1040"), (1, "#240a2a")),
        linear("canopy", (0, "#ff5a8a"), (1, "#8a0e46")),
        blur("bokeh", 12), blur("soft", 2),
    ]
    rng = Rng(1010)
    body = [rect(0, 0, SIZE, SIZE, fill="url(#bg)")]
    for _ in range(16):
        colour = rng.pick(["#ff77ea", "#ffb84a", "#c17dff", "#ff5a6e"])
        body.append(circle(rng.uniform(0, 512), rng.uniform(0, 380), rng.uniform(14, 40),
                           fill=colour, opacity=round(rng.uniform(0.2, 0.45), 2),
                           filter="url(#bokeh)"))
    rain = ""
    for _ in range(70):
        x, y = rng.uniform(-40, 540), rng.uniform(-20, 500)
        ln = rng.uniform(18, 40)
        rain += line(x, y, x - ln * 0.3, y + ln)
    body.append(group(rain, stroke="#e8c8ff", stroke_width=2, stroke_linecap="round",
                      opacity=0.45))
    # umbrella
    scallop = "M96 270 Q256 70 416 270"
    for i in range(4):
        x0 = 416 - i * 80
        scallop += f" Q{x0 - 40} {246} {x0 - 80} 270"
    body.append(path(scallop + "Z", fill="url(#canopy)"))
    for x in (176, 256, 336):
        body.append(path(f"M256 140 Q{(256 + x) / 2:.0f} 200 {x} 266", fill="none",
                         stroke="#5a0a2e", stroke_width=3, opacity=0.6))
    body.append(rect(250, 110, 12, 34, 5, fill="#2a0a20"))
    body.append(path("M256 268 L256 390 Q256 420 228 420 Q204 420 204 396", fill="none",
                     stroke="#2a0a20", stroke_width=12, stroke_linecap="round"))
    body.append(path("M150 200 Q200 130 256 124", fill="none", stroke="#ffb3cf", stroke_width=6,
                     stroke_linecap="round", opacity=0.5))
    for cx, rx in ((160, 70), (360, 90), (256, 120)):
        body.append(ellipse(cx, 470, rx, 10, fill="none", stroke="#e8c8ff", stroke_width=2.5,
                            opacity=0.4))
    for x, y, s in ((70, 90, 1.0), (440, 130, 0.8), (420, 380, 1.2), (90, 360, 0.7)):
        body.append(path(f"M{x} {y - 18 * s:.1f} C{x + 12 * s:.1f} {y:.1f} {x + 10 * s:.1f} "
                         f"{y + 10 * s:.1f} {x} {y + 10 * s:.1f} C{x - 10 * s:.1f} "
                         f"{y + 10 * s:.1f} {x - 12 * s:.1f} {y:.1f} {x} {y - 18 * s:.1f}Z",
                         fill="#e8c8ff", opacity=0.55))
    return finish(defs, "".join(body))


def default_icon():
    defs = [
        linear("bg", (0, "#3f2d8a"), (1, "#978bff"), x2=1, y2=1),
        radial("disc", (0, "#3a2f6e"), (0.7, "#1d1240"), (1, "#0d0826")),
    ]
    body = [rect(0, 0, SIZE, SIZE, fill="url(#bg)")]
    body.append(circle(256, 256, 190, fill="url(#disc)"))
    for r in (170, 150, 130, 110):
        body.append(circle(256, 256, r, fill="none", stroke="#4a3d8a", stroke_width=2))
    body.append(circle(256, 256, 96, fill="#ff77ea"))
    body.append(circle(256, 256, 84, fill="none", stroke="#ffffff", stroke_width=3,
                       opacity=0.4))
    body.append(note(238, 296, 1.6, "#ffffff"))
    return finish(defs, "".join(body))


COVERS = {
    "cover_neon_avenue": neon_avenue,
    "cover_paper_lanterns": paper_lanterns,
    "cover_pixel_rush": pixel_rush,
    "cover_midnight_ferry": midnight_ferry,
    "cover_skyline_sprint": skyline_sprint,
    "cover_golden_hour": golden_hour,
    "cover_brass_tacks": brass_tacks,
    "cover_coral_drift": coral_drift,
    "cover_iron_circuit": iron_circuit,
    "cover_velvet_rain": velvet_rain,
    "DefIcon": default_icon,
}


def sprites():
    return {name: recipe() for name, recipe in COVERS.items()}
