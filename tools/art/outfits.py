"""Outfit icons: balls, roads and scenes. Each is drawn on a 256 unit canvas; the shop icon is
rendered at 256 px and the large carousel picture ("<Icon>_b") at 512 px, the latter on a soft
halo in the outfit's own colour."""

import math

from svg import (Rng, blur, circle, clip, document, ellipse, glint, group, line, linear, path,
                 polygon, polyline, radial, rect, rounded_poly_d, star_points)

SMALL, BIG = 256, 512
VIEW = 256


def halo(colour, cy=124):
    """Backdrop of the large variants: a soft disc of the outfit colour and a floor shadow."""
    defs = [radial("halo", (0, colour, 0.55), (0.6, colour, 0.18), (1, colour, 0))]
    body = (circle(128, cy, 128, fill="url(#halo)")
            + glint(40, 56, 10, opacity=0.8) + glint(214, 70, 7, opacity=0.7)
            + glint(206, 196, 5, opacity=0.6))
    return defs, body


# ---------------------------------------------------------------------------------------------
# Balls. Patterns are drawn around (0, 0) with radius 100 and clipped to the ball; every ball
# then gets the same shading, highlight and outline so the set reads as one family.

def ball_classic(rng):
    defs = [radial("base", (0, "#ffffff"), (0.55, "#eeeaff"), (1, "#a79fe0"), fx=0.35, fy=0.3)]
    body = path("M-110 -8 Q0 20 110 -8 L110 8 Q0 36 -110 8Z", fill="#ff77ea", opacity=0.85)
    return defs, body, "#c4bcff"


def ball_ocean(rng):
    defs = [radial("base", (0, "#8fe6ff"), (0.5, "#2796e6"), (1, "#0a3a86"), fx=0.35, fy=0.3)]
    waves = ""
    for y, a in ((-40, 0.35), (0, 0.5), (40, 0.65)):
        d = f"M-120 {y}"
        d += " q10 -14 20 0 q10 14 20 0" * 6
        d += f" L120 {y + 14} L-120 {y + 14}Z"
        waves += path(d, fill="#c8f6ff", opacity=a)
    return defs, waves, "#54c9ff"


def ball_ember(rng):
    defs = [radial("base", (0, "#7a2a14"), (0.6, "#3a120a"), (1, "#1a0604"), fx=0.4, fy=0.35),
            blur("emberglow", 4)]
    cracks = [
        [(-90, -20), (-50, -30), (-20, -4), (20, -18), (60, 6), (100, -4)],
        [(-60, 40), (-30, 20), (-20, -4)],
        [(20, -18), (30, -60), (10, -96)],
        [(60, 6), (50, 50), (80, 80)],
        [(-50, -30), (-60, -70)],
        [(-30, 20), (0, 60), (-10, 100)],
    ]
    lines = "".join(polyline(c, stroke_linejoin="round", stroke_linecap="round") for c in cracks)
    body = (group(lines, stroke="#ff5a1e", stroke_width=14, filter="url(#emberglow)")
            + group(lines, stroke="#ffb347", stroke_width=6)
            + group(lines, stroke="#fff0a8", stroke_width=2))
    for x, y, r in ((-70, 60, 8), (40, -70, 6), (70, 40, 5)):
        body += circle(x, y, r, fill="#ffb347", opacity=0.8)
    return defs, body, "#ff7a3c"


def ball_neon(rng):
    defs = [radial("base", (0, "#3a1f80"), (0.6, "#170a3e"), (1, "#080318"), fx=0.4, fy=0.35),
            blur("neonglow", 5)]
    rings = (ellipse(0, 0, 104, 30, transform="rotate(-25)", stroke="#3ff6ff")
             + ellipse(0, 0, 104, 30, transform="rotate(35)", stroke="#ff4fd8")
             + ellipse(0, 0, 30, 104, stroke="#b6ff3c"))
    body = (group(rings, fill="none", stroke_width=14, opacity=0.6, filter="url(#neonglow)")
            + group(rings, fill="none", stroke_width=5))
    return defs, body, "#ff4fd8"


