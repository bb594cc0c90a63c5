#pragma once

#include <QString>
#include <QVector>

#include "layout/span_style.h"

// One run of a paragraph in one style.
struct TextSpan {
    QString text;
    SpanStyle style;

    bool operator==(const TextSpan& o) const { return text == o.text; }
};

using TextSpans = QVector<TextSpan>;
