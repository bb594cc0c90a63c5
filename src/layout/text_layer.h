#pragma once

#include <QGlyphRun>
#include <QPainter>
#include <QPointF>

#include "layout/glyph_text.h"

// The text layer of the document being painted: every glyph run goes through it with what each
// of its glyphs stands for, so that the document can be given text that extraction, search and
// screen readers read back.
class TextLayer {
public:
    virtual ~TextLayer() = default;

    // Draws `run` at `origin` as QPainter::drawGlyphRun does; glyph i stands for texts[i].
    virtual void drawGlyphRun(QPainter& painter, QPointF origin, const QGlyphRun& run,
                              const GlyphTexts& texts) = 0;
};