def ball_marble(rng):
    defs = [radial("base", (0, "#ffffff"), (0.6, "#ece6df"), (1, "#b8ada0"), fx=0.35, fy=0.3)]
    veins = [
        ("M-100 -40 C-50 -60 -30 10 20 -10 S80 -50 110 -20", "#8d8aa0", 4),
        ("M-90 40 C-40 20 0 60 40 40 S90 70 110 50", "#8d8aa0", 3),
        ("M-60 -100 C-40 -60 -70 -20 -40 20 S-30 80 -50 110", "#b8b0c8", 2.5),
        ("M-100 -10 C-40 0 0 30 60 10 S100 0 120 20", "#e0b04a", 2.5),
    ]
    body = "".join(path(d, fill="none", stroke=c, stroke_width=w, stroke_linecap="round")
                   for d, c, w in veins)
    return defs, body, "#d8d0e8"


def ball_galaxy(rng):
    defs = [radial("base", (0, "#4a1a96"), (0.55, "#1a0848"), (1, "#05020f"), fx=0.4, fy=0.35),
            blur("nebula", 14)]
    body = (ellipse(-20, 10, 80, 34, fill="#ff77ea", opacity=0.55, filter="url(#nebula)",
                    transform="rotate(-20)")
            + ellipse(30, -20, 60, 26, fill="#54c9ff", opacity=0.5, filter="url(#nebula)",
                      transform="rotate(-20)")
            + ellipse(0, 0, 28, 16, fill="#fff0f8", opacity=0.7, filter="url(#nebula)"))
    for _ in range(34):
        x, y = rng.uniform(-95, 95), rng.uniform(-95, 95)
        if x * x + y * y < 95 * 95:
            body += circle(x, y, rng.uniform(1, 3), fill="#ffffff",
                           opacity=round(rng.uniform(0.5, 1), 2))
    body += glint(-40, 30, 10) + glint(50, -50, 8)
    return defs, body, "#c17dff"


