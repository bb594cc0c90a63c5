#pragma once

#include <Qt>

#include "layout/box.h"

// Places a child of its own size inside all the width offered (when bounded), at the left,
// centre or right (Qt::AlignLeft, AlignHCenter, AlignRight; always absolute). When its height is
// bounded it also fills that height and places the child by AlignTop, AlignVCenter, AlignBottom;
// otherwise it is as tall as the child.
class AlignBox : public Box {
public:
    AlignBox(Qt::Alignment alignment, BoxPtr child);

    FramePtr layout(LayoutContext& ctx, const BoxConstraints& constraints) const override;

private:
    Qt::Alignment alignment_;
    BoxPtr child_;
};
