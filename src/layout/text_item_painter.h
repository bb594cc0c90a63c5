#pragma once

#include <QGlyphRun>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRawFont>
#include <QTextLayout>
#include <limits>
#include <utility>
#include <vector>

#include "layout/text_layer.h"

// Paints a laid-out QTextLayout glyph run by glyph run: every glyph where QTextLayout::draw puts
// it, in the same colours and with the same underlines, but with right-to-left text written so
// that text extraction reads it back in logical order.
//
// Extractors (poppler's pdftotext and the viewers built on it) rebuild words from glyph origins:
// they join glyphs that follow each other closely from left to right and reverse right-to-left
// stretches afterwards. Qt writes Arabic in logical order, from the right, so every letter
// became a word of its own and kerning gaps read as spaces. A vowel mark's origin lies inside
// its letter, to the right of the letter's origin, so read by position it lands one letter early
// ("حّدد" for "حدّد"). Hence right-to-left runs go out from left to right, and each mark is drawn
// as its outline while its letter's glyph stands for the letter and its marks together. Every
// glyph goes into `textLayer` with the characters it was shaped from.
class TextItemPainter {
public:
    TextItemPainter(QPainter& painter, TextLayer& textLayer)
        : painter_(painter), textLayer_(textLayer) {}

    // Draws `layout` with its top-left corner at `pos`, as QTextLayout::draw(painter, pos) does;
    // only its lines from `firstLine` up to (not including) `endLine`.
    void paint(const QTextLayout& layout, QPointF pos, int firstLine = 0,
               int endLine = std::numeric_limits<int>::max());

private:
    void paintLine(const QTextLayout& layout, const QList<QTextLayout::FormatRange>& formats,
                   const QTextLine& line, QPointF origin);
    void paintRange(const QTextLayout& layout, const QTextLine& line, int from, int length,
                    QPointF origin);
    void paintRightToLeft(const QGlyphRun& run, const GlyphTexts& texts, QPointF origin);
    void paintMarks(const QGlyphRun& run, int base, int count, QPointF origin);
    void paintUnderline(const QTextLine& line, int from, int to, QPointF origin);
    // A glyph's outline, kept for the painter's lifetime: a report repeats a handful of marks.
    const QPainterPath& outline(const QRawFont& font, quint32 glyph);

    QPainter& painter_;
    TextLayer& textLayer_;
    std::vector<std::pair<QRawFont, QHash<quint32, QPainterPath>>> outlines_;
};
