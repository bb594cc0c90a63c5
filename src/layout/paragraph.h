#pragma once

#include <Qt>
#include <limits>
#include <memory>

#include "layout/box.h"
#include "layout/text_align.h"
#include "layout/text_layout_cache.h"
#include "layout/text_span.h"
#include "layout/type_style.h"

// A paragraph: styled runs laid out by QTextLayout in one direction with one alignment. Every
// line occupies exactly one pitch of `style` (lineHeight x size), half the leading above its glyph
// box and half below, so a paragraph of n lines is n pitches high; an empty paragraph still takes
// one. The box is as wide as the width offered, or as wide as its text when the width is unbounded.
class Paragraph : public Box {
public:
    Paragraph(TextSpans spans, TypeStyle style, TextAlign align, Qt::LayoutDirection dir);

    const TextSpans& spans() const { return spans_; }
    const TypeStyle& typeStyle() const { return style_; }
    TextAlign align() const { return align_; }
    Qt::LayoutDirection dir() const { return dir_; }
    // The text as laid out, spans joined.
    QString plainText() const;

    FramePtr layout(LayoutContext& ctx, const BoxConstraints& constraints) const override;
    // Cuts between lines: the head holds the lines that fit, the tail the rest.
    std::optional<BoxSplit> split(LayoutContext& ctx, const BoxConstraints& constraints,
                                  qreal maxHeight) const override;

private:
    // The lines [firstLine, endLine) of the paragraph laid out as `lines`.
    Paragraph(const Paragraph& whole, ShapedLinesPtr lines, int firstLine, int endLine);

    // The whole paragraph laid out at `constraints`: its own lines when it is a part, else kept
    // by the context's cache, else shaped now.
    ShapedLinesPtr layLines(LayoutContext& ctx, const BoxConstraints& constraints) const;
    ShapedLinesPtr shapeLines(LayoutContext& ctx, const BoxConstraints& constraints) const;
    // Everything that shapes the paragraph at `constraints`.
    QByteArray shapingKey(const BoxConstraints& constraints) const;

    TextSpans spans_;
    TypeStyle style_;
    TextAlign align_;
    Qt::LayoutDirection dir_;
    // A part of a paragraph prints only some of its lines; laid out at the same constraints
    // again, it reuses the whole paragraph's lines.
    ShapedLinesPtr lines_;
    int firstLine_ = 0;
    int endLine_ = std::numeric_limits<int>::max();
};
