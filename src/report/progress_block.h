#pragma once

#include "layout/millimetres.h"
#include "models/report_baseline.h"
#include "report/section_kit.h"

// The comparison of a follow-up report with its baseline: for each dashboard dimension the
// earlier and the current score as paired bars with the signed change, the band and
// connectivity levels then and now, and the practitioner's progress notes. Only differences are
// computed; the scores are printed as they were given.
class ProgressBlock {
public:
    explicit ProgressBlock(const SectionKit& kit);

    // "Progress since " and the baseline's recording date as the report prints dates.
    QString title() const;
    // Everything under the title, as one box to be kept whole.
    BoxPtr box() const;

private:
    const ReportBaseline& baseline() const { return *kit_.state().baseline; }
    BoxPtr scoreTiles() const;
    BoxPtr scoreTile(int index) const;
    BoxPtr changeBadge(int change) const;
    BoxPtr barRow(const QString& label, int score, const QColor& color) const;
    BoxPtr levelsTable() const;
    BoxPtr levelRow(const QString& name, const QString& then, const QString& now,
                    bool header) const;
    QString bandLevel(const QString& level) const;
    QString linkLevel(const QString& key, const QString& option) const;
    BoxPtr notes() const;
    BoxPtr smallLabel(const QString& label) const;

    SectionKit kit_;
    TypeStyle ledeStyle_, titleStyle_, smallStyle_, figureStyle_, cellStyle_, inkCellStyle_,
        nowCellStyle_, notesStyle_;
};
