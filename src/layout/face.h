#pragma once

#include <QBitArray>
#include <QDataStream>
#include <QFont>
#include <QString>
#include <memory>

// One loaded font face with its vertical metrics, read from the font's own tables (head, hhea).
// Cheap to copy and to share between threads. `family`, `weight` and `style` name the face in
// Qt's font database, where the program's assets registered it.
struct Face {
    QString family;
    QFont::Weight weight = QFont::Normal;
    QFont::Style style = QFont::StyleNormal;
    // (ascent - descent) / unitsPerEm: glyph-box height per point of font size.
    qreal lineRatio = 0;
    // ascent / unitsPerEm.
    qreal ascentRatio = 0;
    // The characters of the Basic Multilingual Plane that the face has glyphs for.
    std::shared_ptr<const QBitArray> coverage;

    bool has(char32_t c) const {
        return coverage && c < char32_t(coverage->size()) && coverage->testBit(int(c));
    }

    bool operator==(const Face& o) const {
        return family == o.family && weight == o.weight && style == o.style;
    }
    bool operator!=(const Face& o) const { return !(*this == o); }
};

// What names the face, for keys of shaped text.
inline QDataStream& operator<<(QDataStream& out, const Face& face) {
    return out << face.family << int(face.weight) << int(face.style);
}
