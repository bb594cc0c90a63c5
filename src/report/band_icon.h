#pragma once

#include <QtGlobal>

#include "layout/box.h"

// The icon beside a band finding: a pale disc with a ring and a sine wave of the band's rhythm.
// Drawn on a 48-unit grid so it scales as a whole.
class BandIcon {
public:
    // `color` is 0xRRGGBB; `cycles` and `amplitude` (grid units) shape the wave.
    static BoxPtr box(quint32 color, qreal cycles, qreal amplitude, qreal size);

    // Points of the wave on the 48-unit grid, left to right, starting on the centre line.
    static QVector<QPointF> wavePoints(qreal cycles, qreal amplitude);
};
