#include "pdf/para.h"

#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <vector>

#include "pdf/layout_context.h"

namespace {

// Format characters, marks and separators have no glyph of their own worth a font switch: they
// stay in the face of the run around them.
bool followsRun(char32_t c) {
    switch (QChar::category(c)) {
        case QChar::Mark_NonSpacing:
        case QChar::Mark_SpacingCombining:
        case QChar::Mark_Enclosing:
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            return true;
        default:
            return false;
    }
}

// Index of the face that prints `c`: the span's face when it has the glyph, else the first
// fallback face that has it, else the span's face (which then prints its missing-glyph box).
int faceFor(char32_t c, const SpanStyle& style) {
    if (style.face.has(c)) {
        return 0;
    }
    for (int i = 0; i < style.fallback.size(); ++i) {
        if (style.fallback[i].has(c)) {
            return i + 1;
        }
    }
    return 0;
}

const Face& faceAt(const SpanStyle& style, int index) {
    return index == 0 ? style.face : style.fallback[index - 1];
}

QTextCharFormat formatOf(LayoutContext& ctx, const SpanStyle& style, int faceIndex) {
    QTextCharFormat format;
    format.setFont(ctx.font(faceAt(style, faceIndex), style.size, style.letterSpacing),
                   QTextCharFormat::FontPropertiesAll);
    format.setForeground(style.color);
    format.setFontUnderline(style.underline);
    return format;
}

// Appends one span to the paragraph text, split into runs of one face each.
void appendSpan(LayoutContext& ctx, const TextSpan& span, QString& text,
                QVector<QTextLayout::FormatRange>& formats) {
    const QString& s = span.text;
    const int base = text.size();
    int runStart = 0;
    int runFace = -1;
    for (int i = 0; i < s.size();) {
        const char32_t c = s.at(i).isHighSurrogate() && i + 1 < s.size()
                               ? QChar::surrogateToUcs4(s.at(i), s.at(i + 1))
                               : s.at(i).unicode();
        const bool keepsFace =
            runFace >= 0 &&
            (followsRun(c) || (QChar::isSpace(c) && faceAt(span.style, runFace).has(c)));
        const int face = keepsFace ? runFace : faceFor(c, span.style);
        if (face != runFace) {
            if (runFace >= 0) {
                formats.push_back(
                    {base + runStart, i - runStart, formatOf(ctx, span.style, runFace)});
            }
            runStart = i;
            runFace = face;
        }
        i += c > 0xFFFF ? 2 : 1;
    }
    if (runFace >= 0) {
        formats.push_back(
            {base + runStart, int(s.size()) - runStart, formatOf(ctx, span.style, runFace)});
    }
    text += s;
}

Qt::Alignment qtAlignment(TextAlign align, Qt::LayoutDirection dir) {
    switch (align) {
        case TextAlign::left:
            return Qt::AlignLeft | Qt::AlignAbsolute;
        case TextAlign::right:
            return Qt::AlignRight | Qt::AlignAbsolute;
        case TextAlign::center:
            return Qt::AlignHCenter;
        case TextAlign::justify:
            return Qt::AlignJustify;  // Qt puts the last line at the start side
        case TextAlign::start:
            return Qt::AlignAbsolute | (dir == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft);
        case TextAlign::end:
            return Qt::AlignAbsolute | (dir == Qt::RightToLeft ? Qt::AlignLeft : Qt::AlignRight);
    }
    return Qt::AlignLeft;
}

// Puts line `n` at `x` with its baseline on the style's pitch, in layout units.
void placeLine(QTextLine& line, int n, const Sty& sty, qreal x = 0) {
    constexpr qreal scale = LayoutContext::kTextScale;
    line.setPosition(QPointF(x, (sty.firstBaseline() + n * sty.pitch()) * scale - line.ascent()));
}

// Breaks the text into lines `width` points wide and sets every baseline on the style's pitch.
int breakLines(QTextLayout& layout, qreal width, const Sty& sty) {
    int n = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width * LayoutContext::kTextScale);
        placeLine(line, n, sty);
        ++n;
    }
    layout.endLayout();
    return n;
}

// One line of a paragraph spread to its full width by widening its word gaps.
struct SpreadLine {
    int start;
    int length;
    qreal extra;  // added to each word gap, in layout units
};

bool isGap(QChar c) {
    return c == u' ' || c == QChar::Nbsp;
}

bool hasRightToLeft(const QString& text) {
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) {
        const QChar::Direction d = c.direction();
        return d == QChar::DirR || d == QChar::DirAL;
    });
}

// Word gaps between the line's words: a run of spaces is one gap, trailing spaces none.
int wordGaps(const QString& text, int start, int end) {
    while (end > start && isGap(text.at(end - 1))) {
        --end;
    }
    int gaps = 0;
    for (int i = start; i < end; ++i) {
        gaps += isGap(text.at(i)) && !isGap(text.at(i + 1)) ? 1 : 0;
    }
    return gaps;
}

// The lines to spread as a justified paragraph does: all but the last and those a line
// separator ends.
std::vector<SpreadLine> linesToSpread(const QTextLayout& layout, qreal width) {
    const QString& text = layout.text();
    std::vector<SpreadLine> lines;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        const int start = line.textStart();
        const int end = start + line.textLength();
        const bool forcedBreak = end > start && text.at(end - 1) == QChar::LineSeparator;
        const int gaps =
            i + 1 < layout.lineCount() && !forcedBreak ? wordGaps(text, start, end) : 0;
        const qreal spare = width - line.naturalTextWidth();
        // Qt keeps spacing in 1/64 units; rounding down keeps the widened line within the width.
        const qreal extra = gaps > 0 && spare > 0 ? std::floor(spare / gaps * 64) / 64 : 0.0;
        lines.push_back({start, line.textLength(), extra});
    }
    return lines;
}

