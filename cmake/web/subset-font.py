"""Writes the part of a font that the window can show: every character of
its sources (the texts are written in them), printable ASCII, and the
full-width forms and ideographic space that a Japanese input method types
into the problem box.

    subset-font.py FONT OUTPUT SOURCE...
"""
import sys

from fontTools import subset


def main():
    font, output, *sources = sys.argv[1:]
    characters = {chr(c) for c in range(0x20, 0x7F)}
    characters |= {chr(c) for c in range(0xFF01, 0xFF5F)}
    characters.add('\u3000')
    for source in sources:
        with open(source, encoding='utf-8') as text:
            characters |= set(text.read())
    options = subset.Options()
    # Qt's rasteriser in the browser draws unhinted; the hints would only
    # add to the download.
    options.hinting = False
    # FontForge's timestamp, which the subsetter would drop with a warning.
    options.drop_tables += ['FFTM']
    options.layout_features = ['*']
    # The font keeps saying it is a Japanese one: Qt picks fallback fonts for
    # ideographs by the code pages and Unicode ranges a font claims, which
    # a cut-down font would otherwise no longer claim.
    options.prune_codepage_ranges = False
    options.prune_unicode_ranges = False
    options.name_IDs = ['*']
    loaded = subset.load_font(font, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=''.join(sorted(c for c in characters if c.isprintable() or c == '\u3000')))
    subsetter.subset(loaded)
    subset.save_font(loaded, output, options)


if __name__ == '__main__':
    main()
