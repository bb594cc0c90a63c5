#pragma once

#include <QString>
#include <QVector>

#include "models/band_state.h"
#include "models/dim_state.h"
#include "models/link_states.h"

struct ReportState;

// An earlier assessment of the same client that a report is compared with: which report it was,
// when it was recorded, and a copy of the values the comparison shows. Being a copy, it stays
// whole when the earlier report is changed or deleted. The clinician's progress notes belong to
// the comparison and are kept with it.
struct ReportBaseline {
    static constexpr int kBandCount = 5;
    static constexpr int kDimensionCount = 6;

    QString reportId;
    QString date;
    QString assessment;
    // The six dashboard scores, 0..10.
    QVector<int> scores = QVector<int>(kDimensionCount, DimState::kDefaultScore);
    QVector<BandState> bands = QVector<BandState>(kBandCount);
    LinkStates links;
    QString notes;
    QString notesAr;

    // The values of `earlier`, stored under `id`, with no notes.
    static ReportBaseline of(const QString& id, const ReportState& earlier);

    // This baseline with the compared values of `earlier` (a different report chosen, or the
    // same one taken again); the notes stay.
    ReportBaseline retaken(const QString& id, const ReportState& earlier) const;

    bool operator==(const ReportBaseline& o) const {
        return reportId == o.reportId && date == o.date && assessment == o.assessment &&
               scores == o.scores && bands == o.bands && links == o.links && notes == o.notes &&
               notesAr == o.notesAr;
    }
    bool operator!=(const ReportBaseline& o) const { return !(*this == o); }
};