def ball_crystal(rng):
    defs = [radial("base", (0, "#e6fcff"), (1, "#6cc7ff"), fx=0.35, fy=0.3)]
    tints = ["#d9fbff", "#a8ecff", "#7ad4ff", "#c4f2ff", "#96dfff", "#eafdff"]
    inner = [(48 * math.cos(math.radians(a)), 48 * math.sin(math.radians(a)))
             for a in range(-90, 270, 60)]
    outer = [(130 * math.cos(math.radians(a)), 130 * math.sin(math.radians(a)))
             for a in range(-90, 270, 30)]
    body = polygon(inner, fill="#f4feff")
    for i in range(6):
        a, b = inner[i], inner[(i + 1) % 6]
        o0, o1, o2 = outer[2 * i], outer[2 * i + 1], outer[(2 * i + 2) % 12]
        body += polygon([a, o0, o1], fill=tints[i])
        body += polygon([a, o1, b], fill=tints[(i + 3) % 6])
        body += polygon([b, o1, o2], fill=tints[(i + 1) % 6])
    edges = "".join(line(a[0], a[1], b[0], b[1]) for a, b in zip(inner, inner[1:] + inner[:1]))
    edges += "".join(line(inner[i // 2 % 6][0], inner[i // 2 % 6][1], outer[i][0], outer[i][1])
                     for i in range(12))
    body += group(edges, stroke="#ffffff", stroke_width=2, opacity=0.7)
    return defs, body, "#7ad4ff"


def ball_mirror(rng):
    defs = [linear("base", (0, "#ffffff"), (0.3, "#dfe6f2"), (0.48, "#8894ad"), (0.5, "#3c4660"),
                   (0.7, "#9aa6c0"), (1, "#eef3fa"), x1=0.2, x2=0.3)]
    body = (rect(-70, -80, 26, 40, 8, fill="#ffffff", opacity=0.75)
            + rect(-38, -80, 26, 40, 8, fill="#ffffff", opacity=0.6)
            + rect(-110, 30, 220, 6, fill="#ffffff", opacity=0.35))
    return defs, body, "#c9d3e6"


def ball_planet(rng):
    defs = [radial("base", (0, "#ffe0a8"), (0.6, "#f09a5a"), (1, "#a8443a"), fx=0.35, fy=0.3)]
    bands = ""
    for y, w, colour in ((-56, 16, "#ffd89a"), (-20, 22, "#c85a48"), (20, 12, "#ffe8c4"),
                         (48, 20, "#d8704e")):
        bands += path(f"M-110 {y} Q0 {y + 18} 110 {y}", fill="none", stroke=colour,
                      stroke_width=w, opacity=0.75)
    body = bands + ellipse(30, -30, 16, 10, fill="#a8443a", opacity=0.6)
    return defs, body, "#ffb347"


def ball_gold(rng):
    defs = [radial("base", (0, "#fffbe0"), (0.35, "#ffd84a"), (0.8, "#d99a0b"), (1, "#8a5205"),
                   fx=0.35, fy=0.3)]
    star = polygon(star_points(0, 6, 52, 24), fill="#ffe37a", stroke="#b87708", stroke_width=4,
                   stroke_linejoin="round")
    return defs, star + glint(44, -44, 14) + glint(-50, 50, 8, opacity=0.8), "#ffc93c"


BALLS = {
    "icon_ball_classic": ball_classic,
    "icon_ball_ocean": ball_ocean,
    "icon_ball_ember": ball_ember,
    "icon_ball_neon": ball_neon,
    "icon_ball_marble": ball_marble,
    "icon_ball_galaxy": ball_galaxy,
    "icon_ball_crystal": ball_crystal,
    "icon_ball_mirror": ball_mirror,
    "icon_ball_planet": ball_planet,
    "icon_ball_gold": ball_gold,
}


def planet_ring(front):
    """The planet ball's ring, split so its front half passes over the ball."""
    ring = ellipse(0, 0, 150, 34, fill="none", stroke="#ffe3a8", stroke_width=14)
    ring += ellipse(0, 0, 150, 34, fill="none", stroke="#c8843a", stroke_width=4, opacity=0.6)
    if front:
        ring = group(ring, clip_path="url(#ringfront)")
    return group(ring, transform="rotate(-18)")


def ball(name, big):
    recipe = BALLS[name]
    defs, pattern, accent = recipe(Rng(sum(map(ord, name))))
    planet = name == "icon_ball_planet"
    radius = (58 if planet else 84) if big else (66 if planet else 96)
    cy = 118 if big else 120
    defs = list(defs) + [
        clip("ball", circle(0, 0, 100)),
        clip("ringfront", rect(-200, 0, 400, 100)),
        radial("shade", (0.55, "#000000", 0), (1, "#0d0826", 0.45), cx=0.42, cy=0.38, r=0.7),
        radial("shine", (0, "#ffffff", 0.9), (1, "#ffffff", 0)),
    ]
    inner = group(
        circle(0, 0, 100, fill="url(#base)"), pattern,
        circle(0, 0, 100, fill="url(#shade)"),
        ellipse(-36, -46, 38, 24, fill="url(#shine)", transform="rotate(-30 -36 -46)"),
        clip_path="url(#ball)")
    shape = group(
        planet_ring(False) if planet else "",
        inner,
        circle(0, 0, 100, fill="none", stroke="#1d1240", stroke_width=3, opacity=0.35),
        planet_ring(True) if planet else "",
        transform=f"translate(128 {cy}) scale({radius / 100:.2f})")
    body = ""
    if big:
        hd, hb = halo(accent, cy)
        defs += hd
        body += hb
    shadow_w = 70 if big else 76
    body += ellipse(128, 238 if not big else 222, shadow_w, 9, fill="#0d0826", opacity=0.3)
    body += shape
    return document(BIG if big else SMALL, BIG if big else SMALL, defs, body, (VIEW, VIEW))


# ---------------------------------------------------------------------------------------------
# Roads: a few tiles running away from the viewer, drawn in road space (u across, z depth)
# and projected, so stripes and planks converge the way the game's road does.

NEAR_Y, FAR_Z, FAR_Y = 228.0, 4.4, 46.0
FOCAL = (NEAR_Y - FAR_Y) / (1 - 1 / FAR_Z)
HORIZON = NEAR_Y - FOCAL
HALF_WIDTH = 104.0
TILES = [(1.0, 1.42), (1.62, 2.15), (2.4, 3.1), (3.4, 4.4)]


def project(u, z):
    return (128 + u * HALF_WIDTH / z, HORIZON + FOCAL / z)


def road_poly(u0, u1, z0, z1):
    return [project(u0, z0), project(u1, z0), project(u1, z1), project(u0, z1)]


def tile_front(z0, colour, thickness=16):
    a, b = project(-1, z0), project(1, z0)
    t = thickness / z0
    return path(rounded_poly_d([a, b, (b[0], b[1] + t), (a[0], a[1] + t)], 3), fill=colour)


def road_classic(i, z0, z1, rng):
    top = polygon(road_poly(-1, 1, z0, z1), fill="#ffffff")
    inset = polygon(road_poly(-0.84, 0.84, z0 + 0.05, z1 - 0.05), fill="none",
                    stroke="#c4bcff", stroke_width=3 / z0)
    return top + inset, "#978bff"


def road_ice(i, z0, z1, rng):
    out = polygon(road_poly(-1, 1, z0, z1), fill="url(#ice)")
    for _ in range(2):
        u, z = rng.uniform(-0.7, 0.7), rng.uniform(z0 + 0.05, z1 - 0.05)
        pts = [project(u, z)]
        for _ in range(3):
            u += rng.uniform(-0.35, 0.35)
            z += rng.uniform(-0.1, 0.1)
            pts.append(project(max(-0.95, min(0.95, u)), max(z0, min(z1, z))))
        out += polyline(pts, stroke="#ffffff", stroke_width=2.5 / z0, stroke_linejoin="round",
                        opacity=0.9)
    cx, cy = project(rng.uniform(-0.5, 0.5), (z0 + z1) / 2)
    out += glint(cx, cy, 9 / z0)
    return out, "#4aa8d8"


def road_wood(i, z0, z1, rng):
    out = polygon(road_poly(-1, 1, z0, z1), fill="#d99a5a")
    for u in (-0.5, 0, 0.5):
        a, b = project(u, z0), project(u, z1)
        out += line(a[0], a[1], b[0], b[1], stroke="#8a4a1e", stroke_width=3 / z0)
    for u in (-0.75, -0.25, 0.25, 0.75):
        for z in (z0 + 0.08, z1 - 0.08):
            x, y = project(u, z)
            out += circle(x, y, 2.6 / z, fill="#6e3a16")
    a, b = project(-1, (z0 + z1) / 2), project(1, (z0 + z1) / 2)
    out += line(a[0] + 10, a[1], b[0] - 10, b[1], stroke="#b87a44", stroke_width=2 / z0,
                opacity=0.6)
    return out, "#8a4a1e"


SUNSET = [("#ffd23c", "#d99a0b"), ("#ff9a4a", "#c8602a"), ("#ff5f8f", "#c43a6a"),
          ("#b04ae0", "#7a2aa8")]


def road_sunset(i, z0, z1, rng):
    top, front = SUNSET[i]
    shine = polygon(road_poly(-1, -0.55, z0, z1), fill="#ffffff", opacity=0.25)
    return polygon(road_poly(-1, 1, z0, z1), fill=top) + shine, front


RAINBOW = ["#ff5a6e", "#ff9a3c", "#ffd23c", "#59d776", "#54c9ff", "#978bff"]


def road_rainbow(i, z0, z1, rng):
    out = ""
    for k, colour in enumerate(RAINBOW):
        u0 = -1 + k * 2 / 6
        out += polygon(road_poly(u0, u0 + 2 / 6, z0, z1), fill=colour)
    return out, "#5d3a9a"


def road_candy(i, z0, z1, rng):
    out = polygon(road_poly(-1, 1, z0, z1), fill="#ffe0f2")
    cid = f"candy{i}"
    stripes = ""
    for k in range(-4, 6):
        u = -1 + k * 0.45
        stripes += polygon([project(u, z0), project(u + 0.2, z0), project(u + 0.2 + 0.9, z1),
                            project(u + 0.9, z1)], fill="#ff5aa8")
    out += clip(cid, polygon(road_poly(-1, 1, z0, z1)))
    out += group(stripes, clip_path=f"url(#{cid})")
    return out, "#d63a88"


def road_stone(i, z0, z1, rng):
    out = polygon(road_poly(-1, 1, z0, z1), fill="#4a465e")
    greys = ["#c0bcd0", "#a8a4bc", "#9490aa", "#b4b0c6"]
    zm = (z0 + z1) / 2
    for zs, ze in ((z0, zm), (zm, z1)):
        shift = 0.33 if zs == z0 else 0
        edges = [-1, -1 + 0.66 - shift, 0.33 - shift, 1] if shift else [-1, -0.33, 0.33, 1]
        for u0, u1 in zip(edges, edges[1:]):
            pts = road_poly(u0 + 0.05, u1 - 0.05, zs + 0.03, ze - 0.03)
            out += path(rounded_poly_d(pts, 9 / zs), fill=rng.pick(greys))
    return out, "#5d5977"


ROADS = {
    "icon_road_classic": (road_classic, "#c4bcff"),
    "icon_road_ice": (road_ice, "#9fe3ff"),
    "icon_road_wood": (road_wood, "#ffb36b"),
    "icon_road_sunset": (road_sunset, "#ff7a59"),
    "icon_road_rainbow": (road_rainbow, "#ffd23c"),
    "icon_road_candy": (road_candy, "#ff77ea"),
    "icon_road_stone": (road_stone, "#b4b0c6"),
}


def road(name, big):
    recipe, accent = ROADS[name]
    rng = Rng(sum(map(ord, name)))
    defs = [linear("ice", (0, "#e9fcff"), (1, "#9fe3ff"), x2=1, y2=1)]
    body = ""
    if big:
        hd, hb = halo(accent, 132)
        defs += hd
        body += hb
    body += ellipse(128, 240, 104, 9, fill="#0d0826", opacity=0.25)
    # far tiles first so nearer ones overlap them
    for i in reversed(range(len(TILES))):
        z0, z1 = TILES[i]
        top, front = recipe(i, z0, z1, rng)
        body += tile_front(z0, front) + top
    return document(BIG if big else SMALL, BIG if big else SMALL, defs, body, (VIEW, VIEW))


# ---------------------------------------------------------------------------------------------
# Scenes: small framed landscapes with the road running into them.

def scene_frame(defs, body, big):
    defs = list(defs) + [clip("frame", rect(8, 8, 240, 240, 36))]
    framed = (group(body, clip_path="url(#frame)")
              + rect(8, 8, 240, 240, 36, fill="none", stroke="#ffffff", stroke_width=5,
                     opacity=0.85))
    return document(BIG if big else SMALL, BIG if big else SMALL, defs, framed, (VIEW, VIEW))


def scene_road(colour, edge, far=3.2):
    """A short classic road down the middle of a scene picture."""
    out = ""
    for z0, z1 in reversed([(1.0, 1.3), (1.45, 1.8), (2.0, 2.5), (2.75, 3.3)]):
        if z0 > far:
            continue
        pts = [project(u * 0.55, zz) for u, zz in ((-1, z0), (1, z0), (1, z1), (-1, z1))]
        pts = [(x, y + 40) for x, y in pts]
        a, b = pts[0], pts[1]
        t = 9 / z0
        out += polygon([a, b, (b[0], b[1] + t), (a[0], a[1] + t)], fill=edge)
        out += polygon(pts, fill=colour)
    return out


def scene_city(big, rng):
    defs = [linear("sky", (0, "#2b1d63"), (0.6, "#b8357a"), (1, "#ff9a6a"))]
    body = rect(0, 0, 256, 256, fill="url(#sky)") + circle(172, 120, 34, fill="#ffd27a")
    x = 0
    while x < 256:
        w, h = rng.uniform(22, 38), rng.uniform(50, 130)
        body += rect(x, 170 - h, w - 3, h + 90, 2, fill="#1b0f3a")
        for wy in range(int(170 - h) + 8, 170, 12 if big else 14):
            for wx in range(int(x) + 5, int(x + w) - 8, 9):
                if rng.next() > 0.5:
                    body += rect(wx, wy, 4, 6, 1, fill="#ffd27a", opacity=0.9)
        x += w
    body += rect(0, 170, 256, 90, fill="#2a1a4e")
    body += scene_road("#ffffff", "#978bff")
    return scene_frame(defs, body, big)


def scene_desert(big, rng):
    defs = [linear("sky", (0, "#ff8a4a"), (0.6, "#ffc35a"), (1, "#ffe8a8"))]
    body = (rect(0, 0, 256, 256, fill="url(#sky)") + circle(128, 128, 50, fill="#fff3c0")
            + path("M0 160 C60 130 120 150 170 146 C210 142 240 130 256 136 L256 256 L0 256Z",
                   fill="#f0a85a")
            + path("M0 190 C70 170 130 196 256 172 L256 256 L0 256Z", fill="#d9803a"))
    cactus = (rect(42, 110, 16, 80, 8) + rect(26, 130, 12, 34, 6) + rect(26, 152, 24, 12, 6)
              + rect(62, 122, 12, 30, 6) + rect(50, 142, 24, 12, 6))
    body += group(cactus, fill="#3d9a5a")
    body += group(cactus, fill="#3d9a5a", transform="translate(236 40) scale(-0.7 0.7)")
    if big:
        body += polygon([(150, 150), (186, 110), (222, 150)], fill="#e0944a")
        body += polygon([(186, 110), (222, 150), (200, 150)], fill="#c8743a")
    body += scene_road("#fff3dc", "#c8743a")
    return scene_frame(defs, body, big)


def scene_ocean(big, rng):
    defs = [linear("sky", (0, "#54c9ff"), (1, "#c8f6ff")),
            linear("sea", (0, "#1f8fe0"), (1, "#0a3f8a"))]
    body = (rect(0, 0, 256, 256, fill="url(#sky)") + circle(70, 80, 26, fill="#fff6c0")
            + ellipse(180, 60, 34, 12, fill="#ffffff", opacity=0.9)
            + ellipse(200, 54, 22, 10, fill="#ffffff", opacity=0.9)
            + rect(0, 140, 256, 120, fill="url(#sea)")
            + ellipse(196, 142, 40, 10, fill="#f6dba6")
            + path("M196 140 Q192 110 204 90", fill="none", stroke="#8a4a1e", stroke_width=5,
                   stroke_linecap="round"))
    for a in (-60, -20, 20, 60, 100):
        r = math.radians(a - 90)
        body += path(f"M204 90 q{20 * math.cos(r):.1f} {20 * math.sin(r) - 4:.1f} "
                     f"{34 * math.cos(r):.1f} {34 * math.sin(r) + 6:.1f}", fill="none",
                     stroke="#3ddc97", stroke_width=7, stroke_linecap="round")
    for i in range(6 if big else 4):
        x, y = rng.uniform(10, 220), rng.uniform(160, 240)
        body += path(f"M{x:.0f} {y:.0f} q8 -5 16 0 q8 5 16 0", fill="none", stroke="#8fe6ff",
                     stroke_width=2.5, stroke_linecap="round")
    body += scene_road("#e9fcff", "#2a86d6")
    return scene_frame(defs, body, big)


def scene_space(big, rng):
    defs = [linear("sky", (0, "#05020f"), (1, "#2b1d63")), blur("neb", 10),
            radial("planet", (0, "#ff9acb"), (1, "#7a2aa8"), fx=0.35, fy=0.3)]
    body = rect(0, 0, 256, 256, fill="url(#sky)")
    body += ellipse(80, 110, 70, 30, fill="#54c9ff", opacity=0.35, filter="url(#neb)")
    for _ in range(60 if big else 36):
        body += circle(rng.uniform(10, 246), rng.uniform(10, 200), rng.uniform(0.8, 2.2),
                       fill="#ffffff", opacity=round(rng.uniform(0.5, 1), 2))
    body += group(
        ellipse(0, 0, 64, 14, fill="none", stroke="#ffe3a8", stroke_width=5),
        circle(0, 0, 36, fill="url(#planet)"),
        path("M-64 0 A64 14 0 0 0 64 0", fill="none", stroke="#ffe3a8", stroke_width=5),
        transform="translate(176 78) rotate(-16)")
    body += circle(52, 54, 12, fill="#d8d0e8") + circle(48, 50, 3, fill="#a8a0c0")
    body += scene_road("#c4bcff", "#5a44c9")
    return scene_frame(defs, body, big)


SCENES = {
    "icon_scene_city": scene_city,
    "icon_scene_desert": scene_desert,
    "icon_scene_ocean": scene_ocean,
    "icon_scene_space": scene_space,
}


def scene(name, big):
    return SCENES[name](big, Rng(sum(map(ord, name))))


def sprites():
    out = {}
    for names, draw in ((BALLS, ball), (ROADS, road), (SCENES, scene)):
        for name in names:
            out[name] = draw(name, False)
            out[name + "_b"] = draw(name, True)
    return out
