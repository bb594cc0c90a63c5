#include "pdf/text_item_painter.h"

#include <QPainterPath>
#include <QRawFont>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Gap between the invisible mark glyphs of one letter, so that each has a position of its own.
constexpr qreal kMarkStep = 1.0 / 16;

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

// Glyphs of one run collected in drawing order and drawn in one go.
class GlyphBatch {
public:
    explicit GlyphBatch(const QGlyphRun& run) : run_(run) {}

    void add(quint32 glyph, QPointF position) {
        glyphs_.push_back(glyph);
        positions_.push_back(position);
    }
    void drawOn(QPainter& painter, QPointF origin) {
        if (glyphs_.isEmpty()) {
            return;
        }
        QGlyphRun part(run_);
        part.setGlyphIndexes(glyphs_);
        part.setPositions(positions_);
        painter.drawGlyphRun(origin, part);
        glyphs_.clear();
        positions_.clear();
    }

private:
    QGlyphRun run_;
    QList<quint32> glyphs_;
    QList<QPointF> positions_;
};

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
        paintLine(formats, layout.lineAt(i), origin);
    }
}

// Each format range of the line is painted in its own colour, as QTextLayout::draw does: the
// range's foreground as a cosmetic pen, else the painter's pen. The ranges come in text order
// without overlapping (as paragraphs make them), so those of the line are found by bisection.
void TextItemPainter::paintLine(const QList<QTextLayout::FormatRange>& formats,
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
            paintRange(line, covered, from - covered, origin);
        }
        const QBrush foreground = range->format.foreground();
        if (foreground.style() != Qt::NoBrush) {
            painter_.setPen(QPen(foreground, 0));
        }
        paintRange(line, from, to - from, origin);
        if (range->format.fontUnderline()) {
            paintUnderline(line, from, to, origin);
        }
        covered = qMax(covered, to);
    }
    painter_.setPen(defaultPen);
    if (covered < end) {
        paintRange(line, covered, end - covered, origin);
    }
}

void TextItemPainter::paintRange(const QTextLine& line, int from, int length, QPointF origin) {
    for (const QGlyphRun& run : line.glyphRuns(from, length)) {
        if (run.isRightToLeft()) {
            paintRightToLeft(withoutDecorations(run), origin);
        } else {
            painter_.drawGlyphRun(origin, withoutDecorations(run));
        }
    }
}

void TextItemPainter::paintRightToLeft(const QGlyphRun& run, QPointF origin) {
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    GlyphBatch letters(run);
    for (const Cluster& cluster : clustersLeftToRight(run)) {
        if (cluster.count > 1) {
            letters.drawOn(painter_, origin);
            paintMarks(run, cluster.base, cluster.count, origin);
        }
        letters.add(glyphs[cluster.base], positions[cluster.base]);
    }
    letters.drawOn(painter_, origin);
}

// The marks of the letter at `base`: their outlines where the shaper put them, and their glyphs,
// invisible, just left of the letter's origin, the last mark first. Extraction then finds them
// between the letter and its left neighbour and, reversing the line, after the letter, in order.
void TextItemPainter::paintMarks(const QGlyphRun& run, int base, int count, QPointF origin) {
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    const QRawFont font = run.rawFont();
    GlyphBatch text(run);
    QPainterPath outlines;
    for (int i = base + count - 1; i > base; --i) {
        text.add(glyphs[i], positions[base] - QPointF(kMarkStep * (i - base), 0));
        outlines.addPath(outline(font, glyphs[i]).translated(positions[i]));
    }
    const QPen pen = painter_.pen();
    painter_.setPen(QPen(Qt::transparent, 0));
    text.drawOn(painter_, origin);
    painter_.setPen(pen);
    painter_.fillPath(outlines.translated(origin), pen.brush());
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
