"""The web page's Japanese font: a font cut down to the characters the window
can draw, under a name of its own.

    subset-font.py SOURCE.ttf OUTPUT TYPED-OUTPUT TYPED-RANGE FAMILY COMMAND [ARG]...

COMMAND prints the characters as one line of UTF-8 (novelion-characters,
from the window's own tables), and with --texts those of the tables' texts
alone. The full-width forms no text has, which only a player's typing
draws, go into TYPED-OUTPUT, a font of their own that a browser fetches
only once one is drawn; TYPED-RANGE gets their code points as a CSS
unicode-range. A page carries the font it draws with, so it carries
only the glyphs it can use: a few hundred instead of the source's twelve
thousand. The source's licence forbids its name on a derived font, so every
name the font gives itself becomes FAMILY; its copyright and licence entries
stay. An OUTPUT ending in .woff2 is written as WOFF2 (Brotli inside, which
a browser unpacks itself), anything else as the source's format. Fails, naming them, when the source lacks any of the characters: the
page would draw those as empty boxes.
"""
import subprocess
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

# The name table's entries that name the font: family, full name and
# typographic family; the unique name; the PostScript name.
FAMILY_NAMES = {1, 4, 16}
UNIQUE_NAMES = {3}
POSTSCRIPT_NAMES = {6}
# OpenType's features for vertical writing.
VERTICAL_FEATURES = {'vert', 'vrt2', 'vkna', 'vkrn', 'vpal', 'valt', 'vhal', 'vjmo', 'vrtr'}


# The full-width forms of ASCII's '!' to '~'.
FULL_WIDTH_FIRST = 0xFF01
FULL_WIDTH_LAST = 0xFF5E


def printed(command):
    return set(subprocess.run(command, check=True, capture_output=True).stdout.decode('utf-8').removesuffix('\n'))


def unicode_range(characters):
    """The characters as a CSS unicode-range, runs of code points as spans."""
    spans = []
    for point in sorted(ord(c) for c in characters):
        if spans and spans[-1][1] == point - 1:
            spans[-1][1] = point
        else:
            spans.append([point, point])
    return ', '.join(f'U+{a:X}' if a == b else f'U+{a:X}-{b:X}' for a, b in spans)


def main(source, output, typed_output, typed_range, family, *command):
    every = printed(command)
    if not every:
        sys.exit(f'subset-font: {command[-1]} printed no characters')
    texts = printed([*command, '--texts'])
    # A tool that knows no --texts prints everything again: every
    # character would then be the typed face's, and its range empty.
    if not texts < every:
        sys.exit(f'subset-font: {command[-1]} --texts printed no fewer characters than without it')
    typed = sorted(c for c in every - texts if FULL_WIDTH_FIRST <= ord(c) <= FULL_WIDTH_LAST)
    if not typed:
        sys.exit('subset-font: every full-width form is in a text of the form: the page needs no typed face')
    write(source, output, family, sorted(every - set(typed)))
    write(source, typed_output, family, typed)
    with open(typed_range, 'w', encoding='utf-8') as out:
        out.write(unicode_range(typed) + '\n')


def write(source, output, family, characters):
    font = TTFont(source)
    cmap = font.getBestCmap()
    missing = [c for c in characters if ord(c) not in cmap]
    if missing:
        listed = ' '.join(f'U+{ord(c):04X} {c}' for c in missing)
        sys.exit(f'subset-font: {source} has no glyph for {len(missing)} of the window\'s characters: {listed}')

    options = subset.Options()
    # The browsers draw the page's small sizes well without the font's
    # hints, which would be a third of the download.
    options.hinting = False
    # The page writes across only: the glyphs and metrics for writing down
    # the page (the punctuation's and the long vowel mark's upright forms)
    # are never drawn, and the upright forms are a tenth of the glyphs.
    features = {record.FeatureTag for table in ('GSUB', 'GPOS') if table in font
                for record in font[table].table.FeatureList.FeatureRecord}
    options.layout_features = sorted(features - VERTICAL_FEATURES)
    options.drop_tables += ['vhea', 'vmtx', 'VORG']
    # The font keeps saying it is a Japanese one: a font picker (Qt's among
    # them) chooses fonts for ideographs by the code pages and Unicode ranges
    # a font claims, which a cut-down font would otherwise no longer claim.
    options.prune_codepage_ranges = False
    options.prune_unicode_ranges = False
    options.name_IDs = ['*']
    options.name_languages = ['*']
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=[ord(c) for c in characters])
    subsetter.subset(font)
    # A layout table left with no feature only names glyph classes.
    for table in ('GSUB', 'GPOS'):
        if table in font and not font[table].table.FeatureList.FeatureRecord:
            del font[table]
    if 'GDEF' in font and 'GSUB' not in font and 'GPOS' not in font:
        del font['GDEF']

    postscript = family.replace(' ', '')
    for record in font['name'].names:
        if record.nameID in FAMILY_NAMES:
            record.string = family
        elif record.nameID in UNIQUE_NAMES:
            record.string = f'{postscript}-subset'
        elif record.nameID in POSTSCRIPT_NAMES:
            record.string = postscript
    if output.endswith('.woff2'):
        font.flavor = 'woff2'
    font.save(output)


if __name__ == '__main__':
    if len(sys.argv) < 7:
        sys.exit(__doc__)
    main(*sys.argv[1:])
