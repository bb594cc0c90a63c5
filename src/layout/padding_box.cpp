/*
 * Hands the child constraints reduced by the padding, then adds the padding back around the
 * result, both when laying out and when splitting.
 */
#include "layout/padding_box.h"

PaddingBox::PaddingBox(EdgeInsets padding, BoxPtr child)
    : padding_(padding), child_(std::move(child)) {}

FramePtr PaddingBox::layout(LayoutContext& ctx, const BoxConstraints& constraints) const {
    const FramePtr child =
        child_->layout(ctx, constraints.deflated(padding_.horizontal(), padding_.vertical()));
    // The constraints have the last word on the size; the child keeps its offset from the top-left
    // corner either way.
    auto frame = std::make_shared<Frame>(constraints.constrain(
        QSizeF(child->width() + padding_.horizontal(), child->height() + padding_.vertical())));
    frame->place(QPointF(padding_.left, padding_.top), child);
    return frame;
}

std::optional<BoxSplit> PaddingBox::split(LayoutContext& ctx, const BoxConstraints& constraints,
                                          qreal maxHeight) const {
    // Each part gets the full vertical padding again, so with 10 above and below, a limit of 100
    // leaves the child 80.
    auto parts =
        child_->split(ctx, constraints.deflated(padding_.horizontal(), padding_.vertical()),
                      maxHeight - padding_.vertical());
    if (!parts) {
        return std::nullopt;
    }
    return BoxSplit{std::make_shared<PaddingBox>(padding_, std::move(parts->head)),
                    std::make_shared<PaddingBox>(padding_, std::move(parts->tail))};
}
