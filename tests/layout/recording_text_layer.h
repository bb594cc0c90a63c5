#pragma once

#include <QStringList>

#include "layout/text_layer.h"

// A text layer that draws every glyph run and keeps, per run, the text its glyphs stand for:
// what a document's text layer would be given.
class RecordingTextLayer : public TextLayer {
public:
    void drawGlyphRun(QPainter& painter, QPointF origin, const QGlyphRun& run,
                      const GlyphTexts& texts) override {
        painter.drawGlyphRun(origin, run);
        QString text;
        int lastGroup = -1;
        for (const GlyphText& glyph : texts) {
            // A group's glyphs all hold the group's text; it is read once.
            if (glyph.group < 0 || glyph.group != lastGroup) {
                text += glyph.text;
            }
            lastGroup = glyph.group;
        }
        runs.append(text);
    }

    QStringList runs;
};
