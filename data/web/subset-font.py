#!/usr/bin/python3
"""The web page's Japanese font: a font cut down to the characters the window
can draw, under a name of its own.

    subset-font.py SOURCE.ttf CHARACTERS.txt OUTPUT.ttf FAMILY

CHARACTERS.txt holds the characters as UTF-8 (novelion-characters prints
them). A page carries the font it draws with, so it carries only the glyphs
it can use: a few hundred instead of the source's twelve thousand. The
source's licence forbids its own name on a derived font, so every name the
font gives itself is replaced by FAMILY; its copyright and licence entries
stay as they are. Fails, naming them, when the source lacks any of the
characters: the page would draw those as empty boxes.
"""

import sys

from fontTools import subset
from fontTools.ttLib import TTFont

# The name table's entries that name the font: family, subfamily-qualified
# unique name, full name, PostScript name, and the typographic family.
FAMILY_NAMES = {1, 4, 16}
UNIQUE_NAMES = {3}
POSTSCRIPT_NAMES = {6}


def main(source, characters_file, output, family):
    with open(characters_file, encoding="utf-8") as f:
        characters = f.read()
    wanted = sorted(set(characters))

    font = TTFont(source)
    cmap = font.getBestCmap()
    missing = [c for c in wanted if ord(c) not in cmap]
    if missing:
        listed = " ".join(f"U+{ord(c):04X} {c}" for c in missing)
        sys.exit(f"subset-font: {source} has no glyph for {len(missing)} of the window's characters: {listed}")

    options = subset.Options()
    # Proportional widths and the rest of the layout tables, as the desktop
    # font draws them; the glyphs keep their hinting, so the page's texts
    # are drawn as the desktop's are.
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=[ord(c) for c in wanted])
    subsetter.subset(font)

    postscript = family.replace(" ", "")
    for record in font["name"].names:
        if record.nameID in FAMILY_NAMES:
            record.string = family
        elif record.nameID in UNIQUE_NAMES:
            record.string = f"{postscript}-subset"
        elif record.nameID in POSTSCRIPT_NAMES:
            record.string = postscript
    # Typographic subfamily, where the source has one, is "Regular" already;
    # the plain subfamily (2) is left as the source gives it.
    font.save(output)


if __name__ == "__main__":
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    main(*sys.argv[1:])
