#!/usr/bin/env python3
"""Draws the ribbon's theme pictures (ids 101-142 of BLACK, BLUE and SILVER) as PNG files.

Run from this folder: python3 generate_themes.py. Only the standard library is used; the
pictures are committed, so the build does not run this script.
"""

import os
import struct
import zlib

# Picture sizes (width, height) by id; the same in every theme.
SIZES = {
    101: (11, 142), 102: (7, 142), 103: (7, 142),
    104: (40, 23), 105: (40, 23), 106: (40, 23), 107: (40, 23), 108: (40, 23), 109: (40, 23),
    110: (49, 45), 111: (49, 45), 112: (49, 45),
    113: (18, 26), 114: (13, 26), 115: (15, 26), 116: (15, 26), 117: (22, 26),
    118: (15, 14), 119: (15, 14), 120: (15, 14),
    121: (4, 89), 122: (5, 89), 123: (5, 89), 124: (4, 89), 125: (4, 89), 126: (5, 89),
    127: (10, 24), 128: (18, 24), 129: (10, 24), 130: (10, 24), 131: (37, 24), 132: (10, 24),
    133: (5, 4), 134: (5, 4),
    135: (3, 66), 136: (49, 66), 137: (3, 66), 138: (3, 66), 139: (49, 66), 140: (3, 66),
    141: (40, 23), 142: (40, 23),
}

# Colours of each theme as (r, g, b).
THEMES = {
    "BLACK": dict(band_top=(83, 83, 83), band_bottom=(30, 30, 30), bar=(17, 17, 17),
                  body_top=(78, 78, 78), body_bottom=(52, 52, 52), edge=(20, 20, 20),
                  tab_top=(235, 235, 235), tab_bottom=(200, 200, 200), hover=(120, 120, 120),
                  cat_top=(70, 70, 70), cat_bottom=(45, 45, 45), cat_on=(95, 95, 95),
                  frame=(110, 110, 110), button_hover=(255, 214, 120), button_pressed=(250, 160, 60),
                  glyph=(230, 230, 230), orb=(40, 40, 40), orb_glow=(255, 190, 80), close=(200, 60, 50)),
    "BLUE": dict(band_top=(219, 232, 249), band_bottom=(191, 213, 240), bar=(191, 219, 255),
                 body_top=(222, 236, 254), body_bottom=(199, 220, 246), edge=(141, 178, 227),
                 tab_top=(250, 252, 255), tab_bottom=(222, 236, 254), hover=(236, 244, 255),
                 cat_top=(218, 233, 252), cat_bottom=(193, 217, 241), cat_on=(235, 243, 254),
                 frame=(141, 178, 227), button_hover=(255, 231, 150), button_pressed=(251, 181, 91),
                 glyph=(21, 66, 139), orb=(52, 104, 178), orb_glow=(255, 214, 120), close=(212, 72, 52)),
    "SILVER": dict(band_top=(237, 239, 242), band_bottom=(208, 212, 218), bar=(218, 221, 226),
                   body_top=(240, 241, 243), body_bottom=(215, 218, 223), edge=(160, 165, 173),
                   tab_top=(255, 255, 255), tab_bottom=(236, 238, 241), hover=(246, 247, 249),
                   cat_top=(235, 237, 240), cat_bottom=(212, 216, 222), cat_on=(246, 247, 249),
                   frame=(160, 165, 173), button_hover=(255, 231, 150), button_pressed=(251, 181, 91),
                   glyph=(92, 98, 106), orb=(120, 128, 140), orb_glow=(255, 214, 120), close=(212, 72, 52)),
}


def mix(a, b, t):
    return tuple(round(a[i] + (b[i] - a[i]) * t) for i in range(3))


