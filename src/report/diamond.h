#pragma once

#include <QColor>

#include "layout/box.h"

// The bullet of selection lists: a filled square of 2.4 mm turned by 45 degrees.
class Diamond {
public:
    // Side of the box that holds the turned square (2.4 mm x sqrt 2).
    static constexpr qreal kSize = 9.62110644008153;

    static BoxPtr box(const QColor& color);
};
