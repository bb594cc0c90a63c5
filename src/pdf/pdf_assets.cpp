#include "pdf/pdf_assets.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <QFile>
#include <QFontDatabase>
#include <QHash>
#include <QMutex>
#include <QRawFont>
#include <QtEndian>
#include <future>
#include <vector>

#include "models/app_error.h"

namespace {

QByteArray readAsset(const QString& resource, const QString& name) {
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly)) {
        throw AppError(QStringLiteral("The report asset ") + name +
                       QStringLiteral(" could not be read"));
    }
    return file.readAll();
}

// Qt's font database is process-wide; a face registered once stays registered. Loading the
// assets again (a second window, tests) reuses the family the first registration returned. The
// fonts are compiled in, so the asset's name stands for its bytes.
QString registerFont(const QString& name, const QByteArray& bytes) {
    static QMutex mutex;
    static QHash<QString, QString> families;
    QMutexLocker lock(&mutex);
    auto it = families.constFind(name);
    if (it != families.constEnd()) {
        return *it;
    }
    const int id = QFontDatabase::addApplicationFontFromData(bytes);
    const QStringList names = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
    if (names.isEmpty()) {
        return QString();
    }
    families.insert(name, names.first());
    return names.first();
}

// Latin ligature glyphs ("tt", "ff", "fi" in Outfit and Fraunces) have no character of their
// own: text copied or extracted from the PDF would lose letters. Qt 6.4 cannot switch single
// OpenType features off, so the Latin faces are registered with their ligature features
// renamed to tags no shaper asks for. Kerning and every other feature stay; the Arabic faces,
// whose ligatures are required, are left alone. The tables keep their size, so nothing moves.
QByteArray withoutLigatures(QByteArray font) {
    const auto u16 = [&](qsizetype at) {
        return at + 2 <= font.size() ? qFromBigEndian<quint16>(font.constData() + at) : 0;
    };
    const auto u32 = [&](qsizetype at) {
        return at + 4 <= font.size() ? qFromBigEndian<quint32>(font.constData() + at) : 0;
    };
    const int tables = u16(4);
    for (int i = 0; i < tables; ++i) {
        const qsizetype record = 12 + 16 * i;
        if (font.mid(record, 4) != "GSUB") {
            continue;
        }
        const qsizetype gsub = u32(record + 8);
        const qsizetype features = gsub + u16(gsub + 6);
        const int count = u16(features);
        for (int f = 0; f < count; ++f) {
            const qsizetype tag = features + 2 + 6 * f;
            const QByteArray name = font.mid(tag, 4);
            if (name == "liga" || name == "dlig" || name == "clig" || name == "hlig") {
                font.replace(tag, 1, "z");  // "liga" -> "ziga": unknown, never applied
            }
        }
    }
    return font;
}

// The characters of the Basic Multilingual Plane that the font's Unicode character map gives a
// glyph. FreeType walks the map itself: asking for each of the 65536 characters in turn took most
// of the time of loading the fonts.
std::shared_ptr<const QBitArray> coverageOf(const QByteArray& bytes) {
    auto bits = std::make_shared<QBitArray>(0x10000);
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    if (FT_Init_FreeType(&library) == 0 &&
        FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(bytes.constData()),
                           FT_Long(bytes.size()), 0, &face) == 0 &&
        FT_Select_Charmap(face, FT_ENCODING_UNICODE) == 0) {
        FT_UInt glyph = 0;
        for (FT_ULong c = FT_Get_First_Char(face, &glyph); glyph != 0 && c < 0x10000;
             c = FT_Get_Next_Char(face, c, &glyph)) {
            bits->setBit(int(c));
        }
    }
    // Qt prints a tab with the space's glyph.
    if (bits->testBit(' ')) {
        bits->setBit('\t');
    }
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    return bits;
}

// A font read and parsed, not yet registered.
struct ReadFont {
    QString name;
    QByteArray bytes;
    Face face;
};

ReadFont readFont(const QString& name, bool latin) {
    QByteArray bytes = readAsset(QStringLiteral(":/fonts/") + name + QStringLiteral(".ttf"),
                                 QStringLiteral("assets/fonts/") + name + QStringLiteral(".ttf"));
    if (latin) {
        bytes = withoutLigatures(std::move(bytes));
    }
    Face face = PdfAssets::parseFace(bytes, QString());
    return {name, std::move(bytes), std::move(face)};
}

Face registered(ReadFont font) {
    font.face.family = registerFont(font.name, font.bytes);
    if (font.face.family.isEmpty()) {
        throw AppError(QStringLiteral("The report font assets/fonts/") + font.name +
                       QStringLiteral(".ttf could not be loaded"));
    }
    return font.face;
}

}  // namespace

