#!/usr/bin/env python3
"""Says which start-up screen a captured frame shows, from its pixels, and fails unless it is
the loading screen or the pre-game screen. Usage: start-screen-check.py FILE.png

Loading: nearly all of the frame is the loading screen's dark blue, with the logo and the bar
drawn on it. Pre-game: the level behind (hardly any of that blue, many colours) and the pink
start button in the bottom quarter."""
import struct
import sys
import zlib

LOADING_BLUE = (10, 13, 28)  # the loading screen's background colour


def read_png(path):
    """Width, height and rows of (r, g, b) tuples of an 8-bit RGB or RGBA PNG file."""
    data = open(path, 'rb').read()
    if data[:8] != b'\x89PNG\r\n\x1a\n':
        sys.exit(f'{path}: not a PNG file')
    pos, compressed, header = 8, b'', None
    while pos < len(data):
        length, kind = struct.unpack('>I4s', data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b'IHDR':
            header = struct.unpack('>IIBBBBB', body)
        elif kind == b'IDAT':
            compressed += body
    width, height, depth, colour = header[:4]
    if depth != 8 or colour not in (2, 6):
        sys.exit(f'{path}: not an 8-bit RGB or RGBA picture')
    channels = 3 if colour == 2 else 4
    raw = zlib.decompress(compressed)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                guess = left + up - corner
                near = min((abs(guess - left), 0, left), (abs(guess - up), 1, up),
                           (abs(guess - corner), 2, corner))[2]
                line[i] = (line[i] + near) & 255
        rows.append([tuple(line[x:x + 3]) for x in range(0, stride, channels)])
        previous = line
    return width, height, rows


def main():
    width, height, rows = read_png(sys.argv[1])
    pixels = width * height
    blue = pink_low = 0
    colours = set()
    for y, row in enumerate(rows):
        for r, g, b in row:
            colours.add((r >> 3, g >> 3, b >> 3))
            if all(abs(c - l) <= 12 for c, l in zip((r, g, b), LOADING_BLUE)):
                blue += 1
            if y >= height * 3 // 4 and r > 200 and g < 150 and b > 150:
                pink_low += 1
    figures = (f'loading blue {blue / pixels:.1%}, start-button pink in the bottom quarter '
               f'{pink_low / pixels:.1%}, {len(colours)} colours')
    if blue >= 0.8 * pixels and len(colours) >= 50:
        print(f'the loading screen ({figures})')
    elif blue < 0.1 * pixels and pink_low >= 0.015 * pixels and len(colours) >= 100:
        print(f'the pre-game screen ({figures})')
    else:
        sys.exit(f'{sys.argv[1]}: neither the loading nor the pre-game screen ({figures})')


main()
