/*
 * Turns drawing calls in a y-up space into path and text items of a y-down frame. Text is shaped
 * with fonts kTextScale times too large, so measured values are divided by that factor before they
 * meet points.
 */
#include "layout/graphic_canvas.h"

#include <QDataStream>
#include <QFontMetricsF>
#include <QTextLayout>

#include "layout/layout_context.h"

// The transform flips y about the height: in a box 100 high, y = 30 lands at 70.
GraphicCanvas::GraphicCanvas(LayoutContext& ctx, QSizeF size, Frame& target)
    : ctx_(ctx), size_(size), target_(target), toFrame_(1, 0, 0, -1, 0, size.height()) {}

void GraphicCanvas::fill(const QPainterPath& path, const QColor& color) {
    target_.add(PathItem{toFrame_.map(path), Qt::NoPen, QBrush(color)});
}

void GraphicCanvas::stroke(const QPainterPath& path, const QColor& color, qreal width,
                           Qt::PenCapStyle cap, Qt::PenJoinStyle join) {
    // Only the path is mapped; the flip does not scale, so the pen width stays in points.
    target_.add(
        PathItem{toFrame_.map(path), QPen(color, width, Qt::SolidLine, cap, join), Qt::NoBrush});
}

QRectF GraphicCanvas::textBounds(const QString& text, const Face& face, qreal size) {
    const qreal unit = 1 / LayoutContext::kTextScale;
    const QRectF scaled =
        QFontMetricsF(ctx_.font(face, size), ctx_.device()).tightBoundingRect(text);
    const QRectF r(scaled.topLeft() * unit, scaled.size() * unit);
    // Negating y swaps the edges: ink from -7 to 2 becomes -2 to 7, so top() holds the descent and
    // bottom() the highest ink.
    return QRectF(QPointF(r.left(), -r.bottom()), QPointF(r.right(), -r.top()));
}

void GraphicCanvas::drawText(const QString& text, const Face& face, qreal size, const QColor& color,
                             QPointF origin) {
    const auto key = [&] {
        QByteArray made;
        // The tag keeps these keys apart from a paragraph's, which start with 'P'. The origin is
        // left out, so equal strings at different places share one shaped layout.
        QDataStream(&made, QIODevice::WriteOnly) << quint8('G') << text << face << size << color;
        return made;
    };
    const ShapedLinesPtr shaped = ctx_.shaped(key, [&] {
        auto layout = std::make_shared<QTextLayout>(text, ctx_.font(face, size), ctx_.device());
        QTextCharFormat format;
        format.setForeground(color);
        layout->setFormats({{0, int(text.size()), format}});
        layout->beginLayout();
        QTextLine line = layout->createLine();
        line.setPosition(QPointF(0, 0));
        layout->endLayout();
        auto lines = std::make_shared<ShapedLines>();
        lines->count = 1;
        lines->firstAscent = line.ascent();
        lines->layout = std::move(layout);
        return lines;
    });
    const qreal ascent = shaped->firstAscent;
    const QPointF at = toFrame_.map(origin);
    // The item is placed by the line's top, hence the step up from the baseline: an ascent of 90
    // layout units is 9 points.
    target_.add(
        TextItem{shaped->layout, QPointF(at.x(), at.y() - ascent / LayoutContext::kTextScale)});
}
