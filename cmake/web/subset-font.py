"""The web page's Japanese font: a font cut down to the characters the window
can draw, under a name of its own.

    subset-font.py SOURCE.ttf OUTPUT FAMILY COMMAND [ARG]...

COMMAND prints the characters as one line of UTF-8 (novelion-characters,
from the window's own tables). A page carries the font it draws with, so it carries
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


def main(source, output, family, *command):
    printed = subprocess.run(command, check=True, capture_output=True).stdout.decode('utf-8')
    characters = sorted(set(printed.removesuffix('\n')))
    if not characters:
        sys.exit(f'subset-font: {command[-1]} printed no characters')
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
    if len(sys.argv) < 5:
        sys.exit(__doc__)
    main(*sys.argv[1:])
