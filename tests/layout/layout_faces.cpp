/*
 * Turns font files from VARNELO_FONTS_DIR into Face values for the tests. load() registers the
 * bytes with Qt and measures the same bytes as a raw font. The three accessors keep its result in
 * function statics, so a file is read on first use and the references stay valid until the program
 * exits.
 */
#include "layout_faces.h"

#include <QFile>
#include <QFontDatabase>
#include <QRawFont>
#include <stdexcept>

const Face& LayoutFaces::latin() {
    static const Face face = load(QStringLiteral("Outfit-Regular.ttf"));
    return face;
}

const Face& LayoutFaces::latinBold() {
    static const Face face = load(QStringLiteral("Outfit-Bold.ttf"));
    return face;
}

const Face& LayoutFaces::arabic() {
    static const Face face = load(QStringLiteral("Tajawal-Regular.ttf"));
    return face;
}

TypeStyle LayoutFaces::paragraphStyle() {
    TypeStyle style;
    style.face = latin();
    style.bold = latinBold();
    style.size = 10.2;
    style.color = QColor(0x1F2430);
    style.fallbacks = {latinBold(), arabic()};
    return style;
}

Face LayoutFaces::load(const QString& fileName) {
    QFile file(QStringLiteral(VARNELO_FONTS_DIR "/") + fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("missing font " + fileName.toStdString());
    }
    const QByteArray bytes = file.readAll();
    const int id = QFontDatabase::addApplicationFontFromData(bytes);
    // Measured at 1000 pixels, the metrics divided by 1000 are ratios of the font size: an ascent
    // of 950 gives 0.95.
    const QRawFont raw(bytes, 1000);
    Face face;
    face.family = QFontDatabase::applicationFontFamilies(id).value(0);
    face.weight = QFont::Weight(raw.weight());
    face.style = raw.style();
    face.lineRatio = (raw.ascent() + raw.descent()) / 1000;
    face.ascentRatio = raw.ascent() / 1000;
    auto coverage = std::make_shared<QBitArray>(0x10000);
    for (char32_t c = 0; c < 0x10000; ++c) {
        coverage->setBit(int(c), raw.supportsCharacter(c));
    }
    face.coverage = std::move(coverage);
    return face;
}
