#pragma once

#include <QString>
#include <QVector>

// The finding for one frequency band or one connectivity kind: a level and the regions involved.
struct BandState {
    static constexpr int kRegionCount = 9;

    // For a band one of kBandLevels, for a connectivity kind one of its option keys, or "".
    QString level;
    // Ticks of kRegions, by index.
    QVector<bool> regions = QVector<bool>(kRegionCount, false);

    bool operator==(const BandState& o) const { return level == o.level && regions == o.regions; }
    bool operator!=(const BandState& o) const { return !(*this == o); }
};
