#pragma once

#include <QFont>
#include <QString>

// One loaded font face with its vertical metrics, read from the font's own tables (head, hhea).
// Cheap to copy. `family`, `weight` and `style` name the face in Qt's font database, where
// PdfAssets registered it.
struct Face {
    QString family;
    QFont::Weight weight = QFont::Normal;
    QFont::Style style = QFont::StyleNormal;
    // (ascent - descent) / unitsPerEm: glyph-box height per point of font size.
    qreal lineRatio = 0;
    // ascent / unitsPerEm.
    qreal ascentRatio = 0;

    bool operator==(const Face& o) const {
        return family == o.family && weight == o.weight && style == o.style;
    }
    bool operator!=(const Face& o) const { return !(*this == o); }
};
