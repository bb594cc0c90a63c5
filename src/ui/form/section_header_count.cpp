/*
 * Works out the header count of each form section in two passes. completeCounts() first gives each
 * section the text it has when nothing is missing, then of() replaces that text where the report
 * names missing fields. The two lists are matched by position, so completeCounts() and
 * sectionTitles() must keep the same order and length.
 */
#include "ui/form/section_header_count.h"

#include <QHash>

#include "models/report_state.h"
#include "ui/tokens.h"

namespace {

const QString kDashboard = QStringLiteral("Performance Dashboard");

// Custom entries add to the total: 3 ticked of 10 in the catalogue and 2 custom ones gives "3/12".
// With none ticked the header stays empty.
SectionHeaderCount tickedOfTotal(int ticked, int catalogue, int custom) {
    if (ticked == 0) {
        return {};
    }
    return {QStringLiteral("%1/%2").arg(ticked).arg(catalogue + custom), std::nullopt};
}

// Counts the slots that hold an image, not the slots themselves.
int attachedMaps(const ReportState& report) {
    return int(std::count_if(report.maps.begin(), report.maps.end(),
                             [](const MapSlot& slot) { return slot.image.has_value(); }));
}

// The count a section shows when nothing in it is missing.
QVector<SectionHeaderCount> completeCounts(const ReportState& r) {
    const int maps = attachedMaps(r);
    return {
        {},
        tickedOfTotal(r.chosenKeyFindings().size(), ReportState::kKeyFindingCount,
                      r.customKeyFindings.size()),
        tickedOfTotal(r.chosenFocusAreas().size(), ReportState::kFocusAreaCount,
                      r.customFocusAreas.size()),
        maps == 0
            ? SectionHeaderCount{}
            : SectionHeaderCount{QString::number(maps) + QStringLiteral(" attached"), std::nullopt},
        {QStringLiteral("5/5 filled"), tokens::kSuccess},
        {QStringLiteral("3/3 filled"), tokens::kSuccess},
        {},
        tickedOfTotal(r.chosenRecommendations().size(), ReportState::kRecommendationCount,
                      r.customRecommendations.size()),
        {},
        tickedOfTotal(r.chosenBenefits().size(), ReportState::kBenefitCount,
                      r.customBenefits.size()),
        {},
        {},
    };
}

}  // namespace

// The titles are also the keys for missing fields, so each must match the text in
// MissingField::section exactly, or that section's gaps go unseen.
const QVector<QString>& SectionHeaderCount::sectionTitles() {
    static const QVector<QString> titles = {
        QStringLiteral("Patient information"),
        QStringLiteral("Key Findings"),
        QStringLiteral("Primary Areas of Focus"),
        QStringLiteral("Brain maps"),
        QStringLiteral("Understanding Your Brain"),
        QStringLiteral("Connectivity, Asymmetry & Phase Lag"),
        kDashboard,
        QStringLiteral("Personalised Recommendations"),
        QStringLiteral("Summary"),
        QStringLiteral("Potential Benefits"),
        QStringLiteral("Treatment"),
        QStringLiteral("Sign-off"),
    };
    return titles;
}

QVector<SectionHeaderCount> SectionHeaderCount::of(const ReportState& report) {
    QHash<QString, int> missing;
    for (const MissingField& field : report.missingFields()) {
        // operator[] starts a new section at 0, so this leaves the number of missing fields in
        // each.
        ++missing[field.section];
    }
    QVector<SectionHeaderCount> counts = completeCounts(report);
    const QVector<QString>& titles = sectionTitles();
    for (int i = 0; i < titles.size(); ++i) {
        const int m = missing.value(titles[i]);
        // The dashboard keeps its empty count even when fields are missing there. Elsewhere the
        // warning wins: two missing fields turn "4/12" into "2 to fill".
        if (m > 0 && titles[i] != kDashboard) {
            counts[i] = {QString::number(m) + QStringLiteral(" to fill"), tokens::kWarning};
        }
    }
    return counts;
}
