"""Every box of one form picture where another has it, to the pixel.

    same_boxes.py REFERENCE.rgb SHOT.rgb WIDTH HEIGHT PLACES SCALE

Both pictures are raw 8-bit RGB of WIDTH x HEIGHT pixels (the form's client
area at SCALE); PLACES is novelion-places' output, in pixels at scale 1, which
SCALE turns into the pictures' pixels as both programs scale a place: each of
its left, top, width and height rounded half up. Within every box
(Picture...), a pixel of one of the game's colours must be the same colour
in both pictures, and a pixel of any other colour (the system's: the
background, a sunken edge) must be of no game colour in the other either:
so every coloured box, line and cell lies exactly where the reference has it,
while each system keeps its own greys. The picture's round dots are smoothed
in one picture and not in the other, so on their rims (a pixel beside another
colour in the reference) a game colour may meet any colour near it.
Prints each box that differs and how; exits 1 if any does.
"""
import sys

GAME = {
    0xFF0000, 0x0000FF, 0xFFFF00, 0x00FF00, 0xFF8000, 0xC000C0,  # the palette
    0xC0C0C0,  # an empty cell, the plain lines
    0x808000, 0xC0FFC0,  # the frame, the highlighted lines
}


def load(path, width, height):
    data = open(path, 'rb').read()
    if len(data) != width * height * 3:
        sys.exit(f'{path}: {len(data)} bytes, not {width} x {height} RGB')
    return data


def main():
    ref_path, shot_path, width, height, places_path, scale = sys.argv[1:7]
    width, height, scale = int(width), int(height), float(scale)
    ref, shot = load(ref_path, width, height), load(shot_path, width, height)

    def at(image, x, y):
        i = (y * width + x) * 3
        return image[i] << 16 | image[i + 1] << 8 | image[i + 2]

    def near(p, q):
        return all(abs((p >> s & 255) - (q >> s & 255)) <= 64 for s in (16, 8, 0))

    def rim(x, y):
        c = at(ref, x, y)
        return any(0 <= x + dx < width and 0 <= y + dy < height and at(ref, x + dx, y + dy) != c
                   for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))

    scaled = lambda v: int(v * scale + 0.5)
    faults = 0
    checked = 0
    for line in open(places_path):
        name, *numbers = line.split()
        if not name.startswith('Picture'):
            continue
        left, top, w, h = (scaled(int(n)) for n in numbers)
        wrong = 0
        for y in range(top, min(top + h, height)):
            for x in range(left, min(left + w, width)):
                p, q = at(ref, x, y), at(shot, x, y)
                if p in GAME or q in GAME:
                    if p == q or (name == 'Picture4' and rim(x, y) and near(p, q)):
                        continue
                    wrong += 1
        checked += 1
        if wrong:
            faults += 1
            print(f'{name}: {wrong} pixels differ')
    print(f'{checked} boxes compared, {faults} differ')
    sys.exit(1 if faults or not checked else 0)


main()
