/*
 * Copies the values a comparison needs out of an earlier ReportState; retaken builds on of and
 * puts the present notes back.
 */
#include "models/report_baseline.h"

#include "models/report_state.h"

ReportBaseline ReportBaseline::of(const QString& id, const ReportState& earlier) {
    ReportBaseline baseline;
    baseline.reportId = id;
    baseline.date = earlier.date;
    baseline.assessment = earlier.assessment;
    for (int i = 0; i < kDimensionCount; ++i) {
        // value(i) gives a default entry when the earlier list is shorter, where at(i) would
        // assert.
        baseline.scores[i] = earlier.dims.value(i).score;
    }
    for (int i = 0; i < kBandCount; ++i) {
        baseline.bands[i] = earlier.bands.value(i);
    }
    baseline.links = earlier.links;
    return baseline;
}

ReportBaseline ReportBaseline::retaken(const QString& id, const ReportState& earlier) const {
    ReportBaseline next = of(id, earlier);
    next.notes = notes;
    next.notesAr = notesAr;
    return next;
}
