#pragma once

#include <QColor>
#include <QString>

#include "layout/box.h"

// The change of a score between two assessments: its sign and colour, and the small mark drawn
// beside the signed number (a triangle pointing up or down, a bar when nothing changed), so the
// direction reads without the colour.
class ChangeMark {
public:
    explicit ChangeMark(int change) : change_(change) {}

    // "+2", "−1" (a minus sign) or "0".
    QString signedText() const;
    QColor color() const;
    // The mark, `size` points square.
    BoxPtr box(qreal size) const;

private:
    int change_;
};
