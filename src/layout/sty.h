#pragma once

#include <QColor>
#include <QVector>
#include <optional>

#include "layout/face.h"
#include "layout/span_style.h"

// A text style of the report. Made by ReportPdf::sty, which fills in the defaults of the
// report's language; immutable afterwards.
struct Sty {
    Face face;  // regular face
    Face bold;  // face of bold runs
    qreal size = 10;
    QColor color = Qt::black;
    qreal lh = 1.5;  // line pitch as a multiple of size
    qreal ls = 0;    // letter spacing in points
    QVector<Face> fb;

    // Distance between baselines.
    qreal pitch() const { return lh * size; }
    // Space above the glyph box of a line inside its pitch.
    qreal halfLeading() const { return (lh * size - face.lineRatio * size) / 2; }
    // From the top of a paragraph in this style to its first baseline.
    qreal firstBaseline() const { return halfLeading() + face.ascentRatio * size; }

    // The span style of this text style, in `f` when given, else in `face`.
    SpanStyle style(const std::optional<Face>& f = std::nullopt) const {
        return SpanStyle{f.value_or(face), fb, size, color, ls, false};
    }
};
