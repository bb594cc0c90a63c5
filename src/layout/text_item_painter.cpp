#include "layout/text_item_painter.h"

#include <QPainterPath>
#include <QRawFont>
#include <algorithm>
#include <cmath>
#include <vector>

#include "layout/shaped_text.h"

namespace {

// A gap between two letters, in ems, from which extraction may take it for a space.
constexpr qreal kWordGap = 0.04;
// Group numbers of letters joined across such gaps, above those of the shaper's clusters.
constexpr int kJoinedGroups = 1 << 24;

// A glyph with the zero-width glyphs (combining marks) that follow it in logical order.
struct Cluster {
    int base;
    int count;
};

// The clusters of a right-to-left run from left to right. Qt hands the run over in logical
// order (a merged run may hold several bidi pieces), so they are sorted by the base's position.
std::vector<Cluster> clustersLeftToRight(const QGlyphRun& run) {
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    const QList<QPointF> advances = run.rawFont().advancesForGlyphIndexes(glyphs);
    std::vector<Cluster> clusters;
    for (int i = 0; i < glyphs.size(); ++i) {
        if (clusters.empty() || advances.value(i).x() != 0) {
            clusters.push_back({i, 1});
        } else {
            ++clusters.back().count;
        }
    }
    std::stable_sort(clusters.begin(), clusters.end(), [&](const Cluster& a, const Cluster& b) {
        return positions[a.base].x() < positions[b.base].x();
    });
    return clusters;
}

// Glyphs of one run collected in drawing order, with their texts, and drawn in one go.
class GlyphBatch {
public:
    explicit GlyphBatch(const QGlyphRun& run) : run_(run) {}

    void add(quint32 glyph, QPointF position, GlyphText text) {
        if (opensWordGap(position, text)) {
            joinWithLast(text);
        }
        glyphs_.push_back(glyph);
        positions_.push_back(position);
        texts_.push_back(text);
    }
    void drawOn(QPainter& painter, TextLayer& textLayer, QPointF origin) {
        if (glyphs_.isEmpty()) {
            return;
        }
        QGlyphRun part(run_);
        part.setGlyphIndexes(glyphs_);
        part.setPositions(positions_);
        textLayer.drawGlyphRun(painter, origin, part, texts_);
        glyphs_.clear();
        positions_.clear();
        texts_.clear();
    }

private:
    // Whether a letter at `position` stands so far right of the last one's advance that
    // extraction would see a space between them: some fonts kern letters of one word apart.
    bool opensWordGap(QPointF position, const GlyphText& text) const {
        if (glyphs_.isEmpty() || text.text.trimmed().isEmpty() ||
            texts_.back().text.trimmed().isEmpty()) {
            return false;
        }
        const qreal end = positions_.back().x() +
                          run_.rawFont().advancesForGlyphIndexes({glyphs_.back()}).value(0).x();
        return position.x() - end > kWordGap * run_.rawFont().pixelSize();
    }

    // Makes `text` and the glyphs of the last one read as one text.
    void joinWithLast(GlyphText& text) {
        const GlyphText last = texts_.back();
        const int group = kJoinedGroups + int(texts_.size());
        for (qsizetype i = texts_.size() - 1;
             i >= 0 &&
             (i == texts_.size() - 1 || (last.group >= 0 && texts_[i].group == last.group));
             --i) {
            texts_[i] = {last.text + text.text, group};
        }
        text = texts_.back();
    }

    QGlyphRun run_;
    QList<quint32> glyphs_;
    QList<QPointF> positions_;
    GlyphTexts texts_;
};

// A glyph's characters in the order in which a right-to-left run is drawn, from left to right:
// readers put drawn right-to-left text back into reading order, so a ligature's letters must
// come to them in drawing order too.
GlyphText inDrawingOrder(GlyphText glyph) {
    const QString& text = glyph.text;
    QString reversed;
    reversed.reserve(text.size());
    for (qsizetype i = text.size(); i > 0;) {
        const qsizetype size =
            i >= 2 && text.at(i - 1).isLowSurrogate() && text.at(i - 2).isHighSurrogate() ? 2 : 1;
        i -= size;
        reversed += text.mid(i, size);
    }
    glyph.text = reversed;
    return glyph;
}

// A run as it is given to the painter: decorations are drawn per format range instead.
QGlyphRun withoutDecorations(QGlyphRun run) {
    run.setUnderline(false);
    run.setOverline(false);
    run.setStrikeOut(false);
    return run;
}

}  // namespace

void TextItemPainter::paint(const QTextLayout& layout, QPointF pos, int firstLine, int endLine) {
    const QPointF origin = pos + layout.position();
    // Taken once: every line going through a copy of its own (which iterating detaches) would
    // copy all the formats of a long paragraph once per line.
    const QList<QTextLayout::FormatRange> formats = layout.formats();
    for (int i = qMax(firstLine, 0); i < qMin(endLine, layout.lineCount()); ++i) {
        paintLine(layout, formats, layout.lineAt(i), origin);
    }
}

