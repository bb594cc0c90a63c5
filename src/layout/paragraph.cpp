#include "layout/paragraph.h"

#include <QDataStream>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "layout/layout_context.h"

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
    return ctx.runFormat(faceAt(style, faceIndex), style.size, style.letterSpacing, style.color,
                         style.underline);
}

// Letters and the marks on them make up words; joiners keep a word together.
bool inWord(char32_t c) {
    switch (QChar::category(c)) {
        case QChar::Letter_Uppercase:
        case QChar::Letter_Lowercase:
        case QChar::Letter_Titlecase:
        case QChar::Letter_Modifier:
        case QChar::Letter_Other:
        case QChar::Mark_NonSpacing:
        case QChar::Mark_SpacingCombining:
        case QChar::Mark_Enclosing:
            return true;
        default:
            return c == 0x200C || c == 0x200D;  // zero-width non-joiner, joiner
    }
}

// One character of a span: where it starts, its code point and the face that prints it.
struct SpanChar {
    int at;
    char32_t c;
    int face;
};

std::vector<SpanChar> charsOf(const QString& s, const SpanStyle& style) {
    std::vector<SpanChar> chars;
    for (int i = 0; i < s.size();) {
        const char32_t c = s.at(i).isHighSurrogate() && i + 1 < s.size()
                               ? QChar::surrogateToUcs4(s.at(i), s.at(i + 1))
                               : s.at(i).unicode();
        chars.push_back({i, c, faceFor(c, style)});
        i += c > 0xFFFF ? 2 : 1;
    }
    return chars;
}

// A word whose letters would come from different faces is set whole in the first face that has
// all its letters and marks: letters only join (Arabic) and form conjuncts (Devanagari) within
// one face, and a word of mixed designs reads badly. Words one face prints stay as they are.
void keepWordsInOneFace(std::vector<SpanChar>& chars, const SpanStyle& style) {
    for (std::size_t start = 0; start < chars.size();) {
        std::size_t end = start;
        while (end < chars.size() && inWord(chars[end].c)) {
            ++end;
        }
        if (end == start) {
            ++start;
            continue;
        }
        std::optional<int> letterFace;
        bool mixed = false;
        for (std::size_t i = start; i < end; ++i) {
            if (!followsRun(chars[i].c)) {
                mixed = mixed || (letterFace && *letterFace != chars[i].face);
                letterFace = chars[i].face;
            }
        }
        for (int face = 0; mixed && face <= int(style.fallback.size()); ++face) {
            const Face& candidate = faceAt(style, face);
            const bool hasAll =
                std::all_of(chars.begin() + start, chars.begin() + end, [&](const SpanChar& ch) {
                    return QChar::category(ch.c) == QChar::Other_Format || candidate.has(ch.c);
                });
            if (hasAll) {
                for (std::size_t i = start; i < end; ++i) {
                    chars[i].face = face;
                }
                mixed = false;
            }
        }
        start = end;
    }
}