class Canvas:
    def __init__(self, width, height, fill=(0, 0, 0)):
        self.w, self.h = width, height
        self.px = [[fill] * width for _ in range(height)]

    def put(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = c

    def rect(self, x0, y0, x1, y1, c):
        for y in range(max(0, y0), min(self.h, y1)):
            for x in range(max(0, x0), min(self.w, x1)):
                self.px[y][x] = c

    def vgradient(self, top, bottom, y0=0, y1=None):
        y1 = self.h if y1 is None else y1
        for y in range(y0, y1):
            t = (y - y0) / max(1, y1 - y0 - 1)
            self.rect(0, y, self.w, y + 1, mix(top, bottom, t))

    def png(self):
        raw = b"".join(b"\0" + bytes(v for p in row for v in p) for row in self.px)

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

        header = struct.pack(">IIBBBBB", self.w, self.h, 8, 2, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def background(c, t, width):
    """The ribbon band: dark title bar (26 px), tab row, then the category band."""
    c.rect(0, 0, width, 26, t["bar"])
    c.vgradient(t["band_top"], t["band_bottom"], 26, 50)
    c.vgradient(t["body_top"], t["body_bottom"], 50, c.h)
    c.rect(0, c.h - 1, width, c.h, t["edge"])


def window_button(c, t, kind, hover):
    back = (t["close"] if kind == "close" else t["hover"]) if hover else t["bar"]
    c.rect(0, 0, c.w, c.h, back)
    g = (255, 255, 255) if hover and kind == "close" else t["glyph"]
    cx, cy = c.w // 2, c.h // 2
    if kind == "min":
        c.rect(cx - 5, cy + 3, cx + 5, cy + 5, g)
    elif kind == "max":
        c.rect(cx - 5, cy - 5, cx + 5, cy - 3, g)
        c.rect(cx - 5, cy - 5, cx - 4, cy + 5, g)
        c.rect(cx + 4, cy - 5, cx + 5, cy + 5, g)
        c.rect(cx - 5, cy + 4, cx + 5, cy + 5, g)
    elif kind == "restore":
        # A window in front of another: the back one's top and right edges peek out.
        c.rect(cx - 3, cy - 5, cx + 5, cy - 4, g)
        c.rect(cx + 4, cy - 5, cx + 5, cy + 3, g)
        c.rect(cx - 5, cy - 2, cx + 3, cy, g)
        c.rect(cx - 5, cy - 2, cx - 4, cy + 5, g)
        c.rect(cx + 2, cy - 2, cx + 3, cy + 5, g)
        c.rect(cx - 5, cy + 4, cx + 3, cy + 5, g)
    else:
        for d in range(-4, 5):
            c.put(cx + d, cy + d, g)
            c.put(cx + d + 1, cy + d, g)
            c.put(cx - d, cy + d, g)
            c.put(cx - d + 1, cy + d, g)


def orb(c, t, state):
    c.rect(0, 0, c.w, c.h, t["bar"])
    ring = {0: t["orb"], 1: mix(t["orb"], t["orb_glow"], 0.5), 2: t["orb_glow"]}[state]
    cx, cy, r = c.w / 2 - 0.5, c.h / 2 - 0.5, min(c.w, c.h) / 2 - 1
    for y in range(c.h):
        for x in range(c.w):
            d = ((x - cx) ** 2 + (y - cy) ** 2) ** 0.5
            if d <= r:
                c.put(x, y, mix(ring, (255, 255, 255), max(0.0, (cy - y) / (2 * r)) * 0.6))


def arrow(c, colour, top):
    """A small downward triangle, 5 wide, centred horizontally."""
    cx = c.w // 2
    for row in range(3):
        c.rect(cx - 2 + row, top + row, cx + 3 - row, top + row + 1, colour)


def frame(c, t, fill_top, fill_bottom, edge, left, right):
    c.vgradient(fill_top, fill_bottom)
    c.rect(0, 0, c.w, 1, edge)
    c.rect(0, c.h - 1, c.w, c.h, edge)
    if left:
        c.rect(0, 0, 1, c.h, edge)
    if right:
        c.rect(c.w - 1, 0, c.w, c.h, edge)


def draw(theme, pid):
    t = THEMES[theme]
    w, h = SIZES[pid]
    c = Canvas(w, h)
    if pid in (101, 102, 103):
        background(c, t, w)
        if pid != 101:
            c.rect(0 if pid == 102 else w - 1, 26, 1 if pid == 102 else w, h, t["edge"])
    elif 104 <= pid <= 109:
        window_button(c, t, ("min", "max", "close")[(pid - 104) // 2], (pid - 104) % 2 == 1)
    elif pid in (141, 142):
        window_button(c, t, "restore", pid == 142)
    elif 110 <= pid <= 112:
        orb(c, t, pid - 110)
    elif pid in (113, 114):
        c.vgradient(mix(t["bar"], t["hover"], 0.5), t["bar"])
        c.rect(0, 0, w, 1, t["edge"])
        c.rect(0, h - 1, w, h, t["edge"])
        if pid == 114:
            for y in range(h):
                c.rect(w - 1 - y // 4, y, w, y + 1, t["bar"])
    elif pid in (115, 116):
        c.rect(0, 0, w, h, t["hover"] if pid == 116 else t["bar"])
        c.rect(4, 9, 11, 10, t["glyph"])
        arrow(c, t["glyph"], 12)
    elif pid == 117:
        frame(c, t, t["button_hover"], t["button_pressed"], t["frame"], True, True)
    elif 118 <= pid <= 120:
        back = {118: t["cat_bottom"], 119: t["cat_on"], 120: t["button_hover"]}[pid]
        c.rect(0, 0, w, h, back)
        c.rect(3, 3, 10, 4, t["glyph"])
        c.rect(3, 3, 4, 10, t["glyph"])
        for d in range(5):
            c.put(7 + d, 7 + d, t["glyph"])
    elif 121 <= pid <= 126:
        on = pid >= 124
        top = t["cat_on"] if on else t["cat_top"]
        frame(c, t, top, t["cat_bottom"], t["frame"], pid in (121, 124), pid in (123, 126))
        c.rect(0, h - 19, w, h - 18, t["frame"])
    elif 127 <= pid <= 132:
        hover = pid >= 130
        top = t["hover"] if hover else t["tab_top"]
        bottom = t["band_bottom"] if hover else t["tab_bottom"]
        c.vgradient(top, bottom)
        c.rect(0, 0, w, 1, t["frame"])
        if pid in (127, 130):
            c.rect(0, 0, 1, h, t["frame"])
        if pid in (129, 132):
            c.rect(w - 1, 0, w, h, t["frame"])
    elif pid in (133, 134):
        c.rect(0, 0, w, h, t["button_hover"] if pid == 134 else t["body_bottom"])
        arrow(c, t["glyph"], 0)
    else:
        pressed = pid <= 137
        fill = t["button_pressed"] if pressed else t["button_hover"]
        frame(c, t, mix(fill, (255, 255, 255), 0.45), fill, t["frame"], pid in (135, 138),
              pid in (137, 140))
    return c.png()


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    for theme in THEMES:
        folder = os.path.join(here, theme)
        os.makedirs(folder, exist_ok=True)
        for pid in SIZES:
            with open(os.path.join(folder, f"{pid}.png"), "wb") as out:
                out.write(draw(theme, pid))


if __name__ == "__main__":
    main()
