#pragma once

#include <QByteArray>
#include <QGlyphRun>
#include <QPainter>
#include <QPointF>
#include <vector>

#include "layout/glyph_text.h"
#include "layout/text_layer.h"
#include "pdf/pdf_edits.h"

// The text layer of one PDF being written: what each drawn glyph stands for, so that text
// extraction, search, copying and screen readers get the characters the glyphs were shaped
// from. QPdfWriter builds each font's ToUnicode map from the font's character map, which
// knows nothing of alternates, ligatures or contextual forms; such glyphs read back as
// nothing or as presentation forms.
//
// Every glyph run goes through drawGlyphRun with its texts. Once the writer is done, complete
// finds the runs again in the page contents (QPdfWriter writes one text object per glyph run
// and one glyph per text-showing operator), rewrites each font's ToUnicode map from what its
// glyphs stand for, and marks the glyphs that stand for something else in one place than in
// most others (a parenthesis mirrored in right-to-left text, a glyph two letters share), and
// the glyphs that stand for their characters only together, with an ActualText span. The pages
// look exactly as before.
class PdfTextLayer : public TextLayer {
public:
    // Draws `run` at `origin` as QPainter::drawGlyphRun does; glyph i stands for texts[i].
    void drawGlyphRun(QPainter& painter, QPointF origin, const QGlyphRun& run,
                      const GlyphTexts& texts) override;

    // Adds the edits that give the PDF this text layer. When the pages do not hold the runs as
    // drawn (bytes from elsewhere), it adds none and the writer's own maps stay.
    void complete(const QByteArray& pdf, PdfEdits& edits) const;

private:
    std::vector<GlyphTexts> runs_;  // the texts of each drawn run, in drawing order
};
