#pragma once

#include <QColor>
#include <QDataStream>
#include <QVector>
#include <optional>

#include "layout/face.h"
#include "layout/span_style.h"

// A text style: the faces of regular and bold runs, size, colour, line pitch, letter spacing and
// the faces that supply glyphs the others lack. Immutable once made.
struct TypeStyle {
    Face face;  // regular face
    Face bold;  // face of bold runs
    qreal size = 10;
    QColor color = Qt::black;
    qreal lineHeight = 1.5;   // line pitch as a multiple of size
    qreal letterSpacing = 0;  // letter spacing in points
    QVector<Face> fallbacks;

    // Distance between baselines.
    qreal pitch() const { return lineHeight * size; }
    // Space above the glyph box of a line inside its pitch.
    qreal halfLeading() const { return (lineHeight * size - face.lineRatio * size) / 2; }
    // From the top of a paragraph in this style to its first baseline.
    qreal firstBaseline() const { return halfLeading() + face.ascentRatio * size; }

    // The span style of this text style, in `f` when given, else in `face`.
    SpanStyle spanStyle(const std::optional<Face>& f = std::nullopt) const {
        return SpanStyle{f.value_or(face), fallbacks, size, color, letterSpacing, false};
    }
};

// Everything of the style that shapes and paints a paragraph, for keys of shaped text.
inline QDataStream& operator<<(QDataStream& out, const TypeStyle& style) {
    return out << style.face << style.bold << style.size << style.color << style.lineHeight
               << style.letterSpacing << style.fallbacks;
}