// Appends one span to the paragraph text, split into runs of one face each.
void appendSpan(LayoutContext& ctx, const TextSpan& span, QString& text,
                QVector<QTextLayout::FormatRange>& formats) {
    const QString& s = span.text;
    const int base = text.size();
    std::vector<SpanChar> chars = charsOf(s, span.style);
    keepWordsInOneFace(chars, span.style);
    int runStart = 0;
    int runFace = -1;
    for (const SpanChar& ch : chars) {
        const bool keepsFace =
            runFace >= 0 &&
            (followsRun(ch.c) || (QChar::isSpace(ch.c) && faceAt(span.style, runFace).has(ch.c)));
        const int face = keepsFace ? runFace : ch.face;
        if (face != runFace) {
            if (runFace >= 0) {
                formats.push_back(
                    {base + runStart, ch.at - runStart, formatOf(ctx, span.style, runFace)});
            }
            runStart = ch.at;
            runFace = face;
        }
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
void placeLine(QTextLine& line, int n, const TypeStyle& style, qreal x = 0) {
    constexpr qreal scale = LayoutContext::kTextScale;
    line.setPosition(
        QPointF(x, (style.firstBaseline() + n * style.pitch()) * scale - line.ascent()));
}

// Qt's word-boundary wrapping measures a whole word before it falls back to breaking it
// anywhere, and does so again on every line the word fills: a word of many thousand characters
// (a name without spaces) takes time quadratic in its length. A line that starts inside such a
// word is therefore broken anywhere from the start, where the fallback would break it too.
class LongWords {
public:
    // Longer than any line holds.
    static constexpr int kLongWord = 1000;

    explicit LongWords(const QString& text) {
        QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
        for (qsizetype from = 0, to = breaks.toNextBoundary(); to >= 0;
             from = to, to = breaks.toNextBoundary()) {
            if (to - from > kLongWord) {
                words_.push_back({from, to});
            }
        }
    }

    bool any() const { return !words_.empty(); }

    // Whether more than a line of a long word lies ahead of `position`.
    bool fillsLineFrom(qsizetype position) const {
        const auto word = std::upper_bound(
            words_.begin(), words_.end(), position,
            [](qsizetype at, const std::pair<qsizetype, qsizetype>& w) { return at < w.second; });
        return word != words_.end() && word->first <= position &&
               word->second - position > kLongWord;
    }

private:
    std::vector<std::pair<qsizetype, qsizetype>> words_;  // [start, end) of each long word
};

// Sets the wrap mode of each line of a layout before it is created, as LongWords tells; the
// layout's own option is back in place when this goes.
class LineWrap {
public:
    explicit LineWrap(QTextLayout& layout)
        : layout_(layout),
          longWords_(layout.text()),
          option_(layout.textOption()),
          anywhere_(option_) {
        anywhere_.setWrapMode(QTextOption::WrapAnywhere);
    }
    ~LineWrap() {
        if (longWords_.any()) {
            layout_.setTextOption(option_);
        }
    }
    LineWrap(const LineWrap&) = delete;
    LineWrap& operator=(const LineWrap&) = delete;

    void lineStartsAt(qsizetype position) {
        if (longWords_.any()) {
            layout_.setTextOption(longWords_.fillsLineFrom(position) ? anywhere_ : option_);
        }
    }

private:
    QTextLayout& layout_;
    LongWords longWords_;
    QTextOption option_;
    QTextOption anywhere_;
};

// Breaks the text into lines `width` points wide and sets every baseline on the style's pitch.
int breakLines(QTextLayout& layout, qreal width, const TypeStyle& style) {
    LineWrap wrap(layout);
    int n = 0;
    layout.beginLayout();
    for (;;) {
        wrap.lineStartsAt(
            n == 0 ? 0 : layout.lineAt(n - 1).textStart() + layout.lineAt(n - 1).textLength());
        QTextLine line = layout.createLine();
        if (!line.isValid()) {
            break;
        }
        line.setLineWidth(width * LayoutContext::kTextScale);
        placeLine(line, n, style);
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
// Ranges and lines both come in text order, so each range looks only at the lines it reaches.
QVector<QTextLayout::FormatRange> spreadFormats(const QVector<QTextLayout::FormatRange>& formats,
                                                const std::vector<SpreadLine>& lines) {
    QVector<QTextLayout::FormatRange> spread;
    auto firstLine = lines.begin();
    for (const QTextLayout::FormatRange& range : formats) {
        while (firstLine != lines.end() && firstLine->start + firstLine->length <= range.start) {
            ++firstLine;
        }
        for (auto line = firstLine; line != lines.end() && line->start < range.start + range.length;
             ++line) {
            const int from = qMax(range.start, line->start);
            const int to = qMin(range.start + range.length, line->start + line->length);
            if (from >= to) {
                continue;
            }
            QTextLayout::FormatRange piece{from, to - from, range.format};
            if (line->extra > 0) {
                QFont font = piece.format.font();
                font.setWordSpacing(font.wordSpacing() + line->extra);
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
void spreadWordGaps(QTextLayout& layout, qreal width, const TypeStyle& style,
                    Qt::LayoutDirection dir) {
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
    LineWrap wrap(layout);
    layout.beginLayout();
    for (std::size_t n = 0; n < lines.size(); ++n) {
        wrap.lineStartsAt(lines[n].start);
        QTextLine line = layout.createLine();
        if (!line.isValid()) {
            break;
        }
        line.setLineWidth(width * scale + room);
        placeLine(line, int(n), style, shift);
    }
    layout.endLayout();
    if (!sameLines(layout, lines)) {  // not seen: fall back to the sound start-side layout
        layout.setFormats(natural);
        breakLines(layout, width, style);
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

Paragraph::Paragraph(TextSpans spans, TypeStyle style, TextAlign align, Qt::LayoutDirection dir)
    : spans_(std::move(spans)), style_(std::move(style)), align_(align), dir_(dir) {}

Paragraph::Paragraph(const Paragraph& whole, ShapedLinesPtr lines, int firstLine, int endLine)
    : spans_(whole.spans_),
      style_(whole.style_),
      align_(whole.align_),
      dir_(whole.dir_),
      lines_(std::move(lines)),
      firstLine_(firstLine),
      endLine_(endLine) {}

QString Paragraph::plainText() const {
    QString s;
    for (const TextSpan& span : spans_) {
        s += span.text;
    }
    return s;
}

ShapedLinesPtr Paragraph::layLines(LayoutContext& ctx, const BoxConstraints& constraints) const {
    if (lines_ && lines_->constraints.minW == constraints.minW &&
        lines_->constraints.maxW == constraints.maxW) {
        return lines_;
    }
    return ctx.shaped([&] { return shapingKey(constraints); },
                      [&] { return shapeLines(ctx, constraints); });
}

QByteArray Paragraph::shapingKey(const BoxConstraints& constraints) const {
    QByteArray key;
    QDataStream out(&key, QIODevice::WriteOnly);
    out << quint8('P');
    for (const TextSpan& span : spans_) {
        out << span.text << span.style;
    }
    out << style_ << int(align_) << int(dir_) << constraints.minW << constraints.maxW;
    return key;
}

ShapedLinesPtr Paragraph::shapeLines(LayoutContext& ctx, const BoxConstraints& constraints) const {
    QString text;
    QVector<QTextLayout::FormatRange> formats;
    for (const TextSpan& span : spans_) {
        appendSpan(ctx, span, text, formats);
    }
    auto layout =
        std::make_shared<QTextLayout>(text, ctx.font(style_.face, style_.size), ctx.device());
    const bool spreadByHand = align_ == TextAlign::justify && hasRightToLeft(text);
    QTextOption option(qtAlignment(spreadByHand ? TextAlign::start : align_, dir_));
    option.setTextDirection(dir_);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout->setTextOption(option);
    layout->setFormats(formats);
    layout->setCacheEnabled(true);

    auto lines = std::make_shared<ShapedLines>();
    lines->constraints = constraints;
    lines->width = constraints.maxW;
    if (constraints.boundedW()) {
        lines->count = breakLines(*layout, lines->width, style_);
    } else {
        // Unbounded: the paragraph is as wide as its longest line; lay it out again at that
        // width so that its alignment applies inside the box.
        breakLines(*layout, 1e6, style_);
        lines->width = constraints.constrainW(std::ceil(naturalWidth(*layout) * 1000) / 1000);
        lines->count = breakLines(*layout, lines->width, style_);
    }
    if (spreadByHand) {
        spreadWordGaps(*layout, lines->width, style_, dir_);
    }
    if (!text.isEmpty()) {
        lines->layout = std::move(layout);
    }
    return lines;
}

FramePtr Paragraph::layout(LayoutContext& ctx, const BoxConstraints& constraints) const {
    const ShapedLinesPtr lines = layLines(ctx, constraints);
    const int first = qMin(firstLine_, lines->count);
    const int end = qMin(endLine_, lines->count);
    const int shown = end > first ? end - first : 1;
    auto frame = std::make_shared<Frame>(
        constraints.constrain(QSizeF(lines->width, shown * style_.pitch())));
    if (lines->layout && end > first) {
        frame->add(TextItem{lines->layout, QPointF(0, -first * style_.pitch()), first, end});
    }
    return frame;
}

std::optional<BoxSplit> Paragraph::split(LayoutContext& ctx, const BoxConstraints& constraints,
                                         qreal maxHeight) const {
    const ShapedLinesPtr lines = layLines(ctx, constraints);
    const int first = qMin(firstLine_, lines->count);
    const int end = qMin(endLine_, lines->count);
    const int fitting = int(std::floor(maxHeight / style_.pitch() + 1e-9));
    if (fitting < 1 || first + fitting >= end) {
        return std::nullopt;
    }
    const int cut = first + fitting;
    return BoxSplit{std::shared_ptr<const Paragraph>(new Paragraph(*this, lines, first, cut)),
                    std::shared_ptr<const Paragraph>(new Paragraph(*this, lines, cut, end))};
}