Face PdfAssets::parseFace(const QByteArray& bytes, const QString& family) {
    const QRawFont raw(bytes, 10);
    const QByteArray head = raw.isValid() ? raw.fontTable("head") : QByteArray();
    const QByteArray hhea = raw.isValid() ? raw.fontTable("hhea") : QByteArray();
    const QByteArray os2 = raw.isValid() ? raw.fontTable("OS/2") : QByteArray();
    if (head.size() < 20 || hhea.size() < 8 || os2.size() < 64) {
        throw AppError(QStringLiteral("The data is not a TrueType font"));
    }
    const auto* h = reinterpret_cast<const uchar*>(head.constData());
    const auto* hh = reinterpret_cast<const uchar*>(hhea.constData());
    const int unitsPerEm = qFromBigEndian<quint16>(h + 18);
    const int ascent = qFromBigEndian<qint16>(hh + 4);
    const int descent = qFromBigEndian<qint16>(hh + 6);
    // Weight class and italic flag as the font states them; Qt's font database reads the same.
    const auto* o = reinterpret_cast<const uchar*>(os2.constData());
    const int weightClass = qFromBigEndian<quint16>(o + 4);
    const bool italic = qFromBigEndian<quint16>(o + 62) & 0x1;
    if (unitsPerEm <= 0) {
        throw AppError(QStringLiteral("The data is not a TrueType font"));
    }
    Face face;
    face.family = family;
    face.weight = QFont::Weight(qBound(1, weightClass, 1000));
    face.style = italic ? QFont::StyleItalic : QFont::StyleNormal;
    face.lineRatio = qreal(ascent - descent) / unitsPerEm;
    face.ascentRatio = qreal(ascent) / unitsPerEm;
    face.coverage = coverageOf(bytes);
    return face;
}

std::shared_ptr<const PdfAssets> PdfAssets::load() {
    struct FontAsset {
        Face PdfAssets::*face;
        const char* name;
        bool latin;
    };
    static constexpr FontAsset kFonts[] = {
        {&PdfAssets::outfitRegular, "Outfit-Regular", true},
        {&PdfAssets::outfitSemiBold, "Outfit-SemiBold", true},
        {&PdfAssets::outfitBold, "Outfit-Bold", true},
        {&PdfAssets::outfitOblique, "Outfit-Oblique", true},
        {&PdfAssets::outfitBoldOblique, "Outfit-BoldOblique", true},
        {&PdfAssets::frauncesSemiBold, "Fraunces-SemiBold", true},
        {&PdfAssets::tajawalRegular, "Tajawal-Regular", false},
        {&PdfAssets::tajawalBold, "Tajawal-Bold", false},
        {&PdfAssets::amiriRegular, "Amiri-Regular", false},
        {&PdfAssets::notoSansRegular, "NotoSans-Regular", true},
        {&PdfAssets::notoSansBold, "NotoSans-Bold", true},
        {&PdfAssets::notoSerifSemiBold, "NotoSerif-SemiBold", true},
        {&PdfAssets::notoSansMath, "NotoSansMath-Regular", false},
        {&PdfAssets::notoSansCjk, "NotoSansCJK-Regular", false},
    };
    // Reading and parsing the fonts is most of the start-up's wait: each on a thread of its own,
    // while this one reads the images. They are registered in this order, one after another,
    // so that every PDF names its fonts the same way.
    std::vector<std::future<ReadFont>> fonts;
    for (const FontAsset& font : kFonts) {
        fonts.push_back(std::async(std::launch::async, [font] {
            return readFont(QString::fromLatin1(font.name), font.latin);
        }));
    }
    auto assets = std::make_shared<PdfAssets>();
    assets->logo = PdfImage::fromData(
        readAsset(QStringLiteral(":/images/logo.jpg"), QStringLiteral("assets/images/logo.jpg")));
    if (assets->logo.isNull()) {
        throw AppError(QStringLiteral("The report asset assets/images/logo.jpg is not an image"));
    }
    assets->defaultSignature = readAsset(QStringLiteral(":/images/signature.png"),
                                         QStringLiteral("assets/images/signature.png"));
    assets->clinic = ClinicProfile::buildDefaults();
    for (size_t i = 0; i < fonts.size(); ++i) {
        (*assets).*kFonts[i].face = registered(fonts[i].get());
    }
    return assets;
}

std::shared_ptr<const PdfAssets> PdfAssets::forClinic(const ClinicProfile& profile) const {
    auto assets = std::make_shared<PdfAssets>(*this);
    assets->clinic = profile;
    assets->logo = profile.logo ? PdfImage::fromDataUrl(profile.logo->url) : PdfImage();
    assets->defaultSignature = QByteArray();
    if (profile.signature) {
        const QString& url = profile.signature->url;
        const QByteArray bytes =
            QByteArray::fromBase64(url.mid(url.indexOf(QLatin1Char(',')) + 1).toLatin1());
        if (!PdfImage::fromData(bytes).isNull()) {
            assets->defaultSignature = bytes;
        }
    }
    return assets;
}

QVector<Face> PdfAssets::scriptFallbacks(const Face& face) const {
    if (face == frauncesSemiBold) {
        return {notoSerifSemiBold, notoSansBold, notoSansMath, notoSansCjk};
    }
    if (face.weight >= QFont::DemiBold) {
        return {notoSansBold, notoSansMath, notoSansCjk};
    }
    return {notoSansRegular, notoSansMath, notoSansCjk};
}

QVector<Face> PdfAssets::allFaces() const {
    return {outfitRegular,    outfitSemiBold,    outfitBold,   outfitOblique, outfitBoldOblique,
            frauncesSemiBold, tajawalRegular,    tajawalBold,  amiriRegular,  notoSansRegular,
            notoSansBold,     notoSerifSemiBold, notoSansMath, notoSansCjk};
}
