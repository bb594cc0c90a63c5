/*
 * Turns a fill, a border and padding into items behind a child's frame. Layout settles the outer
 * limits, offers the child what the padding leaves and takes its own size from the result. The
 * decoration enters the frame before the child, so the child is painted over it. Splitting offers
 * the same inner width, cuts the child and wraps both halves in the same look.
 */
#include "layout/decorated_box.h"

DecoratedBox::DecoratedBox(Decoration decoration, EdgeInsets padding, BoxPtr child,
                           std::optional<qreal> width, std::optional<qreal> height)
    : decoration_(std::move(decoration)),
      padding_(padding),
      child_(std::move(child)),
      width_(width),
      height_(height) {}

namespace {

// `d.top` is tested before the lambda reads through it, so a missing top side gives false without
// being dereferenced.
bool uniform(const Decoration& d) {
    const auto same = [&](const std::optional<BorderSide>& s) {
        return s && s->width == d.top->width && s->color == d.top->color;
    };
    return d.top && same(d.right) && same(d.bottom) && same(d.left);
}

QPainterPath rounded(const QRectF& rect, qreal radius) {
    QPainterPath path;
    if (radius > 0) {
        path.addRoundedRect(rect, radius, radius);
    } else {
        path.addRect(rect);
    }
    return path;
}

void addSide(Frame& frame, const std::optional<BorderSide>& side, const QRectF& strip) {
    if (side && side->width > 0) {
        QPainterPath path;
        path.addRect(strip);
        frame.add(PathItem{path, Qt::NoPen, QBrush(side->color)});
    }
}

void paintDecoration(Frame& frame, const Decoration& d) {
    const QRectF box(QPointF(0, 0), frame.size());
    if (d.fill) {
        frame.add(PathItem{rounded(box, d.radius), Qt::NoPen, QBrush(*d.fill)});
    }
    if (uniform(d)) {
        const qreal w = d.top->width;
        if (w > 0) {
            QPen pen(d.top->color, w);
            pen.setJoinStyle(Qt::MiterJoin);
            // A pen is centred on its path, so the outline moves in by half its width to stay
            // inside the box. A border of 2 on a 100 by 50 box runs from (1, 1) to (99, 49), and a
            // radius of 8 becomes 7.
            frame.add(PathItem{rounded(box.adjusted(w / 2, w / 2, -w / 2, -w / 2),
                                       qMax<qreal>(0, d.radius - w / 2)),
                               pen, Qt::NoBrush});
        }
        return;
    }
    const qreal W = box.width();
    const qreal H = box.height();
    // The strips are filled, not stroked, so they lie wholly inside the edge, and `radius` does
    // not shape them. Left and right come last and cover the ends of top and bottom where they
    // meet.
    addSide(frame, d.top, QRectF(0, 0, W, d.top ? d.top->width : 0));
    const qreal bottomW = d.bottom ? d.bottom->width : 0;
    const qreal rightW = d.right ? d.right->width : 0;
    addSide(frame, d.bottom, QRectF(0, H - bottomW, W, bottomW));
    addSide(frame, d.left, QRectF(0, 0, d.left ? d.left->width : 0, H));
    addSide(frame, d.right, QRectF(W - rightW, 0, rightW, H));
}

}  // namespace

FramePtr DecoratedBox::layout(LayoutContext& ctx, const BoxConstraints& constraints) const {
    BoxConstraints outer = constraints;
    if (width_) {
        // The wanted width gives way to the parent's range: 300 within 0 to 200 becomes 200.
        // Setting both limits makes the child fill the inner width.
        outer.minW = outer.maxW = constraints.constrainW(*width_);
    }
    if (height_) {
        outer.minH = outer.maxH = constraints.constrainH(*height_);
    }
    const FramePtr child =
        child_ ? child_->layout(ctx, outer.deflated(padding_.horizontal(), padding_.vertical()))
               : nullptr;
    const QSizeF inner = child ? child->size() : QSizeF(0, 0);
    // Padding is added back before the limits apply: a child 50 wide with 10 on each side gives
    // 70, or 100 if that is the minimum.
    auto frame = std::make_shared<Frame>(outer.constrain(
        QSizeF(inner.width() + padding_.horizontal(), inner.height() + padding_.vertical())));
    paintDecoration(*frame, decoration_);
    if (child) {
        frame->place(QPointF(padding_.left, padding_.top), child);
    }
    return frame;
}

std::optional<BoxSplit> DecoratedBox::split(LayoutContext& ctx, const BoxConstraints& constraints,
                                            qreal maxHeight) const {
    if (!child_ || height_) {
        return std::nullopt;
    }
    BoxConstraints outer = constraints;
    if (width_) {
        outer.minW = outer.maxW = constraints.constrainW(*width_);
    }
    // Each part repeats the full padding, so the child gets the limit less that amount: 300 with
    // 20 of vertical padding leaves 280 for the head's content.
    auto parts = child_->split(ctx, outer.deflated(padding_.horizontal(), padding_.vertical()),
                               maxHeight - padding_.vertical());
    if (!parts) {
        return std::nullopt;
    }
    const auto part = [&](BoxPtr child) {
        // No height is passed on, because boxes with a fixed one have already returned above.
        return std::make_shared<DecoratedBox>(decoration_, padding_, std::move(child), width_);
    };
    return BoxSplit{part(std::move(parts->head)), part(std::move(parts->tail))};
}
