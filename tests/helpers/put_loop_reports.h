#pragma once

#include <QString>

#include "models/report_state.h"

// The reports the put-loop program alternates between. Each carries a large map image, so that
// writing one takes long enough for a kill to land in the middle of it.
inline ReportState putLoopReport(int version) {
    ReportState state = ReportState::blank();
    state.name = QStringLiteral("Version %1").arg(version);
    MapImage image;
    image.url = QStringLiteral("data:image/png;base64,") +
                QString(3 * 1024 * 1024, QChar(QLatin1Char('A' + version)));
    image.width = 1600;
    image.height = 1200;
    state.maps[0].image = image;
    return state;
}

inline const QString kPutLoopId = QStringLiteral("crash1");
