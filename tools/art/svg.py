"""Small helpers that build SVG text. Numbers are written with fixed rounding so the same
recipe always gives the same bytes."""

import math


def num(v):
    """A coordinate as short, stable text: at most two decimals, no trailing zeros."""
    text = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def attrs(**kw):
    parts = []
    for key, value in kw.items():
        if value is None:
            continue
        name = key.rstrip("_").replace("_", "-")
        if isinstance(value, float):
            value = num(value)
        parts.append(f'{name}="{value}"')
    return " ".join(parts)


def el(tag, body="", **kw):
    a = attrs(**kw)
    head = f"<{tag} {a}" if a else f"<{tag}"
    return f"{head}>{body}</{tag}>" if body else f"{head}/>"


def group(*children, **kw):
    return el("g", "".join(children), **kw)


def rect(x, y, w, h, r=0, **kw):
    return el("rect", x=float(x), y=float(y), width=float(w), height=float(h),
              rx=float(r) if r else None, **kw)


def circle(cx, cy, r, **kw):
    return el("circle", cx=float(cx), cy=float(cy), r=float(r), **kw)


def ellipse(cx, cy, rx, ry, **kw):
    return el("ellipse", cx=float(cx), cy=float(cy), rx=float(rx), ry=float(ry), **kw)


def path(d, **kw):
    return el("path", d=d, **kw)


def line(x1, y1, x2, y2, **kw):
    return el("line", x1=float(x1), y1=float(y1), x2=float(x2), y2=float(y2), **kw)


def poly_d(points, closed=True):
    """Path data through the points."""
    head, *rest = points
    d = f"M{num(head[0])} {num(head[1])}" + "".join(f"L{num(x)} {num(y)}" for x, y in rest)
    return d + ("Z" if closed else "")


def polygon(points, **kw):
    return path(poly_d(points), **kw)


def polyline(points, **kw):
    return path(poly_d(points, closed=False), fill="none", **kw)


def rounded_poly_d(points, radius):
    """A closed path through the points with every corner rounded by a quadratic curve."""
    n = len(points)
    d = []
    for i in range(n):
        px, py = points[i - 1]
        cx, cy = points[i]
        nx, ny = points[(i + 1) % n]
        l1 = math.hypot(cx - px, cy - py)
        l2 = math.hypot(nx - cx, ny - cy)
        r = min(radius, l1 / 2, l2 / 2)
        ax, ay = cx + (px - cx) * r / l1, cy + (py - cy) * r / l1
        bx, by = cx + (nx - cx) * r / l2, cy + (ny - cy) * r / l2
        d.append(("M" if i == 0 else "L") + f"{num(ax)} {num(ay)}")
        d.append(f"Q{num(cx)} {num(cy)} {num(bx)} {num(by)}")
    return "".join(d) + "Z"


def star_points(cx, cy, outer, inner, count=5, rotation=-90.0):
    pts = []
    for i in range(count * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(rotation + i * 180.0 / count)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def glint(cx, cy, r, colour="#ffffff", opacity=1.0):
    """A four-pointed sparkle."""
    return polygon(star_points(cx, cy, r, r * 0.25, 4), fill=colour, opacity=float(opacity))


def stops(*pairs):
    """Gradient stops from (offset, colour) or (offset, colour, opacity) tuples."""
    out = []
    for p in pairs:
        offset, colour = p[0], p[1]
        opacity = p[2] if len(p) > 2 else None
        out.append(el("stop", offset=float(offset), stop_color=colour,
                      stop_opacity=float(opacity) if opacity is not None else None))
    return "".join(out)


def linear(gid, *pairs, x1=0.0, y1=0.0, x2=0.0, y2=1.0, user=False):
    units = "userSpaceOnUse" if user else None
    return el("linearGradient", stops(*pairs), id=gid, x1=float(x1), y1=float(y1),
              x2=float(x2), y2=float(y2), gradientUnits=units)


def radial(gid, *pairs, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, user=False):
    units = "userSpaceOnUse" if user else None
    return el("radialGradient", stops(*pairs), id=gid, cx=float(cx), cy=float(cy), r=float(r),
              fx=float(fx) if fx is not None else None,
              fy=float(fy) if fy is not None else None, gradientUnits=units)


def blur(fid, deviation):
    return el("filter", el("feGaussianBlur", stdDeviation=float(deviation)), id=fid,
              x="-50%", y="-50%", width="200%", height="200%")


def clip(cid, *shapes):
    return el("clipPath", "".join(shapes), id=cid)


def document(width, height, defs, body, view=None):
    vw, vh = view if view else (width, height)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {num(vw)} {num(vh)}">\n'
            f"<defs>{''.join(defs)}</defs>\n{body}\n</svg>\n")


class Rng:
    """A tiny linear congruential generator: the same seed gives the same art on every
    Python version."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF

    def next(self):
        self.state = (self.state * 1664525 + 1013904223) & 0xFFFFFFFF
        return self.state / 4294967296.0

    def uniform(self, lo, hi):
        return lo + (hi - lo) * self.next()

    def pick(self, items):
        return items[int(self.next() * len(items)) % len(items)]