bool sameLines(const QTextLayout& layout, const std::vector<SpreadLine>& lines) {
    if (layout.lineCount() != int(lines.size())) {
        return false;
    }
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        if (line.textStart() != lines[i].start || line.textLength() != lines[i].length) {
            return false;
        }
    }
    return true;
}

// The format ranges cut at line ends, each piece's word spacing widened by its line's extra.
QVector<QTextLayout::FormatRange> spreadFormats(const QVector<QTextLayout::FormatRange>& formats,
                                                const std::vector<SpreadLine>& lines) {
    QVector<QTextLayout::FormatRange> spread;
    for (const QTextLayout::FormatRange& range : formats) {
        for (const SpreadLine& line : lines) {
            const int from = qMax(range.start, line.start);
            const int to = qMin(range.start + range.length, line.start + line.length);
            if (from >= to) {
                continue;
            }
            QTextLayout::FormatRange piece{from, to - from, range.format};
            if (line.extra > 0) {
                QFont font = piece.format.font();
                font.setWordSpacing(font.wordSpacing() + line.extra);
                piece.format.setFont(font, QTextCharFormat::FontPropertiesAll);
            }
            spread.push_back(piece);
        }
    }
    return spread;
}

// Qt's own justification of Arabic also spreads space inside words (after letters that do not
// join), and on a line that mixes in a Latin run it hands most of the spare width to one gap.
// Arabic paragraphs are therefore laid out at their start side and then every line to justify
// is widened evenly at its word gaps, on the same line breaks.
void spreadWordGaps(QTextLayout& layout, qreal width, const Sty& sty, Qt::LayoutDirection dir) {
    constexpr qreal scale = LayoutContext::kTextScale;
    const std::vector<SpreadLine> lines = linesToSpread(layout, width * scale);
    if (std::none_of(lines.begin(), lines.end(), [](const SpreadLine& l) { return l.extra > 0; })) {
        return;
    }
    const QVector<QTextLayout::FormatRange> natural = layout.formats();
    layout.setFormats(spreadFormats(natural, lines));
    // A widened line is as wide as the box, so Qt would count its last glyph's overhang against
    // it and push its last word down; the lines get some room beyond the box for that, shifted
    // so that right-aligned lines still end at its edge. The next word is wider than the room.
    constexpr qreal room = 2 * scale;
    const qreal shift = dir == Qt::RightToLeft ? -room : 0;
    layout.beginLayout();
    for (std::size_t n = 0; n < lines.size(); ++n) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) {
            break;
        }
        line.setLineWidth(width * scale + room);
        placeLine(line, int(n), sty, shift);
    }
    layout.endLayout();
    if (!sameLines(layout, lines)) {  // not seen: fall back to the sound start-side layout
        layout.setFormats(natural);
        breakLines(layout, width, sty);
    }
}

// In points.
qreal naturalWidth(const QTextLayout& layout) {
    qreal w = 0;
    for (int i = 0; i < layout.lineCount(); ++i) {
        w = qMax(w, layout.lineAt(i).naturalTextWidth());
    }
    return w / LayoutContext::kTextScale;
}

}  // namespace

Para::Para(TextSpans spans, Sty sty, TextAlign align, Qt::LayoutDirection dir)
    : spans_(std::move(spans)), sty_(std::move(sty)), align_(align), dir_(dir) {}

QString Para::plainText() const {
    QString s;
    for (const TextSpan& span : spans_) {
        s += span.text;
    }
    return s;
}

FramePtr Para::layout(LayoutContext& ctx, const BoxConstraints& constraints) const {
    QString text;
    QVector<QTextLayout::FormatRange> formats;
    for (const TextSpan& span : spans_) {
        appendSpan(ctx, span, text, formats);
    }
    auto layout = std::make_shared<QTextLayout>(text, ctx.font(sty_.face, sty_.size), ctx.device());
    const bool spreadByHand = align_ == TextAlign::justify && hasRightToLeft(text);
    QTextOption option(qtAlignment(spreadByHand ? TextAlign::start : align_, dir_));
    option.setTextDirection(dir_);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout->setTextOption(option);
    layout->setFormats(formats);
    layout->setCacheEnabled(true);

    qreal width = constraints.maxW;
    int lines = 0;
    if (constraints.boundedW()) {
        lines = breakLines(*layout, width, sty_);
    } else {
        // Unbounded: the paragraph is as wide as its longest line; lay it out again at that
        // width so that its alignment applies inside the box.
        breakLines(*layout, 1e6, sty_);
        width = constraints.constrainW(std::ceil(naturalWidth(*layout) * 1000) / 1000);
        lines = breakLines(*layout, width, sty_);
    }
    if (spreadByHand) {
        spreadWordGaps(*layout, width, sty_, dir_);
    }
    auto frame = std::make_shared<Frame>(
        constraints.constrain(QSizeF(width, qMax(1, lines) * sty_.pitch())));
    if (!text.isEmpty()) {
        frame->add(TextItem{std::move(layout), QPointF(0, 0)});
    }
    return frame;
}
