#include "pdf/para.h"

#include <QTextLayout>
#include <cmath>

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

// Breaks the text into lines `width` points wide and sets every baseline on the style's pitch.
int breakLines(QTextLayout& layout, qreal width, const Sty& sty) {
    constexpr qreal scale = LayoutContext::kTextScale;
    const qreal pitch = sty.pitch();
    const qreal firstBaseline = sty.firstBaseline();
    int n = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width * scale);
        line.setPosition(QPointF(0, (firstBaseline + n * pitch) * scale - line.ascent()));
        ++n;
    }
    layout.endLayout();
    return n;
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
    QTextOption option(qtAlignment(align_, dir_));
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
    auto frame = std::make_shared<Frame>(
        constraints.constrain(QSizeF(width, qMax(1, lines) * sty_.pitch())));
    if (!text.isEmpty()) {
        frame->add(TextItem{std::move(layout), QPointF(0, 0)});
    }
    return frame;
}
