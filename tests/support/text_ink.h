#pragma once

#include <QGlyphRun>
#include <QTextLayout>

#include "layout/frame.h"
#include "layout/layout_context.h"

namespace textInk {

// The layout of a frame whose first item is a text.
inline const QTextLayout& layoutOf(const Frame& frame) {
    return *std::get<TextItem>(frame.items().at(0)).layout;
}

// The extent in points of the glyphs that print text[from, from + length); layouts are in units
// of 1/kTextScale point.
inline QRectF inkOf(const QTextLayout& layout, int from, int length) {
    QRectF r;
    for (const QGlyphRun& run : layout.glyphRuns(from, length)) {
        r = r.united(run.boundingRect());
    }
    const qreal unit = 1 / LayoutContext::kTextScale;
    return QTransform::fromScale(unit, unit).mapRect(r);
}

}  // namespace textInk
