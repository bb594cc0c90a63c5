#pragma once

#include "layout/text_layer.h"

// The text layer of a raster: glyphs are drawn and nothing else is kept, since an image has no
// text to extract.
class PlainTextLayer : public TextLayer {
public:
    void drawGlyphRun(QPainter& painter, QPointF origin, const QGlyphRun& run,
                      const GlyphTexts& /*texts*/) override {
        painter.drawGlyphRun(origin, run);
    }
};
