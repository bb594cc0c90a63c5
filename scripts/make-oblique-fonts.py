#!/usr/bin/python3
"""Derives the slanted Outfit faces the report needs from the upright ones.

Outfit ships no italic. The report's italic runs use a mechanical oblique: every glyph outline is
skewed by 12 degrees, and the face is renamed ("Outfit Oblique") and flagged as italic so that
font matching finds it as the italic of its weight. Run once from the repository root; the
results are committed:

    scripts/make-oblique-fonts.py
"""
import math
import pathlib

from fontTools.ttLib import TTFont

FONTS = pathlib.Path(__file__).resolve().parent.parent / "assets" / "fonts"
ANGLE = 12.0
FAMILY = "Outfit Oblique"
FACES = [
    # source, target, style name, postscript suffix
    ("Outfit-Regular.ttf", "Outfit-Oblique.ttf", "Italic", "Regular"),
    ("Outfit-Bold.ttf", "Outfit-BoldOblique.ttf", "Bold Italic", "Bold"),
]


def skew_glyphs(font, slant):
    glyf = font["glyf"]
    hmtx = font["hmtx"]
    for name in font.getGlyphOrder():
        glyph = glyf[name]
        if glyph.isComposite():
            for component in glyph.components:
                component.x = round(component.x + component.y * slant)
        elif glyph.numberOfContours > 0:
            coords = glyph.coordinates
            for i, (x, y) in enumerate(coords):
                coords[i] = (round(x + y * slant), y)
    for name in font.getGlyphOrder():
        glyph = glyf[name]
        glyph.recalcBounds(glyf)
        advance, _ = hmtx[name]
        hmtx[name] = (advance, getattr(glyph, "xMin", 0))


def rename(font, style, suffix):
    bold = "Bold" in style
    full = FAMILY + (" Bold" if bold else "")
    postscript = FAMILY.replace(" ", "") + "-" + suffix
    names = font["name"]
    for record in list(names.names):
        if record.nameID in (16, 17, 25):
            names.removeNames(nameID=record.nameID)
    names.setName(FAMILY, 1, 3, 1, 0x409)
    names.setName(style, 2, 3, 1, 0x409)
    names.setName("1.100;derived;" + postscript, 3, 3, 1, 0x409)
    names.setName(full, 4, 3, 1, 0x409)
    names.setName(postscript, 6, 3, 1, 0x409)


def flag_italic(font, slant_degrees):
    os2 = font["OS/2"]
    os2.fsSelection = (os2.fsSelection | 0x01) & ~0x40  # ITALIC on, REGULAR off
    font["head"].macStyle |= 0x02
    font["post"].italicAngle = -slant_degrees
    hhea = font["hhea"]
    hhea.caretSlopeRise = 1000
    hhea.caretSlopeRun = round(1000 * math.tan(math.radians(slant_degrees)))


def main():
    slant = math.tan(math.radians(ANGLE))
    for source, target, style, suffix in FACES:
        font = TTFont(FONTS / source)
        if "STAT" in font:  # describes the upright design space only
            del font["STAT"]
        skew_glyphs(font, slant)
        rename(font, style, suffix)
        flag_italic(font, ANGLE)
        font.save(FONTS / target)
        print("wrote", target)


if __name__ == "__main__":
    main()
