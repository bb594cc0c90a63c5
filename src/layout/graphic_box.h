#pragma once

#include <QSizeF>
#include <functional>
#include <optional>

#include "layout/box.h"
#include "layout/graphic_canvas.h"

// A custom-painted graphic. The draw function records paths and strings on a GraphicCanvas
// (origin bottom-left, y up) when the box is laid out. With a fixed size the box is that size;
// without one it fills the (bounded) constraints, e.g. an accent bar as tall as its card.
class GraphicBox : public Box {
public:
    using Draw = std::function<void(GraphicCanvas&)>;

    GraphicBox(std::optional<QSizeF> size, Draw draw);

    FramePtr layout(LayoutContext& ctx, const BoxConstraints& constraints) const override;

private:
    std::optional<QSizeF> size_;
    Draw draw_;
};
