#!/usr/bin/python3
"""Prepares the report's fallback faces from the npm font packages they come from.

The report prints Latin and Arabic in Outfit, Fraunces, Tajawal and Amiri (Amiri also has the
Persian and Urdu letters and their joining forms); every other script a practitioner may type
(Greek, Cyrillic, Devanagari, Vietnamese, symbols, Chinese, Japanese and Korean names) comes from
the Noto faces made here:

- Noto Sans Regular and Bold (Latin, Greek, Cyrillic and Devanagari, super- and subscripts) and
  Noto Serif SemiBold (the headings' serif): copied as they are, only renamed.
- Noto Sans Math, cut down to the arrows, operators and shapes of the Basic Multilingual Plane.
- Noto Sans CJK Report: the ideographs of GB 2312, JIS X 0208 and Big5 level 1, kana and CJK
  punctuation from Noto Sans SC, and the Hangul syllables of KS X 1001 from Noto Sans KR, in one
  face of about 4 MB instead of two of 10 and 6 MB.

Every face is renamed (family "... Report") so that it never mixes with a Noto face installed on
the system under the same name. None of these fonts has a reserved font name but "Source" (the
CJK faces), which the new names do not use. Run once from the repository root with the unpacked
packages (`npm pack @expo-google-fonts/NAME`, then `tar xzf` each into a folder named NAME) in
one folder; the results are committed:

    scripts/make-fallback-fonts.py PACKAGES_FOLDER
"""
import pathlib
import sys

from fontTools import subset
from fontTools.merge import Merger
from fontTools.ttLib import TTFont

FONTS = pathlib.Path(__file__).resolve().parent.parent / "assets" / "fonts"

# package, file in the package, target, family, style
COPIES = [
    ("noto-sans", "400Regular/NotoSans_400Regular.ttf", "NotoSans-Regular.ttf",
     "Noto Sans Report", "Regular"),
    ("noto-sans", "700Bold/NotoSans_700Bold.ttf", "NotoSans-Bold.ttf",
     "Noto Sans Report", "Bold"),
    ("noto-serif", "600SemiBold/NotoSerif_600SemiBold.ttf", "NotoSerif-SemiBold.ttf",
     "Noto Serif Report", "SemiBold"),
]

MATH_RANGES = [(0x2190, 0x23FF), (0x25A0, 0x25FF), (0x27C0, 0x27FF), (0x2900, 0x2BFF)]


def rename(font, family, style):
    postscript = family.replace(" ", "") + "-" + style.replace(" ", "")
    names = font["name"]
    for record in list(names.names):
        if record.nameID in (3, 16, 17, 21, 22, 25):
            names.removeNames(nameID=record.nameID)
    for platform, encoding, language in ((3, 1, 0x409), (1, 0, 0)):
        names.setName(family, 1, platform, encoding, language)
        names.setName(style, 2, platform, encoding, language)
        names.setName(postscript, 3, platform, encoding, language)
        names.setName(family if style == "Regular" else family + " " + style, 4, platform,
                      encoding, language)
        names.setName(postscript, 6, platform, encoding, language)


def subset_font(path, unicodes, keep_layout):
    options = subset.Options()
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.glyph_names = False
    options.drop_tables += ["MATH"]  # math layout is not used; its variants are most glyphs
    if not keep_layout:
        options.drop_tables += ["GSUB", "GPOS", "GDEF", "BASE", "STAT", "vhea", "vmtx"]
        options.layout_features = []
    font = TTFont(path)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=unicodes)
    subsetter.subset(font)
    return font


def codec_characters(codec, leads, trails):
    characters = set()
    for lead in leads:
        for trail in trails:
            try:
                text = bytes([lead, trail]).decode(codec)
            except UnicodeDecodeError:
                continue
            if len(text) == 1:
                characters.add(ord(text))
    return characters


def is_ideograph(c):
    return 0x3400 <= c <= 0x4DBF or 0x4E00 <= c <= 0x9FFF or 0xF900 <= c <= 0xFAFF


def cjk_characters():
    euc = range(0xA1, 0xFF)
    big5_trails = list(range(0x40, 0x7F)) + list(range(0xA1, 0xFF))
    ideographs = {
        c
        for c in codec_characters("gb2312", euc, euc)
        | codec_characters("euc_jp", euc, euc)
        | codec_characters("big5", range(0xA4, 0xC7), big5_trails)  # level 1
        if is_ideograph(c)
    }
    kana_and_punctuation = (set(range(0x3000, 0x3040)) | set(range(0x3041, 0x3100))
                            | set(range(0x31F0, 0x3200)) | set(range(0xFF01, 0xFFEF)))
    hangul = {c for c in codec_characters("euc_kr", euc, euc) if 0xAC00 <= c <= 0xD7A3}
    hangul |= set(range(0x3131, 0x318F))  # compatibility jamo
    return ideographs | kana_and_punctuation, hangul


def make_cjk(packages):
    han_kana, hangul = cjk_characters()
    pieces = []
    for package, name, characters in (
        ("noto-sans-sc", "NotoSansSC_400Regular.ttf", han_kana),
        ("noto-sans-kr", "NotoSansKR_400Regular.ttf", hangul),
    ):
        font = subset_font(packages / package / "package" / "400Regular" / name, characters,
                           keep_layout=False)
        piece = FONTS / ("cjk-piece-" + package + ".ttf")
        font.save(piece)
        pieces.append(piece)
    merged = Merger().merge([str(p) for p in pieces])
    for piece in pieces:
        piece.unlink()
    rename(merged, "Noto Sans CJK Report", "Regular")
    merged.save(FONTS / "NotoSansCJK-Regular.ttf")


def main():
    packages = pathlib.Path(sys.argv[1])
    for package, source, target, family, style in COPIES:
        font = TTFont(packages / package / "package" / source)
        rename(font, family, style)
        font.save(FONTS / target)
    math = set()
    for first, last in MATH_RANGES:
        math |= set(range(first, last + 1))
    font = subset_font(packages / "noto-sans-math" / "package" / "400Regular" /
                       "NotoSansMath_400Regular.ttf", math, keep_layout=True)
    rename(font, "Noto Sans Math Report", "Regular")
    font.save(FONTS / "NotoSansMath-Regular.ttf")
    make_cjk(packages)


if __name__ == "__main__":
    main()