// Each format range of the line is painted in its own colour, as QTextLayout::draw does: the
// range's foreground as a cosmetic pen, else the painter's pen. The ranges come in text order
// without overlapping (as paragraphs make them), so those of the line are found by bisection.
void TextItemPainter::paintLine(const QTextLayout& layout,
                                const QList<QTextLayout::FormatRange>& formats,
                                const QTextLine& line, QPointF origin) {
    const int start = line.textStart();
    const int end = start + line.textLength();
    const QPen defaultPen = painter_.pen();
    int covered = start;
    const auto first = std::partition_point(
        formats.cbegin(), formats.cend(),
        [start](const QTextLayout::FormatRange& r) { return r.start + r.length <= start; });
    for (auto range = first; range != formats.cend() && range->start < end; ++range) {
        const int from = qMax(range->start, start);
        const int to = qMin(range->start + range->length, end);
        if (from >= to) {
            continue;
        }
        painter_.setPen(defaultPen);
        if (from > covered) {
            paintRange(layout, line, covered, from - covered, origin);
        }
        const QBrush foreground = range->format.foreground();
        if (foreground.style() != Qt::NoBrush) {
            painter_.setPen(QPen(foreground, 0));
        }
        paintRange(layout, line, from, to - from, origin);
        if (range->format.fontUnderline()) {
            paintUnderline(line, from, to, origin);
        }
        covered = qMax(covered, to);
    }
    painter_.setPen(defaultPen);
    if (covered < end) {
        paintRange(layout, line, covered, end - covered, origin);
    }
}

void TextItemPainter::paintRange(const QTextLayout& layout, const QTextLine& line, int from,
                                 int length, QPointF origin) {
    const QList<QGlyphRun> runs = line.glyphRuns(from, length);
    const std::vector<GlyphTexts> texts = ShapedText::glyphTexts(layout, line, from, length, runs);
    for (int i = 0; i < runs.size(); ++i) {
        if (runs[i].isRightToLeft()) {
            paintRightToLeft(withoutDecorations(runs[i]), texts[std::size_t(i)], origin);
        } else {
            textLayer_.drawGlyphRun(painter_, origin, withoutDecorations(runs[i]),
                                    texts[std::size_t(i)]);
        }
    }
}

void TextItemPainter::paintRightToLeft(const QGlyphRun& run, const GlyphTexts& texts,
                                       QPointF origin) {
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    GlyphBatch letters(run);
    for (const Cluster& cluster : clustersLeftToRight(run)) {
        GlyphText text = texts[cluster.base];
        if (cluster.count > 1) {
            letters.drawOn(painter_, textLayer_, origin);
            paintMarks(run, cluster.base, cluster.count, origin);
            for (int i = cluster.base + 1; i < cluster.base + cluster.count; ++i) {
                if (texts[i].group < 0 || texts[i].group != text.group) {
                    text.text += texts[i].text;
                }
            }
        }
        letters.add(glyphs[cluster.base], positions[cluster.base], inDrawingOrder(text));
    }
    letters.drawOn(painter_, textLayer_, origin);
}

// The marks of the letter at `base`, as outlines where the shaper put them: drawn as glyphs they
// would stand for their characters at their own places, and the letter stands for them instead.
void TextItemPainter::paintMarks(const QGlyphRun& run, int base, int count, QPointF origin) {
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    const QRawFont font = run.rawFont();
    QPainterPath outlines;
    for (int i = base + count - 1; i > base; --i) {
        outlines.addPath(outline(font, glyphs[i]).translated(positions[i]));
    }
    painter_.fillPath(outlines.translated(origin), painter_.pen().brush());
}

const QPainterPath& TextItemPainter::outline(const QRawFont& font, quint32 glyph) {
    auto byFont = std::find_if(outlines_.begin(), outlines_.end(),
                               [&](const auto& entry) { return entry.first == font; });
    if (byFont == outlines_.end()) {
        byFont = outlines_.insert(outlines_.end(), {font, {}});
    }
    auto it = byFont->second.find(glyph);
    if (it == byFont->second.end()) {
        it = byFont->second.insert(glyph, font.pathForGlyph(glyph));
    }
    return *it;
}

// The underline QPainter gives a text item: at the font's underline position rounded down the
// page and kept inside the descent, the font's line thickness, flat ends on whole units.
void TextItemPainter::paintUnderline(const QTextLine& line, int from, int to, QPointF origin) {
    const QList<QGlyphRun> runs = line.glyphRuns(from, to - from);
    if (runs.isEmpty()) {
        return;
    }
    const QRawFont font = runs.first().rawFont();
    qreal left = line.cursorToX(from);
    qreal right = left;
    for (int i = from + 1; i <= to; ++i) {
        const qreal x = line.cursorToX(i);
        left = qMin(left, x);
        right = qMax(right, x);
    }
    qreal thickness = font.lineThickness();
    if (!painter_.testRenderHint(QPainter::Antialiasing)) {
        thickness = qMax(qreal(qRound(thickness)), qreal(1));
    }
    // As Qt 6.4 places it: half a unit below the rounded-up position, within the descent.
    qreal offset = std::ceil(font.underlinePosition()) + 0.5;
    if (font.underlinePosition() <= font.descent()) {
        offset = qMin(offset, font.descent() - 0.5);
    }
    const qreal y = origin.y() + line.y() + line.ascent() + offset;
    QPen pen = painter_.pen();
    pen.setStyle(Qt::SolidLine);
    pen.setWidthF(thickness);
    pen.setCapStyle(Qt::FlatCap);
    painter_.save();
    painter_.setPen(pen);
    painter_.setBrush(Qt::NoBrush);
    painter_.drawLine(QLineF(std::floor(origin.x() + left), y, std::floor(origin.x() + right), y));
    painter_.restore();
}
